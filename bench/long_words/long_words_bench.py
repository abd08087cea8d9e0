"""Times words far longer than any word in each of stavkoll's front ends and
in Hunspell and Aspell, side by side (whole runs for the command lines, the
requests alone for Python, Enchant and the language server): a quarter of a million letters in one
word, and 100 words of 10,000 letters on one line. Prints a Markdown table.
Run through bench/long_words/run.sh, which builds what it needs."""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import time


# A run that takes longer is stopped: the peers take minutes on some rows.
LIMIT = 60


def words():
    rng = random.Random(25)
    letters = "abcdefghijklmnopqrstuvwxyzåäö"
    blob = "".join(rng.choice(letters) for _ in range(256 * 1024))
    # Unknown parts between hyphens: each part is mended on its own, and the
    # suggestions are put back together, the longest work per letter.
    chain = ("xyz-" * (256 * 1024 // 4))[:-1]
    hundred = " ".join("".join(rng.choice(letters) for _ in range(10000)) for _ in range(100))
    return [
        ("one short word", "komer"),
        ("256K letters, one word", blob),
        ("256K bytes of hyphenated unknown parts", chain),
        ("100 words of 10,000 letters", hundred),
    ]


def first_bytes(text, n):
    return text.encode("utf-8")[:n].decode("utf-8", "ignore")


def timed(command, text, env=None):
    start = time.perf_counter()
    done = subprocess.run(command, input=text.encode("utf-8"), stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, env=env, timeout=LIMIT)
    seconds = time.perf_counter() - start
    return seconds, done.stdout


def python_suggest(args, text):
    program = (
        "import sys, time, stavkoll\n"
        "text = sys.stdin.read().strip()\n"
        "with stavkoll.Speller() as s:\n"
        "    start = time.perf_counter()\n"
        "    n = sum(len(s.suggest(w)) for w in text.split(' '))\n"
        "    print(time.perf_counter() - start, n)\n")
    env = dict(os.environ, PYTHONPATH=args.python_path, STAVKOLL_DICTIONARY=args.dictionary)
    out = subprocess.run([sys.executable, "-c", program], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, env=env, check=True, timeout=LIMIT).stdout
    return float(out.split()[0])


def pyenchant_suggest(text):
    # Through pyenchant rather than enchant-2 -a, whose own reading of a line
    # takes time quadratic in its length before any provider is asked.
    program = (
        "import sys, time, enchant\n"
        "text = sys.stdin.read().strip()\n"
        "d = enchant.Dict('sv_SE')\n"
        "assert d.provider.name == 'stavkoll', d.provider.name\n"
        "start = time.perf_counter()\n"
        "n = sum(len(d.suggest(w)) for w in text.split(' ') if not d.check(w))\n"
        "print(time.perf_counter() - start, n)\n")
    out = subprocess.run(["/usr/bin/python3", "-c", program], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True, timeout=LIMIT).stdout
    return float(out.split()[0])


def lsp_check_and_actions(args, text):
    sys.path.insert(0, os.path.join(args.root, "frontends", "lsp", "tests"))
    from lsp_client import Client  # noqa: E402
    env = dict(os.environ, STAVKOLL_DICTIONARY=args.dictionary)
    with tempfile.TemporaryDirectory() as home:
        env.update(HOME=home, XDG_DATA_HOME=home)
        client = Client([args.lsp], env)
        client.call("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
        uri = "file:///tmp/long.txt"
        start = time.perf_counter()
        client.notify("textDocument/didOpen", {"textDocument": {
            "uri": uri, "languageId": "plaintext", "version": 1, "text": text + "\n"}})
        diagnostics = client.diagnostics(uri, 1)
        for d in diagnostics:
            client.call("textDocument/codeAction", {
                "textDocument": {"uri": uri}, "range": d["range"],
                "context": {"diagnostics": [d]}})
        seconds = time.perf_counter() - start
        client.call("shutdown")
        client.notify("exit")
        client.finish()
    return seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--lsp", required=True)
    parser.add_argument("--python-path", required=True)
    parser.add_argument("--dictionary", required=True)
    parser.add_argument("--enchant", action="store_true",
                        help="enchant-2 -a finds stavkoll's provider first for sv_SE")
    args = parser.parse_args()
    env = dict(os.environ, STAVKOLL_DICTIONARY=args.dictionary)

    columns = [
        ("stavkoll report", lambda t: timed([args.cli], t + "\n", env)[0]),
        ("stavkoll -a", lambda t: timed([args.cli, "-a"], t + "\n", env)[0]),
        # An argument holds at most 128 KiB: the first word, cut to 100,000 bytes.
        ("stavkoll --suggest", lambda t: timed(
            [args.cli, "--suggest", first_bytes(t.split(" ")[0], 100000)], "", env)[0]),
        ("Python suggest()", lambda t: python_suggest(args, t)),
        ("language server", lambda t: lsp_check_and_actions(args, t)),
    ]
    if args.enchant:
        columns.append(("Enchant (pyenchant)", lambda t: pyenchant_suggest(t)))
    columns.append(("hunspell -a", lambda t: timed(["hunspell", "-d", "sv_SE", "-a"], t + "\n")[0]))
    columns.append(("aspell -a", lambda t: timed(["aspell", "-l", "sv", "-a"], t + "\n")[0]))

    print("| Text | " + " | ".join(name for name, _ in columns) + " |")
    print("|---|" + "---:|" * len(columns))
    for name, text in words():
        cells = []
        for _, run in columns:
            try:
                cells.append("%.2f s" % run(text))
            except subprocess.TimeoutExpired:
                cells.append("> %d s" % LIMIT)
        print("| %s | %s |" % (name, " | ".join(cells)))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
