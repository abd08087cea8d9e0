#!/usr/bin/env python3
"""Misspellings made from running Swedish text, to weigh the ranking on.

    make_misspellings.py WORDLIST TEXT SEED ONE TWO > list.tsv

Draws words of TEXT that WORDLIST (the build's wordlists/sv_SE.txt) holds,
each as often as the text has it, and gives ONE of them one edit and TWO of
them two edits of different kinds: a letter left out or added (a
neighbouring key's, mostly), a letter for another (a neighbour, mostly), a
vowel for another, two letters swapped, a consonant doubled or made single,
å/ä/ö written a/o, e for ä and back. A result the word list holds is
dropped. Lines: misspelling, intended word, kind, "generated".
"""
import collections
import random
import re
import sys

ROWS = ["qwertyuiopå", "asdfghjklöä", "zxcvbnm"]
PLACE = {c: (r, i) for r, row in enumerate(ROWS) for i, c in enumerate(row)}
VOWELS = "aeiouyåäö"
CONSONANTS = "bcdfghjklmnpqrstvwxz"
LETTERS = "abcdefghijklmnopqrstuvwxyzåäö"
KINDS = ["deletion", "insertion", "substitution", "vowel", "transposition", "double-cons",
         "åäö", "e-ä"]


def neighbours(c):
    if c not in PLACE:
        return []
    r, i = PLACE[c]
    out = []
    for rr, ii in [(r, i - 1), (r, i + 1), (r - 1, i), (r - 1, i + 1), (r + 1, i - 1), (r + 1, i)]:
        if 0 <= rr < 3 and 0 <= ii < len(ROWS[rr]):
            out.append(ROWS[rr][ii])
    return out


def edit(w, kind):
    n = len(w)
    if kind == "deletion":
        i = random.randrange(n)
        return w[:i] + w[i + 1:]
    if kind == "insertion":
        i = random.randrange(n + 1)
        near = neighbours(w[i - 1]) if i > 0 else []
        c = random.choice(near + [random.choice(LETTERS)]) if near else random.choice(LETTERS)
        return w[:i] + c + w[i:]
    if kind == "substitution":
        i = random.randrange(n)
        near = neighbours(w[i])
        c = random.choice(near) if near and random.random() < .7 else random.choice(LETTERS)
        return w[:i] + c + w[i + 1:]
    if kind == "vowel":
        at = [i for i, c in enumerate(w) if c in VOWELS]
        if not at:
            return None
        i = random.choice(at)
        return w[:i] + random.choice(VOWELS.replace(w[i], "")) + w[i + 1:]
    if kind == "transposition":
        if n < 2:
            return None
        i = random.randrange(n - 1)
        return None if w[i] == w[i + 1] else w[:i] + w[i + 1] + w[i] + w[i + 2:]
    if kind == "double-cons":
        doubled = [i for i in range(n - 1) if w[i] == w[i + 1] and w[i] in CONSONANTS]
        if doubled and random.random() < .5:
            i = random.choice(doubled)
            return w[:i] + w[i + 1:]
        single = [i for i in range(1, n) if w[i] in CONSONANTS and w[i - 1] != w[i] and
                  (i + 1 >= n or w[i + 1] != w[i])]
        if not single:
            return None
        i = random.choice(single)
        return w[:i] + w[i] + w[i:]
    if kind == "åäö":
        at = [i for i, c in enumerate(w) if c in "åäö"]
        if not at:
            return None
        i = random.choice(at)
        return w[:i] + random.choice({"å": "ao", "ä": "ae", "ö": "o"}[w[i]]) + w[i + 1:]
    if kind == "e-ä":
        at = [i for i, c in enumerate(w) if c in "eä"]
        if not at:
            return None
        i = random.choice(at)
        return w[:i] + ("ä" if w[i] == "e" else "e") + w[i + 1:]
    return None


def main():
    wordlist, text, seed, one, two = sys.argv[1:6]
    random.seed(int(seed))
    known = set(open(wordlist, encoding="utf-8").read().split("\n"))
    counts = collections.Counter()
    for w in re.findall(r"[A-Za-zÅÄÖåäöéÉüÜ]+", open(text, encoding="utf-8", errors="replace").read()):
        if len(w) >= 2 and w.lower() in known:
            counts[w.lower()] += 1
    words = list(counts)
    weights = [counts[w] for w in words]
    for edits, wanted in ((1, int(one)), (2, int(two))):
        made = 0
        while made < wanted:
            w = random.choices(words, weights)[0]
            if len(w) < 3:
                continue
            kinds = random.sample(KINDS, edits)
            m = w
            for k in kinds:
                m = edit(m, k)
                if m is None:
                    break
            if m is None or m == w or m in known or m.capitalize() in known or len(m) < 2:
                continue
            print(f"{m}\t{w}\t{kinds[0] if edits == 1 else 'two-edits'}\tgenerated")
            made += 1


if __name__ == "__main__":
    main()
