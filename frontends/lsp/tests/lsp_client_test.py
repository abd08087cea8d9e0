"""The language server driven as an editor drives it, with the default
dictionary: every message kind, the error answers, and a personal word that
outlives the session. Usage: lsp_client_test.py SERVER [ARG...]"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lsp_client import Client, check, initialize_params, scratch_env, words  # noqa: E402

PARSE_ERROR, INVALID_REQUEST, METHOD_NOT_FOUND, INVALID_PARAMS = -32700, -32600, -32601, -32602
NOT_INITIALIZED = -32002
LOG_ERROR = 1
SEVERITY_WARNING = 2
SEVERITY_HINT = 4

TEXT = "Jag komer hem.\nDet är vakert väder i Göteborg 😀 komer\nGrzegorzewski skriver\n"
URI = "file:///tmp/brev.txt"


def error_code(message):
    check("error" in message, "an error response: %r" % message)
    return message["error"]["code"]


def written_apart(client):
    """Compounds written apart: one diagnostic over both words, its fix, and
    the session's ignore, which holds for the pair."""
    uri, text = "file:///tmp/särskrivning.txt", "Läs käll koden, köp katt mat på 1800 talet.\n"
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": uri, "languageId": "plaintext", "version": 1, "text": text}})
    diagnostics = client.diagnostics(uri, 1)
    check(words(diagnostics, text) == ["käll koden", "katt mat", "1800 talet"],
          "the pairs: %r" % words(diagnostics, text))
    check(all(d.get("code") == "written-apart" for d in diagnostics), "their code")
    check(diagnostics[0]["message"] == 'written apart "käll koden"; as one word: "källkoden"',
          "the message: %r" % diagnostics[0]["message"])
    check(diagnostics[0]["severity"] == SEVERITY_WARNING, "a certain pair has the chosen severity")
    check(diagnostics[1]["severity"] == SEVERITY_HINT, "a likely pair is a hint")
    actions = client.call("textDocument/codeAction", {
        "textDocument": {"uri": uri},
        "range": {"start": {"line": 0, "character": 9}, "end": {"line": 0, "character": 9}},
        "context": {"diagnostics": [diagnostics[0]]}})["result"]
    check(actions[0]["title"] == "Write as one word: källkoden", "the fix: %r" % actions[0]["title"])
    edit = actions[0]["edit"]["changes"][uri][0]
    check(edit["range"] == diagnostics[0]["range"] and edit["newText"] == "källkoden", "its edit")
    ignore = next(a for a in actions if a.get("command", {}).get("command") == "stavkoll.ignoreWord")
    check(ignore["command"]["arguments"] == ["käll koden"], "the pair to ignore")
    client.call("workspace/executeCommand", ignore["command"])
    after = client.diagnostics(uri, 1)
    check(words(after, text) == ["käll", "katt mat", "1800 talet"],
          "after ignoring the pair, its unknown word: %r" % words(after, text))
    client.notify("textDocument/didClose", {"textDocument": {"uri": uri}})


def start(server, home, personal):
    """A server not yet initialized, and the initialize params to send it."""
    return Client(server, scratch_env(home)), initialize_params(
        {"severity": "warning", "personalDictionary": personal})


def session(server, home, personal):
    client, init = start(server, home, personal)

    # Before initialize: requests are refused, and broken input is answered.
    check(error_code(client.call("textDocument/codeAction", {})) == NOT_INITIALIZED,
          "a request before initialize")
    client.send_body(b'{"jsonrpc": "2.0", "id": 99, "method": ')
    reply = client.wait(lambda m: "error" in m, "the parse error")
    check(reply["error"]["code"] == PARSE_ERROR and reply["id"] is None, "malformed JSON: %r" % reply)
    client.send_body(b'{"jsonrpc": "2.0", "id": 98, "method": "x", "params": ' +
                     b"[" * 1000000 + b"]" * 1000000 + b"}")
    reply = client.wait(lambda m: "error" in m, "the nesting error")
    check(reply["error"]["code"] == PARSE_ERROR, "JSON nested a million deep")
    client.send_raw(b"Content-Type: x\r\n\r\n")
    check(error_code(client.wait(lambda m: "error" in m, "the frame error")) == PARSE_ERROR,
          "a header without a length")

    result = client.call("initialize", init)["result"]
    caps = result["capabilities"]
    check(caps["textDocumentSync"]["change"] == 2, "incremental sync")
    check(caps["codeActionProvider"], "code actions")
    check("stavkoll.addWord" in caps["executeCommandProvider"]["commands"], "the commands")
    client.notify("initialized")
    check(error_code(client.call("initialize", init)) == INVALID_REQUEST, "a second initialize")

    # Unknown methods: a request is answered, a notification is not.
    client.notify("stavkoll/unknownNotification")
    check(error_code(client.call("stavkoll/unknown")) == METHOD_NOT_FOUND, "an unknown method")
    check(error_code(client.call("textDocument/codeAction", [1, 2])) == INVALID_PARAMS,
          "params of the wrong type")

    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": URI, "languageId": "plaintext", "version": 1, "text": TEXT}})
    diagnostics = client.diagnostics(URI, 1)
    check(words(diagnostics, TEXT) == ["komer", "vakert", "komer", "Grzegorzewski"],
          "the unknown words: %r" % words(diagnostics, TEXT))
    # UTF-16 columns: the emoji before the second "komer" counts two.
    check(diagnostics[2]["range"]["start"] == {"line": 1, "character": 34}, "UTF-16 columns")
    check(all(d["severity"] == SEVERITY_WARNING for d in diagnostics), "the chosen severity")

    # An incremental edit: "vakert" -> "vackert".
    text = TEXT.replace("vakert", "vackert")
    client.notify("textDocument/didChange", {
        "textDocument": {"uri": URI, "version": 2},
        "contentChanges": [{"range": {"start": {"line": 1, "character": 9},
                                      "end": {"line": 1, "character": 9}}, "text": "c"}]})
    diagnostics = client.diagnostics(URI, 2)
    check(words(diagnostics, text) == ["komer", "komer", "Grzegorzewski"], "after the edit")

    # Code actions at the first "komer", the cursor inside it.
    actions = client.call("textDocument/codeAction", {
        "textDocument": {"uri": URI},
        "range": {"start": {"line": 0, "character": 6}, "end": {"line": 0, "character": 6}},
        "context": {"diagnostics": [diagnostics[0]]}})["result"]
    titles = [a["title"] for a in actions]
    check(titles[0] == 'Replace with "kommer"', "the first replacement: %r" % titles)
    edit = actions[0]["edit"]["changes"][URI][0]
    check(edit["range"] == diagnostics[0]["range"] and edit["newText"] == "kommer", "the edit")
    check('Add "komer" to the personal dictionary' in titles and
          'Ignore "komer" in this session' in titles, "the commands: %r" % titles)

    # Ignoring a word re-checks the document.
    ignore = next(a for a in actions if a.get("command", {}).get("command") == "stavkoll.ignoreWord")
    check(client.call("workspace/executeCommand", ignore["command"]).get("result", 1) is None,
          "ignore answers null")
    check(words(client.diagnostics(URI, 2), text) == ["Grzegorzewski"], "after ignoring komer")

    # Adding a word saves it in the personal dictionary.
    actions = client.call("textDocument/codeAction", {
        "textDocument": {"uri": URI},
        "range": {"start": {"line": 2, "character": 0}, "end": {"line": 2, "character": 3}},
        "context": {"diagnostics": []}})["result"]
    add = next(a for a in actions if a.get("command", {}).get("command") == "stavkoll.addWord")
    check(add["command"]["arguments"] == ["Grzegorzewski"], "the word to add")
    client.call("workspace/executeCommand", add["command"])
    check(client.diagnostics(URI, 2) == [], "after adding Grzegorzewski")
    # The save runs beside the messages; it is done within moments.
    for _ in range(100):
        if os.path.exists(personal) and os.path.getsize(personal) > 0:
            break
        time.sleep(0.05)
    check(os.path.getsize(personal) > 0, "the personal dictionary is saved")

    # Out-of-range positions: a request gets an error, a notification a log
    # message; either way the server goes on.
    check(error_code(client.call("textDocument/codeAction", {
        "textDocument": {"uri": URI},
        "range": {"start": {"line": 99, "character": 0}, "end": {"line": 99, "character": 1}},
        "context": {"diagnostics": []}})) == INVALID_PARAMS, "a code action past the end")
    check(error_code(client.call("textDocument/codeAction", {
        "textDocument": {"uri": URI},
        "range": {"start": {"line": -1, "character": 0}, "end": {"line": 0, "character": 1}},
        "context": {"diagnostics": []}})) == INVALID_PARAMS, "a negative line")
    client.notify("textDocument/didChange", {
        "textDocument": {"uri": URI, "version": 3},
        "contentChanges": [{"range": {"start": {"line": 40, "character": 0},
                                      "end": {"line": 41, "character": 0}}, "text": "x"}]})
    check("outside" in client.log(LOG_ERROR), "a change past the end")
    for arguments in ([7], [], ["komer\u0000x"], ["ett", "två"]):
        check(error_code(client.call("workspace/executeCommand",
                                     {"command": "stavkoll.addWord", "arguments": arguments}))
              == INVALID_PARAMS, "a command with the arguments %r" % arguments)

    # Markdown and commit messages skip what is not prose.
    md_uri, md = "file:///tmp/LÄSMIG.md", ("# Rubrik\n\nKör `git komit` och se [sidan](https://x.se/komer).\n"
                                           "```\nkomer vakert\n```\nSedan vakert.\n")
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": md_uri, "languageId": "markdown", "version": 1, "text": md}})
    check(words(client.diagnostics(md_uri, 1), md) == ["vakert"], "Markdown")
    git_uri, git = "file:///tmp/COMMIT_EDITMSG", "Rätta vakert\n# komer är en kommentar\n"
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": git_uri, "languageId": "gitcommit", "version": 1, "text": git}})
    check(words(client.diagnostics(git_uri, 1), git) == ["vakert"], "a commit message")

    # LaTeX and HTML as stavkoll -t and -H read them; a word's range is its
    # text as written, over the accent command or entity in it, and the
    # message names the word as read.
    tex_uri, tex = "file:///tmp/rapport.tex", (
        "\\section{Inledning} Med $qq$ och \\verb|komer| s\\aa{} vakert.\n"
        "\\begin{equation}\nrr\n\\end{equation}\nK\\\"{o}mer sedan.\n")
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": tex_uri, "languageId": "latex", "version": 1, "text": tex}})
    found = client.diagnostics(tex_uri, 1)
    check(words(found, tex) == ["vakert", 'K\\"{o}mer'], "LaTeX: %r" % words(found, tex))
    check('"Kömer"' in found[1]["message"], "the word read: %r" % found[1]["message"])
    html_uri, html = "file:///tmp/sida.html", (
        '<p title="k&auml;nns">Det &auml;r <code>komer</code> v&auml;kert,\n'
        '\U0001F600 k&#xF6;mer</p><script>vakert()</script>\n')
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": html_uri, "languageId": "html", "version": 1, "text": html}})
    found = client.diagnostics(html_uri, 1)
    check(words(found, html) == ["v&auml;kert", "k&#xF6;mer"], "HTML: %r" % words(found, html))
    check('"kömer"' in found[1]["message"], "the word read: %r" % found[1]["message"])

    written_apart(client)
    long_words(client)

    big_document(client)

    # Closing twice: the first clears the marks, the second is an error.
    client.notify("textDocument/didClose", {"textDocument": {"uri": md_uri}})
    check(client.diagnostics(md_uri) == [], "a closed document has no marks")
    client.notify("textDocument/didClose", {"textDocument": {"uri": md_uri}})
    check("not open" in client.log(LOG_ERROR), "a second close")

    check(client.call("shutdown").get("result", 1) is None, "shutdown answers null")
    check(error_code(client.call("textDocument/codeAction", {})) == INVALID_REQUEST,
          "a request after shutdown")
    client.notify("exit")
    check(client.finish() == 0, "exit after shutdown ends with 0")


def long_words(client):
    """Words past the longest word (1024 bytes) are marked, with no
    replacement: a chain that would be mended below the limit, and a blob of
    a quarter of a million letters, which must not take long either."""
    uri = "file:///tmp/långa.txt"
    chain, blob = "hus-" * 300 + "sofa", "k" * (256 * 1024)
    text = chain + "\n" + blob + "\n"
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": uri, "languageId": "plaintext", "version": 1, "text": text}})
    diagnostics = client.diagnostics(uri, 1)
    check(words(diagnostics, text) == [chain, blob], "both long words are marked")
    for d in diagnostics:
        actions = client.call("textDocument/codeAction", {
            "textDocument": {"uri": uri}, "range": d["range"],
            "context": {"diagnostics": [d]}})["result"]
        titles = [a["title"] for a in actions]
        check(not any(t.startswith("Replace") for t in titles),
              "no replacement for a long word: %r" % [t[:40] for t in titles])
    client.notify("textDocument/didClose", {"textDocument": {"uri": uri}})


def big_document(client):
    """A 5 MB document: requests are answered while it is being checked,
    and its diagnostics come when the check is complete."""
    uri = "file:///tmp/stor.txt"
    line = "Det var en g\u00e5ng en katt som hette M\u00e5ns och bodde i ett litet hus vid sj\u00f6n.\n"
    text = "Det är vakert.\n" + line * (5 * 1024 * 1024 // len(line.encode("utf-8")))
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": uri, "languageId": "plaintext", "version": 1, "text": text}})
    request = client.request("textDocument/codeAction", {
        "textDocument": {"uri": uri},
        "range": {"start": {"line": 0, "character": 8}, "end": {"line": 0, "character": 8}},
        "context": {"diagnostics": []}})
    first = client.wait(lambda m: m.get("id") == request or
                        m.get("params", {}).get("uri") == uri, "an answer about the big document")
    check(first.get("id") == request, "the code action is answered before the check ends")
    check(first["result"][0]["title"] == 'Replace with "vackert"', "the action on a stale line")
    check(words(client.diagnostics(uri, 1), text) == ["vakert"], "the big document's diagnostics")
    client.notify("textDocument/didChange", {
        "textDocument": {"uri": uri, "version": 2},
        "contentChanges": [{"range": {"start": {"line": 0, "character": 9},
                                      "end": {"line": 0, "character": 9}}, "text": "c"}]})
    check(client.diagnostics(uri, 2) == [], "after the edit")
    client.notify("textDocument/didClose", {"textDocument": {"uri": uri}})


def second_session(server, home, personal):
    """The added word is known in the next session; exit without shutdown
    ends with 1."""
    client, init = start(server, home, personal)
    client.call("initialize", init)
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": URI, "languageId": "plaintext", "version": 1, "text": TEXT}})
    check(words(client.diagnostics(URI, 1), TEXT) == ["komer", "vakert", "komer"],
          "the personal word is kept, the ignored one is not")
    client.notify("exit")
    check(client.finish() == 1, "exit without shutdown ends with 1")


RUNNING = ('Han sa "I love you" och gick.\n'
           "Han var happy igår, i sam-\n"
           "manhanxet och sam-\n"
           "manhanget.\n")


def running_text(server, home, personal, foreign):
    """English passages are left unmarked unless the client says otherwise;
    a word broken at a line's end is marked at its first part, named
    joined, with no replacement that would leave its rest behind."""
    client, init = start(server, home, personal)
    if foreign is not None:
        init["initializationOptions"]["foreignPassages"] = foreign
    client.call("initialize", init)
    uri = "file:///tmp/running.txt"
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": uri, "languageId": "plaintext", "version": 1, "text": RUNNING}})
    diagnostics = client.diagnostics(uri, 1)
    want = ["happy", "sam-"] if foreign is None else ["love", "you", "happy", "sam-"]
    check(words(diagnostics, RUNNING) == want, "marked: %r" % words(diagnostics, RUNNING))
    broken = diagnostics[-1]
    check("sammanhanxet" in broken["message"], "the joined word named: %r" % broken["message"])
    actions = client.call("textDocument/codeAction", {
        "textDocument": {"uri": uri}, "range": broken["range"], "context": {"diagnostics": []}})
    titles = [a["title"] for a in actions["result"]]
    check(not any(t.startswith("Replace") for t in titles), "no replacement: %r" % titles)
    client.stop()


def finland_swedish(server, home, personal):
    """"sv_FI" among the dictionaries: Finland's names are not marked."""
    client, init = start(server, home, personal)
    init["initializationOptions"]["dictionaries"] = ["sv_FI"]
    client.call("initialize", init)
    if any("sv_FI" in m for m in client.shown()):
        return  # a build without Finland-Swedish: the default dictionary instead
    uri = "file:///tmp/esbo.txt"
    text = "Vi for från Esbo till Ekenäs och komer hem.\n"
    client.notify("textDocument/didOpen", {"textDocument": {
        "uri": uri, "languageId": "plaintext", "version": 1, "text": text}})
    got = words(client.diagnostics(uri, 1), text)
    check(got == ["komer"], "sv_FI marks: %r" % got)
    client.stop()


def main():
    server = sys.argv[1:]
    with tempfile.TemporaryDirectory() as home:
        personal = os.path.join(home, "egen.dic")
        session(server, home, personal)
        second_session(server, home, personal)
        running_text(server, home, personal, None)
        running_text(server, home, personal, False)
        finland_swedish(server, home, personal)
    print("ok")


if __name__ == "__main__":
    main()
