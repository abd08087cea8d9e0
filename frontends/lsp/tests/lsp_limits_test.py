"""The language server at an editor's pace and size, with the default
dictionary: diagnostics sent once a burst of edits pauses and only when they
changed, at most as many as the client chose, options that are wrong or
name missing files, a "word" too long to add, saves that fail, wait for
another program's lock or are held up in their I/O, and documents beyond the
size limit.
Usage: lsp_limits_test.py SERVER          the behaviours
       lsp_limits_test.py --memory SERVER a 64 MiB document in a 2 GB address space"""
import fcntl
import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lsp_client import Client, check, peak_memory_kib, scratch_env, words  # noqa: E402

INVALID_PARAMS = -32602
SEVERITY_INFORMATION = 3


def start(server, home, options=None, limit=None):
    command = list(server)
    if limit is not None:
        command = ["sh", "-c", 'ulimit -v %d && exec "$0" "$@"' % limit] + command
    client = Client(command, scratch_env(home))
    client.initialize(options)
    return client


def stop(client):
    check(client.stop() == 0, "the server ends cleanly")


def open_document(client, uri, text, language="plaintext"):
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": uri, "languageId": language, "version": 1, "text": text}})


def insert(client, uri, version, line, character, text):
    client.notify("textDocument/didChange", {
        "textDocument": {"uri": uri, "version": version},
        "contentChanges": [{"range": {"start": {"line": line, "character": character},
                                      "end": {"line": line, "character": character}},
                            "text": text}]})


def settle(client, seconds):
    """Waits longer than the server's pause for edits, then makes sure that
    everything it sent before a request has been read."""
    time.sleep(seconds)
    client.call("stavkoll/nothing")


def publishing(server, home):
    """A burst of keystrokes costs at most one publication, none when the
    marks end as they were; an edit that moves no mark sends nothing; one
    that does is published with its version."""
    client = start(server, home)
    uri, text = "file:///tmp/brev.txt", "Jag komer hem.\nDet är vakert.\n\n"
    open_document(client, uri, text)
    check(words(client.diagnostics(uri, 1), text) == ["komer", "vakert"], "the first marks")
    settle(client, 0.1)
    before = len(client.publications(uri))
    version = 1
    # Typed one letter at a time, faster than a person types but slow
    # enough for the server to see each on its own: "h", "hu" and the like
    # would be marked. (A loaded machine may stretch a pause or two.)
    typed = "hus och hem i dag, hus och hem i dag"
    for k, letter in enumerate(typed):
        version += 1
        insert(client, uri, version, 2, k, letter)
        time.sleep(0.015)
    settle(client, 1.0)
    burst = client.publications(uri)[before:]
    check(len(burst) <= 3, "%d publications for a burst of %d keystrokes" % (len(burst), len(typed)))
    if burst:
        check(words(burst[-1][2]["diagnostics"], text) == ["komer", "vakert"], "after the burst")

    before = len(client.publications(uri))
    version += 1
    insert(client, uri, version, 0, len("Jag komer hem."), " Hus.")
    settle(client, 0.8)
    check(len(client.publications(uri)) == before, "an edit behind every mark sends nothing")

    version += 1
    insert(client, uri, version, 1, 0, "Nu ")
    moved = client.diagnostics(uri, version)
    check(moved[1]["range"]["start"] == {"line": 1, "character": 10}, "the moved mark: %r" % moved)
    stop(client)


def cap(server, home):
    """Beyond maxDiagnostics, one diagnostic at the first word left out
    says how many more there are."""
    client = start(server, home, {"maxDiagnostics": 5})
    uri = "file:///tmp/många.txt"
    text = "komer vakert grej\nzqbx zqcx zqdx zqfx\nzqgx zqhx zqjx zqkx zqlx\n"
    open_document(client, uri, text)
    diagnostics = client.diagnostics(uri, 1)
    check(len(diagnostics) == 6, "five and a summary: %r" % words(diagnostics, text))
    summary = diagnostics[-1]
    check(summary.get("code") == "more-not-shown", "the summary's code")
    check(summary["message"].startswith("6 more "), "the summary: %r" % summary["message"])
    check(words([summary], text) == ["zqfx"], "at the first word left out")
    check(all(d.get("code") != "more-not-shown" for d in diagnostics[:-1]), "one summary")
    stop(client)


def bad_options(server, home):
    """Wrong options and a missing dictionary are shown to the user, and
    checking goes on with the defaults."""
    client = start(server, home, {"severity": "bogus", "maxDiagnostics": "many",
                                  "dictionaries": ["/nonexistent/sv_XX.dic"]})
    shown = " | ".join(client.shown())
    for named in ("'severity'", "'maxDiagnostics'", "/nonexistent/sv_XX.dic"):
        check(named in shown, "%s named in: %s" % (named, shown))
    uri, text = "file:///tmp/brev.txt", "Jag komer hem.\n"
    open_document(client, uri, text)
    diagnostics = client.diagnostics(uri, 1)
    check(words(diagnostics, text) == ["komer"], "the default dictionary checks")
    check(diagnostics[0]["severity"] == SEVERITY_INFORMATION, "the default severity")
    stop(client)


def long_words(server, home):
    """A "word" longer than any is not added, and a run of letters in a
    document gets a short message and no action that would add it."""
    personal = os.path.join(home, "lång.dic")
    client = start(server, home, {"personalDictionary": personal})
    reply = client.call("workspace/executeCommand",
                        {"command": "stavkoll.addWord", "arguments": ["a" * 100000]})
    check(reply.get("error", {}).get("code") == INVALID_PARAMS, "the long word refused: %r" % reply)
    check(any("at most" in m for m in client.shown()), "the user is told: %r" % client.shown())
    uri, text = "file:///tmp/lång.txt", "Här: " + "zq" * 3000 + " slut\n"
    open_document(client, uri, text)
    diagnostics = client.diagnostics(uri, 1)
    check(len(diagnostics) == 1 and len(diagnostics[0]["message"]) < 200,
          "one short message: %d bytes" % len(diagnostics[0]["message"]))
    actions = client.call("textDocument/codeAction", {
        "textDocument": {"uri": uri}, "range": diagnostics[0]["range"],
        "context": {"diagnostics": diagnostics}})["result"]
    check(not any(a.get("command", {}).get("command") == "stavkoll.addWord" for a in actions),
          "no action adds it")
    stop(client)
    check(not os.path.exists(personal) or os.path.getsize(personal) < 1000, "nothing long saved")


def saves(server, home):
    """While another program holds the personal list's lock, an added word
    is answered at once, the document is marked anew, requests are answered;
    the save that gave up is reported, and the next added word saves both."""
    personal = os.path.join(home, "lists", "egen.dic")
    os.makedirs(os.path.dirname(personal))
    open(personal, "w").close()  # a plain-text list, as Enchant keeps one
    client = start(server, home, {"personalDictionary": personal})
    uri, text = "file:///tmp/namn.txt", "Grzegorzewski och Kowalczyk kom.\n"
    open_document(client, uri, text)
    check(words(client.diagnostics(uri, 1), text) == ["Grzegorzewski", "Kowalczyk"], "the names")
    with open(personal, "rb") as held:
        fcntl.flock(held, fcntl.LOCK_EX)
        asked = time.monotonic()
        client.call("workspace/executeCommand",
                    {"command": "stavkoll.addWord", "arguments": ["Grzegorzewski"]})
        check(time.monotonic() - asked < 1.0, "the added word answered while the lock is held")
        check(words(client.diagnostics(uri, 1), text) == ["Kowalczyk"], "marked anew at once")
        asked = time.monotonic()
        client.call("textDocument/codeAction", {
            "textDocument": {"uri": uri},
            "range": {"start": {"line": 0, "character": 19}, "end": {"line": 0, "character": 19}},
            "context": {"diagnostics": []}})
        check(time.monotonic() - asked < 1.0, "a code action answered while the lock is held")
        message = client.wait(lambda m: m.get("method") == "window/showMessage", "the failed save",
                              timeout=30)["params"]["message"]
        check(personal in message and "lock" in message, "the failure named: %s" % message)
    client.call("workspace/executeCommand", {"command": "stavkoll.addWord", "arguments": ["Kowalczyk"]})
    stop(client)  # the server ends after its save
    with open(personal, encoding="utf-8") as saved:
        kept = saved.read().split()
    check("Grzegorzewski" in kept and "Kowalczyk" in kept, "both words saved: %r" % kept)


def held_save(server, home):
    """A save held up in its own I/O, after any lock (its open of the list
    for writing waits for another program's lease on the file), holds up no
    message: the document is marked anew, a code action and another added
    word are answered at once; once the file is let go, both words are on
    disk when the server ends."""
    personal = os.path.join(home, "lists", "egen.dic")
    os.makedirs(os.path.dirname(personal))
    open(personal, "w").close()
    client = start(server, home, {"personalDictionary": personal})
    uri, text = "file:///tmp/namn.txt", "Grzegorzewski och Kowalczyk kom.\n"
    open_document(client, uri, text)
    check(words(client.diagnostics(uri, 1), text) == ["Grzegorzewski", "Kowalczyk"], "the names")
    # The kernel tells the lease's holder by SIGIO that a writer waits.
    previous = signal.signal(signal.SIGIO, signal.SIG_IGN)
    lease = os.open(personal, os.O_RDONLY)
    try:
        try:
            fcntl.fcntl(lease, fcntl.F_SETLEASE, fcntl.F_RDLCK)
        except OSError as e:
            print("no lease on %s (%s): the held save is not tried" % (personal, e))
            stop(client)
            return
        client.call("workspace/executeCommand",
                    {"command": "stavkoll.addWord", "arguments": ["Grzegorzewski"]})
        deadline = time.monotonic() + 10
        while fcntl.fcntl(lease, fcntl.F_GETLEASE) != fcntl.F_UNLCK:
            check(time.monotonic() < deadline, "the save opens the list for writing")
            time.sleep(0.01)
        held = time.monotonic()
        check(words(client.diagnostics(uri, 1), text) == ["Kowalczyk"], "marked anew")
        check(time.monotonic() - held < 1.0, "marked anew while the save is held")
        asked = time.monotonic()
        client.call("textDocument/codeAction", {
            "textDocument": {"uri": uri},
            "range": {"start": {"line": 0, "character": 19}, "end": {"line": 0, "character": 19}},
            "context": {"diagnostics": []}})
        check(time.monotonic() - asked < 1.0, "a code action answered while the save is held")
        asked = time.monotonic()
        client.call("workspace/executeCommand", {"command": "stavkoll.addWord", "arguments": ["Kowalczyk"]})
        check(time.monotonic() - asked < 1.0, "a word added while the save is held")
        check(words(client.diagnostics(uri, 1), text) == [], "both names known")
        time.sleep(max(0.0, held + 5 - time.monotonic()))
        check(os.path.getsize(personal) == 0, "the save held all along")
        fcntl.fcntl(lease, fcntl.F_SETLEASE, fcntl.F_UNLCK)
    finally:
        os.close(lease)
        signal.signal(signal.SIGIO, previous)
    stop(client)  # the server ends after its saves
    with open(personal, encoding="utf-8") as saved:
        kept = saved.read().split()
    check(kept == ["Grzegorzewski", "Kowalczyk"], "both words saved: %r" % kept)


def open_size(server, home):
    """A document that would take the open documents over maxOpenMegabytes
    is not checked, and the user is told; the others go on."""
    client = start(server, home, {"maxOpenMegabytes": 1})
    small, big = "file:///tmp/liten.txt", "file:///tmp/stor.txt"
    open_document(client, small, "Jag komer hem.\n")
    check(len(client.diagnostics(small, 1)) == 1, "the small document")
    open_document(client, big, "Det är vakert.\n" * 80000)
    message = client.wait(lambda m: m.get("method") == "window/showMessage", "the refusal")
    check(big in message["params"]["message"] and "maxOpenMegabytes" in message["params"]["message"],
          "the refusal: %r" % message)
    insert(client, big, 2, 0, 0, "x")  # ignored, without an error
    client.notify("textDocument/didClose", {"textDocument": {"uri": big}})
    insert(client, small, 2, 0, 0, "Nu ")
    check(len(client.diagnostics(small, 2)) == 1, "the small document after the refusal")
    settle(client, 0.3)
    check(not client.publications(big) or client.publications(big)[-1][2]["diagnostics"] == [],
          "the refused document has no marks")
    check(not any(m.get("method") == "window/logMessage" for _, _, m in client.arrivals),
          "no errors logged")
    stop(client)


def memory(server, home):
    """A 64 MiB document with an unknown word on every line is checked in a
    2 GB address space, in a few times its size; a document of 32 million
    empty lines, which does not fit, is dropped with a message, and the
    server goes on."""
    limit_kib = 2000000
    line = "Vi for hem till zqbx i går och åt mat med dem.\n"
    text = line * (64 * 2**20 // len(line.encode("utf-8")))
    client = start(server, home, {"maxOpenMegabytes": 1024}, limit=limit_kib)
    uri = "file:///tmp/enorm.md"
    open_document(client, uri, text, "markdown")
    diagnostics = client.diagnostics(uri, 1)
    check(len(diagnostics) == 1001, "capped diagnostics of the big document")
    peak = peak_memory_kib(client.proc.pid)
    check(peak < 10 * 64 * 1024, "peak memory %d KiB for a 64 MiB document" % peak)
    lines = "file:///tmp/rader.txt"
    open_document(client, lines, "\n" * (32 * 2**20))
    message = client.wait(lambda m: m.get("method") == "window/showMessage", "the drop",
                          timeout=120)["params"]["message"]
    check(lines in message and "memory" in message, "the drop named: %s" % message)
    insert(client, uri, 2, 0, 0, "Nu ")
    check(len(client.diagnostics(uri, 2)) == 1001, "the big document after the drop")
    stop(client)


def main():
    if sys.argv[1] == "--memory":
        with tempfile.TemporaryDirectory() as home:
            memory(sys.argv[2:], home)
        print("ok")
        return
    server = sys.argv[1:]
    for test in (publishing, cap, bad_options, long_words, saves, held_save, open_size):
        home = tempfile.mkdtemp()
        try:
            test(server, home)
        finally:
            shutil.rmtree(home, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
