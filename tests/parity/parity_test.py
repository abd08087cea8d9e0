"""Every front end, each as its real client calls it, over the texts of
parity_table.py: the command-line checker (also with the default dictionary
named by its path), the language server (also so), the Python package, the
Enchant provider through enchant-2 and LibreOffice's spell checker with the
words Writer's break iterator finds. Each must report the same unknown
words, in Sweden's Swedish and in Finland-Swedish as each names the
variant. Then the words of a table one at a time, as hosts that check a word
at a time hand them over: Python's check(), pyenchant and gspell with the
word cut from its final period, LibreOffice with it. The user's personal
list is named as each front end names one.

usage: parity_test.py --stavkoll PROGRAM --lsp PROGRAM --python-path DIR
                      --dictionary SV_SE.DIC [--lsp-client DIR] [--oxt STAVKOLL.OXT]
                      [--libreoffice-tests DIR]
Enchant is asked when PARITY_ENCHANT is set (parity_in_namespace.sh has
put the provider among Enchant's); LibreOffice when --oxt is given and
soffice, unopkg and python3-uno are there."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

from parity_table import FINLAND_ROWS, ROWS, SWEDEN_OF_FINLAND_ROWS, WORDS


def personal_file(work, words, name="personal.txt"):
    """A plain-text list of words (one a line), or a path with no file for
    no words."""
    path = os.path.join(work, name)
    if words:
        with open(path, "w", encoding="utf-8") as f:
            f.write("".join(w + "\n" for w in words))
    elif os.path.exists(path):
        os.remove(path)
    return path


def clean_env(work):
    env = dict(os.environ, HOME=work, XDG_DATA_HOME=os.path.join(work, "data"),
               XDG_CONFIG_HOME=os.path.join(work, "config"))
    env.pop("STAVKOLL_DICTIONARY", None)
    return env


def cli(args, work, extra=()):
    def run(text, personal, variant="SE"):
        if variant == "FI" and extra:
            return None  # the variant is named, not a path
        command = [args.stavkoll, "-l", *extra, *(["-d", "sv_FI"] if variant == "FI" else [])]
        if personal:
            command += ["-p", personal_file(work, personal)]
        out = subprocess.run(command, input=text, capture_output=True, text=True,
                             env=clean_env(work), timeout=60)
        if out.returncode not in (0, 1):
            raise RuntimeError(f"stavkoll exited {out.returncode}: {out.stderr}")
        return out.stdout.split()
    return run


def lsp(args, work, dictionaries=None):
    sys.path.insert(0, args.lsp_client)
    from lsp_client import Client

    servers = {}

    def server(personal, variant):
        if (personal, variant) not in servers:
            client = Client([args.lsp], clean_env(work))
            options = {"personalDictionary": personal_file(work, personal, "lsp.txt")}
            if variant == "FI":
                options["dictionaries"] = ["sv_FI"]
            elif dictionaries:
                options["dictionaries"] = dictionaries
            client.call("initialize", {"processId": None, "rootUri": None, "capabilities": {},
                                       "initializationOptions": options})
            client.notify("initialized")
            servers[(personal, variant)] = [client, 0]
        return servers[(personal, variant)]

    def run(text, personal, variant="SE"):
        if variant == "FI" and dictionaries:
            return None  # the variant is named, not a path
        entry = server(personal, variant)
        client, n = entry
        entry[1] += 1
        uri = f"file:///parity/{n}.txt"
        client.notify("textDocument/didOpen", {"textDocument": {
            "uri": uri, "languageId": "plaintext", "version": 1, "text": text}})
        found = client.diagnostics(uri, 1)
        client.notify("textDocument/didClose", {"textDocument": {"uri": uri}})
        line = text.encode("utf-16-le")  # the texts are one line each
        return [line[2 * d["range"]["start"]["character"]:2 * d["range"]["end"]["character"]]
                .decode("utf-16-le") for d in found]

    def close():
        for client, _ in servers.values():
            client.call("shutdown")
            client.notify("exit")
            client.finish()
    run.close = close
    return run


def python_package(args, work):
    sys.path.insert(0, args.python_path)
    import stavkoll

    # Where the package, outside an installation, finds the default
    # dictionary that "sv_FI" stands beside; the programs run here are
    # given an environment without it.
    os.environ["STAVKOLL_DICTIONARY"] = args.dictionary

    def run(text, personal, variant="SE"):
        own = personal_file(work, personal, "python.txt") if personal else None
        named = "sv_FI" if variant == "FI" else args.dictionary
        with stavkoll.Speller(dictionary=named, personal=own) as speller:
            return [hit.word for hit in speller.check_text(text) if hit.kind == "unknown"]
    return run


def python_words(args, work, punctuation):
    import stavkoll

    def words(rows):
        out = []
        for cut, handed, personal, _ in rows:
            own = personal_file(work, personal, "python.txt") if personal else None
            with stavkoll.Speller(dictionary=args.dictionary, personal=own) as speller:
                out.append(speller.check(handed, punctuation=True) if punctuation
                           else speller.check(cut))
        return out
    return words


def enchant_words(work, client):
    """Words checked by an Enchant client in a process of its own for each
    personal list, since Enchant reads the list when it starts."""
    config = os.path.join(work, "enchant")
    here = os.path.dirname(os.path.abspath(__file__))

    def words(rows):
        out = [None] * len(rows)
        for personal in {row[2] for row in rows}:
            chosen = [i for i, row in enumerate(rows) if row[2] == personal]
            personal_file(config, personal, "sv_SE.dic")
            text = "".join(rows[i][0] + "\n" for i in chosen)
            got = subprocess.run([sys.executable, os.path.join(here, "enchant_words.py"), client],
                                 input=text, capture_output=True, text=True, timeout=60,
                                 env=dict(clean_env(work), ENCHANT_CONFIG_DIR=config))
            if got.returncode != 0:
                raise RuntimeError(f"{client} exited {got.returncode}: {got.stderr}")
            for i, answer in zip(chosen, got.stdout.split()):
                out[i] = answer == "1"
        return out
    return words


def enchant(args, work):
    config = os.path.join(work, "enchant")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "enchant.ordering"), "w") as f:
        f.write("sv_SE:stavkoll\nsv_FI:stavkoll\nsv:stavkoll\n")

    def run(text, personal, variant="SE"):
        tag = "sv_FI" if variant == "FI" else "sv_SE"
        # Enchant's own personal list of the tag, which it keeps itself.
        personal_file(config, personal, tag + ".dic")
        out = subprocess.run(["enchant-2", "-l", "-d", tag], input=text, capture_output=True,
                             text=True, env=dict(clean_env(work), ENCHANT_CONFIG_DIR=config),
                             timeout=60)
        if out.returncode != 0:
            raise RuntimeError(f"enchant-2 exited {out.returncode}: {out.stderr}")
        return out.stdout.split()
    return run


def libreoffice(args, work):
    """The extension installed into a private profile of a headless office,
    as the spell checker of sv-SE; each text cut as Writer cuts it for the
    spell checker (its break iterator's dictionary words, with the period
    behind a word handed over with it) and each word asked as Writer asks."""
    sys.path.insert(0, args.libreoffice_tests)
    import uno
    from com.sun.star.lang import Locale
    import headless_test as office_test

    soffice = shutil.which("soffice")
    profile, env = office_test.private_profile(args.oxt, work)
    office, ctx = office_test.start_office(soffice, profile, env)
    smgr = ctx.ServiceManager
    swedish = Locale("sv", "SE", "")
    lsm = smgr.createInstanceWithContext("com.sun.star.linguistic2.LinguServiceManager", ctx)
    finland = Locale("sv", "FI", "")
    for locale in (swedish, finland):
        lsm.setConfiguredServices(office_test.SPELL_CHECKER, locale, (office_test.IMPLEMENTATION,))
    checker = lsm.getSpellChecker()
    reflection = uno.getComponentContext().ServiceManager.createInstance(
        "com.sun.star.reflection.CoreReflection")
    is_valid = reflection.forName("com.sun.star.linguistic2.XSpellChecker").getMethod("isValid")
    no_properties = uno.Any("[]com.sun.star.beans.PropertyValue", ())
    def run(text, personal, variant="SE"):
        if personal:
            return None  # the office keeps its own lists; not this checker's yet
        locale = finland if variant == "FI" else swedish
        unknown = []
        for word in office_test.writer_words(ctx, text, locale):
            valid = uno.invoke(is_valid, "invoke", (checker, (word, locale, no_properties)))[0]
            if not valid:
                unknown.append(word[:-1] if word.endswith(".") else word)
        return unknown

    def check_words(rows):
        return [None if personal else
                uno.invoke(is_valid, "invoke", (checker, (handed, swedish, no_properties)))[0]
                for _, handed, personal, _ in rows]

    def close():
        office_test.stop_office(office, ctx)
    run.close = close
    run.words = check_words
    return run


def office_available(args):
    if not args.oxt or not shutil.which("soffice") or not shutil.which("unopkg"):
        return False
    try:
        import uno  # noqa: F401
    except ImportError:
        return False
    return True


def main():
    parser = argparse.ArgumentParser()
    for option in ("--stavkoll", "--lsp", "--python-path", "--dictionary"):
        parser.add_argument(option, required=True)
    parser.add_argument("--lsp-client")
    parser.add_argument("--oxt")
    parser.add_argument("--libreoffice-tests")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="stavkoll-parity-")
    front_ends = {}
    word_checks = {}
    failures = []
    try:
        front_ends["stavkoll -l"] = cli(args, work)
        front_ends["stavkoll -l -d PATH"] = cli(args, work, ("-d", args.dictionary))
        front_ends["stavkoll-lsp"] = lsp(args, work)
        front_ends["stavkoll-lsp, dictionary by path"] = lsp(args, work, [args.dictionary])
        front_ends["Python check_text"] = python_package(args, work)
        if os.environ.get("PARITY_ENCHANT"):
            front_ends["enchant-2 -l"] = enchant(args, work)
        else:
            print("skipped: Enchant (its provider folder cannot be overlaid here)")
        if office_available(args):
            front_ends["LibreOffice"] = libreoffice(args, work)
        else:
            print("skipped: LibreOffice (it needs --oxt, soffice, unopkg and python3-uno)")
        word_checks = {
            "Python check()": python_words(args, work, False),
            "Python check(punctuation=True)": python_words(args, work, True),
        }
        if "enchant-2 -l" in front_ends:
            word_checks["pyenchant Dict.check"] = enchant_words(work, "pyenchant")
            word_checks["gspell check_word"] = enchant_words(work, "gspell")
        if "LibreOffice" in front_ends:
            word_checks["LibreOffice isValid"] = front_ends["LibreOffice"].words
        for name, text, personal, expected in ROWS:
            for front_end, run in front_ends.items():
                got = run(text, personal)
                if got is not None and got != expected:
                    failures.append(f"{front_end}, {name}: {text!r} gives {got}, not {expected}")
        for name, text, expected in FINLAND_ROWS:
            for front_end, run in front_ends.items():
                for variant, want in (("FI", expected), ("SE", SWEDEN_OF_FINLAND_ROWS)):
                    got = run(text, (), variant)
                    if got is not None and got != want:
                        failures.append(f"{front_end}, {name} in sv-{variant}: {text!r} gives "
                                        f"{got}, not {want}")
        for front_end, words in word_checks.items():
            for (cut, handed, personal, right), got in zip(WORDS, words(WORDS)):
                if got is not None and got != right:
                    word = handed if "LibreOffice" in front_end or "punctuation" in front_end else cut
                    failures.append(f"{front_end}: {word!r}" +
                                    (f" with the personal list {personal}" if personal else "") +
                                    f" is {'right' if got else 'wrong'}")
    finally:
        for run in front_ends.values():
            if hasattr(run, "close"):
                try:
                    run.close()
                except Exception as error:
                    failures.append(f"closing: {error}")
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    print("parity:", "ok" if not failures else "failed",
          "(" + ", ".join([*front_ends, *word_checks]) + ")")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
