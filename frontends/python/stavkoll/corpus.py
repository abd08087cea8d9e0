"""Checks many text files on a Dask cluster and counts the unknown words.

    python3 -m stavkoll.corpus [--scheduler ADDRESS] [--workers N]
                               [--occurrences FILE] FILE|DIR...

Without --scheduler a local cluster of N worker processes (default: the
cores) is started on loopback. Every worker is a process with one thread,
since the library keeps one state per process, and it loads the dictionary
once, for the first file it gets. A folder stands for every file under it.

Standard output gets the table of unknown words, one "COUNT WORD" line each,
the most frequent first (equal counts in the order of the words);
--occurrences writes one "FILE<TAB>LINE<TAB>COLUMN<TAB>WORD" line per
occurrence (line and column from 1, the column in characters), "-" for
standard output after the table. Standard error gets the progress and one
line for every file that was not checked whole: unreadable, binary, not
UTF-8, or empty. The exit status is 0 when every file was read, 1 when
some could not be.
"""

from __future__ import annotations

import argparse
import bisect
import codecs
import os
import sys
import time
from collections import Counter
from dataclasses import dataclass, field
from typing import Iterable, Iterator, Optional, TextIO

# A file with a NUL byte among its first bytes is taken for a binary one, as
# grep and git do.
_SNIFF_BYTES = 8192


@dataclass
class FileResult:
    """What became of one file."""

    path: str
    status: str  # "checked", "empty", "binary", "not UTF-8", or "unreadable: <reason>"
    words: int = 0
    unknown: Counter = field(default_factory=Counter)
    occurrences: list = field(default_factory=list)  # (line, column, word)


def decode(data: bytes) -> tuple[Optional[str], str]:
    """The text of a file's bytes and its status: UTF-8 (a byte-order mark
    dropped) or UTF-16 with a byte-order mark; binary or undecodable bytes
    give no text."""
    if not data:
        return None, "empty"
    if data.startswith((codecs.BOM_UTF16_LE, codecs.BOM_UTF16_BE)):
        try:
            return data.decode("utf-16"), "checked"
        except UnicodeDecodeError:
            return None, "not UTF-16"
    if b"\0" in data[:_SNIFF_BYTES]:
        return None, "binary"
    try:
        return data.decode("utf-8-sig"), "checked"
    except UnicodeDecodeError:
        return None, "not UTF-8"


_worker_speller = None


def _speller(dictionary: Optional[str], compounds: bool):
    # One speller a worker process, made for its first file.
    global _worker_speller
    if _worker_speller is None:
        import stavkoll

        _worker_speller = stavkoll.Speller(dictionary, compounds=compounds)
    return _worker_speller


def check_file(path: str, dictionary: Optional[str] = None, compounds: bool = True,
               occurrences: bool = False) -> FileResult:
    """Checks one file in this process. Never raises for a bad file."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as error:
        return FileResult(path, f"unreadable: {error.strerror or error}")
    text, status = decode(data)
    result = FileResult(path, status)
    if text is None:
        return result
    speller = _speller(dictionary, compounds)
    # Lines as the command-line checker counts them: LF, CR LF or CR alone.
    if "\r" in text:
        text = text.replace("\r\n", "\n").replace("\r", "\n")
    hits, result.words = speller._native.scan_text(text)
    line_starts = [0]
    if occurrences:
        line_starts += [i + 1 for i, c in enumerate(text) if c == "\n"]
    for word, start, _end in hits:
        result.unknown[word] += 1
        if occurrences:
            line = bisect.bisect_right(line_starts, start) - 1
            result.occurrences.append((line + 1, start - line_starts[line] + 1, word))
    return result


def expand_inputs(inputs: Iterable[str]) -> Iterator[str]:
    """The files named, a folder standing for every file under it, sorted."""
    for name in inputs:
        if os.path.isdir(name):
            for root, dirs, files in os.walk(name):
                dirs.sort()
                for f in sorted(files):
                    yield os.path.join(root, f)
        else:
            yield name


def format_table(counts: Counter) -> Iterator[str]:
    for word, count in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
        yield f"{count} {word}"


def run(files: list[str], client, dictionary: Optional[str], compounds: bool,
        occurrences: bool, progress: TextIO) -> tuple[Counter, list[FileResult]]:
    """Checks the files on the cluster of client; the merged counts and the
    per-file results in the order of files."""
    from distributed import as_completed

    futures = {client.submit(check_file, path, dictionary, compounds, occurrences,
                             key=f"stavkoll-check-{i}", pure=False): i
               for i, path in enumerate(files)}
    results: list[Optional[FileResult]] = [None] * len(files)
    total = Counter()
    words = 0
    started = time.monotonic()
    for done, future in enumerate(as_completed(futures), 1):
        i = futures[future]
        try:
            result = future.result()
        except Exception as error:  # a worker lost, or a fault of ours: report, go on
            result = FileResult(files[i], f"unreadable: {type(error).__name__}: {error}")
        results[i] = result
        total.update(result.unknown)
        words += result.words
        if result.status != "checked":
            print(f"stavkoll.corpus: {result.path}: {result.status}", file=progress)
        elapsed = max(time.monotonic() - started, 1e-9)
        print(f"stavkoll.corpus: {done}/{len(files)} files, {words} words, "
              f"{words / elapsed:.0f} words/s", file=progress)
    return total, [r for r in results if r is not None]


def main(argv: Optional[list[str]] = None) -> int:
    parser = argparse.ArgumentParser(prog="python3 -m stavkoll.corpus",
                                     description="Count the unknown words of many text files "
                                                 "on a Dask cluster.")
    parser.add_argument("inputs", nargs="+", metavar="FILE", help="text files or folders")
    parser.add_argument("--scheduler", help="address of a running Dask scheduler "
                                            "(default: a local cluster)")
    parser.add_argument("--workers", type=int, default=os.cpu_count() or 1,
                        help="worker processes of the local cluster (default: the cores)")
    parser.add_argument("--dictionary", help="dictionary file (default: the Swedish one)")
    parser.add_argument("--no-compounds", action="store_true", help="accept no compounds")
    parser.add_argument("--occurrences", metavar="FILE",
                        help="also write every occurrence to FILE ('-': standard output)")
    args = parser.parse_args(argv)
    if args.workers < 1:
        parser.error("--workers must be at least 1")

    from distributed import Client, LocalCluster

    files = list(expand_inputs(args.inputs))
    if args.scheduler:
        client = Client(args.scheduler)
        cluster = None
    else:
        cluster = LocalCluster(n_workers=args.workers, threads_per_worker=1, processes=True,
                               host="127.0.0.1", dashboard_address=None)
        client = Client(cluster)
    try:
        total, results = run(files, client, args.dictionary, not args.no_compounds,
                             args.occurrences is not None, sys.stderr)
    finally:
        client.close()
        if cluster is not None:
            cluster.close()

    out = sys.stdout
    for line in format_table(total):
        print(line, file=out)
    if args.occurrences is not None:
        target = out if args.occurrences == "-" else open(args.occurrences, "w", encoding="utf-8")
        try:
            for result in results:
                for line, column, word in result.occurrences:
                    print(f"{result.path}\t{line}\t{column}\t{word}", file=target)
        finally:
            if target is not out:
                target.close()
    unreadable = sum(r.status.startswith("unreadable") for r in results)
    return 1 if unreadable else 0


if __name__ == "__main__":
    sys.exit(main())
