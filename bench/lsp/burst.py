"""The language server under an editor's load: a 5 MB document with 100,000
unknown words opened, then bursts of 30 keystrokes typed into it, as a
scripted client sends them. Prints one line of figures for each run.

Usage: burst.py SERVER [--interval-ms N ...] [--words N] [--write FILE]

With --write FILE it only writes the document to FILE (for the Neovim run).
"""
import argparse
import json
import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "frontends", "lsp", "tests"))
from lsp_client import Client, peak_memory_kib, scratch_env  # noqa: E402

URI = "file:///tmp/stor.md"
LETTERS = "bcdfghjklmnpqrstvxz"


def unknown_word(i):
    """A word no dictionary holds, different for each i."""
    out = "zq"
    while True:
        out += LETTERS[i % len(LETTERS)]
        i //= len(LETTERS)
        if i == 0:
            return out + "ek"


def document(words):
    """Lines of Swedish prose with one unknown word each, about 50 bytes a
    line: 100,000 words make 5.3 MB."""
    return "".join("Vi for hem till %s i går och åt mat med dem.\n" % unknown_word(i)
                   for i in range(words)), words


def burst(client, version, line, interval):
    """30 keystrokes at one place of the line; the time of the last."""
    column = 16
    last = 0.0
    for k in range(30):
        version += 1
        client.notify("textDocument/didChange", {
            "textDocument": {"uri": URI, "version": version},
            "contentChanges": [{"range": {"start": {"line": line, "character": column + k},
                                          "end": {"line": line, "character": column + k}},
                                "text": "a"}]})
        last = time.monotonic()
        time.sleep(interval)
    return version, last


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("--interval-ms", type=int, nargs="+", default=[30, 100])
    parser.add_argument("--words", type=int, default=100000)
    parser.add_argument("--write")
    args = parser.parse_args()
    text, unknown = document(args.words)
    if args.write:
        with open(args.write, "w", encoding="utf-8") as out:
            out.write(text)
        return
    with tempfile.TemporaryDirectory() as home:
        # The dictionary the bench names, as STAVKOLL_DICTIONARY says.
        client = Client([args.server], scratch_env(home, default_dictionary=False))
        client.initialize()
        opened = time.monotonic()
        client.notify("textDocument/didOpen", {"textDocument": {
            "uri": URI, "languageId": "markdown", "version": 1, "text": text}})
        # A request while the whole document is being checked.
        time.sleep(0.5)
        asked = time.monotonic()
        client.call("textDocument/codeAction", {
            "textDocument": {"uri": URI},
            "range": {"start": {"line": 3, "character": 0}, "end": {"line": 3, "character": 0}},
            "context": {"diagnostics": []}})
        answered = time.monotonic()
        first = client.diagnostics(URI, 1)
        checked = time.monotonic()
        summary = [d["message"] for d in first if d.get("code") == "more-not-shown"]
        total = len(first) - len(summary)
        if summary:
            total += int(re.match(r"(\d+)", summary[0]).group(1))
        open_publication = client.publications(URI)[-1][1]
        print("document: %.1f MB, %d lines, %d unknown words; %d diagnostics found" %
              (len(text.encode("utf-8")) / 1e6, text.count("\n"), unknown, total))
        print("open: check and first publication %.2f s (%d bytes); a code action during "
              "the check answered in %.0f ms" %
              (checked - opened, open_publication, 1000 * (answered - asked)))
        version = 1
        for run, interval in enumerate(args.interval_ms):
            before = len(client.publications(URI))
            version, last = burst(client, version, 10 + run, interval / 1000)
            client.diagnostics(URI, version)
            time.sleep(2.5)  # anything later would be counted
            publications = client.publications(URI)[before:]
            print("burst of 30 keystrokes %d ms apart: %d publications, largest %d bytes, "
                  "%d bytes in all, the last %.0f ms after the last keystroke" %
                  (interval, len(publications), max(n for _, n, _ in publications),
                   sum(n for _, n, _ in publications),
                   1000 * (publications[-1][0] - last)))
        print("peak memory of the server: %.0f MB" % (peak_memory_kib(client.proc.pid) / 1024))
        client.stop()


if __name__ == "__main__":
    main()
