#!/usr/bin/env python3
"""The foreign-passage figures over a corpus (make_corpus.py): flags word by
word (the ispell pipe, as the report modes read before) against the report
mode; the share of English among the flags left; how many one-edit
misspellings of Swedish words, put into the same text, are still flagged;
word checks per second on text without English with passages on and off;
and the speller's peak heap with and without the English list.

Usage: measure.py STAVKOLL ENGLISH_WORDS CORPUS WORKDIR [--misspellings=N]
                  [--table=FILE --machine=LINE]
Prints "name value" lines, and with --table writes them as a Markdown
table for bench/README.md."""
import random
import re
import shutil
import statistics
import subprocess
import sys
import time

SEED = 20261231
LETTERS = "abcdefghijklmnopqrstuvwxyzåäö"
WORD = re.compile(r"[A-Za-zÀ-ÖØ-öø-ÿ]+(?:[-'][A-Za-zÀ-ÖØ-öø-ÿ]+)*")


def run(cmd, stdin=None):
    return subprocess.run(cmd, input=stdin, capture_output=True, check=False).stdout.decode(
        "utf-8", errors="replace")


def unknown(stavkoll, words):
    """The words of the list the checker rejects, each checked on its own."""
    out = run([stavkoll, "-l", "--no-foreign"], "\n\n".join(words).encode())
    return set(out.split("\n")) - {""}


def english_list(path):
    with open(path, encoding="utf-8") as f:
        return set(f.read().split("\n"))


def is_english(words, word):
    lower = word.lower()
    return word in words or lower in words or lower.capitalize() in words


def one_edit(word, rng):
    i = rng.randrange(len(word))
    kind = rng.randrange(4)
    if kind == 0:
        return word[:i] + word[i + 1:]
    if kind == 1:
        return word[:i] + rng.choice(LETTERS) + word[i:]
    if kind == 2:
        return word[:i] + rng.choice(LETTERS.replace(word[i], "")) + word[i + 1:]
    if i + 1 < len(word) and word[i] != word[i + 1]:
        return word[:i] + word[i + 1] + word[i] + word[i + 2:]
    return word[:i] + word[i + 1:]


def reported_places(report):
    places = set()
    for line in report.split("\n"):
        m = re.match(r"^.*?:(\d+):(\d+): unknown \"(.*?)\"", line)
        if m:
            places.add((int(m.group(1)), int(m.group(2)), m.group(3)))
    return places


FIGURES = {}


def record(name, value):
    FIGURES[name] = value
    print(name, value, flush=True)


TABLE = [
    ("Words in the text", "corpus_words"),
    ("Flags word by word (as before)", "flags_word_by_word"),
    ("Flags now", "flags_now"),
    ("Fewer flags", "flags_fewer_percent", " %"),
    ("English passages left alone", "passages_left_alone"),
    ("English among the flags before", "english_share_of_flags_before_percent", " %"),
    ("English among the flags now", "english_share_of_flags_now_percent", " %"),
    ("One-edit misspellings put in", "misspellings"),
    ("... flagged now", "misspellings_flagged_now_percent", " %"),
    ("... flagged with --no-foreign", "misspellings_flagged_no_foreign_percent", " %"),
    ("Words of text without English", "swedish_words"),
    ("... words/s, passages on", "swedish_words_per_second_on"),
    ("... words/s, --no-foreign", "swedish_words_per_second_off"),
    ("... change in words/s", "swedish_speed_change_percent", " %"),
    ("Peak heap over the text, passages on", "peak_heap_on"),
    ("Peak heap over the text, --no-foreign", "peak_heap_off"),
]


def write_table(path, machine):
    with open(path, "w", encoding="utf-8") as f:
        f.write(machine + "\n\n| | |\n|---|---:|\n")
        for row in TABLE:
            value = FIGURES.get(row[1], "not measured")
            unit = row[2] if len(row) > 2 and row[1] in FIGURES else ""
            f.write(f"| {row[0]} | {value}{unit} |\n")


def main():
    stavkoll, english_path, corpus, work = sys.argv[1:5]
    count = 3000
    table, machine = None, ""
    for arg in sys.argv[5:]:
        if arg.startswith("--misspellings="):
            count = int(arg.split("=", 1)[1])
        elif arg.startswith("--table="):
            table = arg.split("=", 1)[1]
        elif arg.startswith("--machine="):
            machine = arg.split("=", 1)[1]
    rng = random.Random(SEED)
    english = english_list(english_path)
    with open(corpus, encoding="utf-8") as f:
        lines = f.read().split("\n")
    text = "\n".join(lines).encode()
    words = sum(len(WORD.findall(line)) for line in lines)
    record("corpus_words", words)

    # Word by word: each line alone through the pipe ("^" keeps a line from
    # being read as a command), as the report modes checked before.
    piped = run([stavkoll, "-a"], "".join("^" + l + "\n" for l in lines).encode())
    piped_flags = [l.split()[1] for l in piped.split("\n") if l[:2] in ("& ", "# ")]
    before = len(piped_flags)
    # The lines that word by word have no unknown word: each line's answers
    # end with an empty line.
    answers = piped.split("\n")[1:]
    clean_lines, flagged = [], False
    for answer in answers:
        if answer == "":
            clean_lines.append(not flagged)
            flagged = False
        elif answer[:1] in "&#":
            flagged = True
    flags = run([stavkoll, "-l", corpus]).split("\n")[:-1]
    summary = run([stavkoll, corpus]).rstrip("\n").split("\n")
    passages = next((int(m.group(1)) for l in summary
                     if (m := re.match(r"^(\d+) English passages? left alone$", l))), 0)
    record("flags_word_by_word", before)
    record("flags_now", len(flags))
    record("passages_left_alone", passages)
    record("flags_fewer_percent", f"{100 * (1 - len(flags) / before):.1f}")
    record("english_share_of_flags_now_percent",
          f"{100 * sum(1 for w in flags if is_english(english, w)) / max(1, len(flags)):.1f}")
    record("english_share_of_flags_before_percent",
          f"{100 * sum(1 for w in piped_flags if is_english(english, w)) / max(1, before):.1f}")

    # One-edit misspellings of Swedish words (known to Swedish, not English
    # words, four letters or more, in lower case, not in an address), one on
    # each of count lines of the text, in place.
    # Words of web and e-mail addresses are no words of the text: the
    # checker skips addresses whole.
    places = []
    for number, line in enumerate(lines):
        addresses = [(m.start(), m.end()) for m in re.finditer(r"\S+", line)
                     if "://" in m.group(0) or "@" in m.group(0) or "www." in m.group(0)]
        for m in WORD.finditer(line):
            w = m.group(0)
            if any(a <= m.start() < b for a, b in addresses):
                continue
            if len(w) >= 4 and w.islower() and "-" not in w and "'" not in w:
                places.append((number, m.start(), w))
    rng.shuffle(places)
    candidates = places[: count * 4]
    rejected = unknown(stavkoll, sorted({w for _, _, w in candidates}))
    chosen, used = [], set()
    for number, start, w in candidates:
        if number in used or w in rejected or is_english(english, w):
            continue
        chosen.append((number, start, w))
        used.add(number)
        if len(chosen) == count:
            break
    edits = {}
    for number, start, w in chosen:
        edits[(number, start, w)] = [one_edit(w, rng) for _ in range(6)]
    bad = unknown(stavkoll, sorted({e for es in edits.values() for e in es}))
    misspelt = list(lines)
    expected = []
    for (number, start, w), options in edits.items():
        wrong = next((e for e in options if e in bad and e != w), None)
        if wrong is None:
            continue
        line = misspelt[number]
        misspelt[number] = line[:start] + wrong + line[start + len(w):]
        expected.append((number + 1, start + 1, wrong))
    misspelt_path = work + "/misspelt.txt"
    with open(misspelt_path, "w", encoding="utf-8") as f:
        f.write("\n".join(misspelt))
    for name, extra in (("now", []), ("no_foreign", ["--no-foreign"])):
        found = reported_places(run([stavkoll, *extra, misspelt_path]))
        # A misspelling at a line's start that ends a word broken at the
        # line before is reported joined, at the word's first part.
        # reported joined, at the word's first part; a misspelling at a
        # line's end, joined with the next line's start.
        by_line = {}
        for line, column, word in found:
            by_line.setdefault(line, []).append((column, word))
        kept = sum(1 for e in expected
                   if e in found
                   or any(c == e[1] and w.startswith(e[2]) for c, w in by_line.get(e[0], []))
                   or (e[1] == 1 and any(w.endswith(e[2]) for _, w in by_line.get(e[0] - 1, []))))
        record(f"misspellings_flagged_{name}_percent", f"{100 * kept / max(1, len(expected)):.2f}")
    record("misspellings", len(expected))

    # Text without English: the lines that word by word had no unknown word
    # (most are Swedish), those of them with a misspelling as misspelt,
    # repeated to a million words; passages on and off, in turn, the median
    # of five runs each.
    swedish_lines = [misspelt[n] for n in range(min(len(lines), len(clean_lines)))
                     if clean_lines[n] and WORD.search(lines[n])]
    plain_words = sum(len(WORD.findall(l)) for l in swedish_lines)
    repeat = max(1, 1000000 // max(1, plain_words))
    swedish_path = work + "/swedish.txt"
    with open(swedish_path, "w", encoding="utf-8") as f:
        f.write("\n".join(swedish_lines * repeat) + "\n")
    times = {"on": [], "off": []}
    for _ in range(5):
        for name, extra in (("on", []), ("off", ["--no-foreign"])):
            t0 = time.perf_counter()
            subprocess.run([stavkoll, "-l", *extra, swedish_path], stdout=subprocess.DEVNULL, check=False)
            times[name].append(time.perf_counter() - t0)
    total = plain_words * repeat
    on, off = statistics.median(times["on"]), statistics.median(times["off"])
    record("swedish_words", total)
    record("swedish_words_per_second_on", f"{total / on:.0f}")
    record("swedish_words_per_second_off", f"{total / off:.0f}")
    # Negative: slower with passages on.
    record("swedish_speed_change_percent", f"{100 * (off / on - 1):+.1f}")

    # Peak heap of the whole run over the corpus, with the English list and
    # without it.
    if shutil.which("heaptrack") and shutil.which("heaptrack_print"):
        for name, extra in (("on", []), ("off", ["--no-foreign"])):
            out = run(["heaptrack", "-o", f"{work}/heap_{name}", stavkoll, "-l", *extra, corpus])
            m = re.search(r"heaptrack output will be written to \"(.*?)\"", out)
            data = m.group(1) if m else ""
            printed = run(["heaptrack_print", data]) if data else ""
            peak = re.search(r"peak heap memory consumption: (\S+)", printed)
            if peak:
                record(f"peak_heap_{name}", peak.group(1))
    if table:
        write_table(table, machine)


if __name__ == "__main__":
    main()
