"""Checks many text files on a Dask cluster and counts the unknown words.

    python3 -m stavkoll.corpus [--scheduler ADDRESS] [--workers N]
                               [--occurrences FILE] FILE|DIR...

Without --scheduler a local cluster of N worker processes (default: the
cores) is started on loopback. Every worker is a process with one thread,
since the library keeps one state per process, and it loads the dictionary
once, for its first task. A folder stands for every file under it. The
files are grouped into tasks of a few megabytes as they are found, and only
a few tasks a worker are out at a time, so an archive of any number of files
takes the client little memory.

Standard output gets the table of unknown words, one "COUNT WORD" line each,
the most frequent first (equal counts in the order of the words);
--occurrences writes one "FILE<TAB>LINE<TAB>COLUMN<TAB>WORD" line per
occurrence (line and column from 1, the column in characters), "-" for
standard output after the table. Standard error gets a line of progress
every second from the start (files, words, words per second since the
start) and one line for every file that was not checked whole: unreadable,
binary, not UTF-8, empty, or no regular file (a named pipe, a device). The
exit status is 0 when every file was read, 1 when some could not be. Ctrl-C
stops the run: the table of what was checked until then follows a first
line "# partial: ..." and the exit status is 130.
"""

from __future__ import annotations

import argparse
import contextlib
import logging
import os
import shutil
import signal
import sys
import tempfile
from collections import Counter
from typing import Iterable, Iterator, Optional, TextIO

from .corpus_files import Skipped, Task, list_files, tasks
from .corpus_progress import Progress, Totals
from .corpus_worker import TaskResult, check_task, decode  # noqa: F401 (decode: the API)

# Tasks out at a time for each worker: one running, one waiting in the
# worker so that it never idles between tasks, and one more for the
# scheduler's round trips.
TASKS_PER_WORKER = 3

EXIT_INTERRUPTED = 130  # as a shell reports a program ended by SIGINT


class OccurrenceWriter:
    """Writes the occurrences of the tasks in the order of the files, while
    the tasks finish in any order: a finished task waits only for those
    before it, of which few are out at a time."""

    def __init__(self, out: Optional[TextIO]):
        self._out = out
        self._waiting: dict[int, list] = {}
        self._next = 0

    def add(self, number: int, occurrences: list) -> None:
        if self._out is None:
            return
        self._waiting[number] = occurrences
        while self._next in self._waiting:
            for path, line, column, word in self._waiting.pop(self._next):
                self._out.write(f"{path}\t{line}\t{column}\t{word}\n")
            self._next += 1


def run(inputs: Iterable[str], client, dictionary: Optional[str], compounds: bool,
        totals: Totals, progress: Progress, occurrences: Optional[OccurrenceWriter] = None,
        workers: Optional[int] = None, interrupt: Optional[Interrupt] = None) -> Totals:
    """Checks the files of inputs on the cluster of client into totals, which
    holds what was done also when the run is interrupted (KeyboardInterrupt;
    with interrupt, never in the middle of adding a task's result)."""
    from distributed import as_completed

    if workers is None:
        workers = max(sum(client.nthreads().values()), 1)
    totals.workers = workers
    limit = TASKS_PER_WORKER * workers
    want_occurrences = occurrences is not None
    out: dict = {}  # future -> task
    finished = as_completed()
    work: Iterator = tasks(_counted(list_files(inputs), totals))

    def submit_more() -> None:
        while len(out) < limit:
            item = next(work, None)
            if item is None:
                totals.listing_done = True
                return
            if isinstance(item, Skipped):
                _skipped(item, totals, progress)
                continue
            future = client.submit(check_task, item.paths, dictionary, compounds,
                                   want_occurrences, key=f"stavkoll-task-{item.number}",
                                   pure=False)
            out[future] = item
            finished.add(future)

    submit_more()
    while out:
        future = next(finished)
        task: Task = out.pop(future)
        try:
            result: TaskResult = future.result()
        except Exception as error:  # a worker lost, or a fault of ours: report, go on
            result = TaskResult(files=len(task.paths), unreadable=len(task.paths),
                                problems=[(p, f"unreadable: {type(error).__name__}: {error}")
                                          for p in task.paths])
        future.release()
        with _whole(interrupt):
            for path, status in result.problems:
                progress.problem(path, status)
            totals.unknown.update(result.unknown)
            totals.words += result.words
            totals.unreadable += result.unreadable
            totals.files += result.files
            if occurrences is not None:
                occurrences.add(task.number, result.occurrences)
        submit_more()
    totals.listing_done = True
    return totals


class Interrupt:
    """Ctrl-C, held back while a task's result is added, so that the partial
    table holds every task it counts whole (files, words and unknown words
    alike) and none in part."""

    def __init__(self) -> None:
        self.holding = False
        self.pending = False

    def __enter__(self) -> "Interrupt":
        self._previous = signal.signal(signal.SIGINT, self._handle)
        return self

    def __exit__(self, *_exc) -> None:
        signal.signal(signal.SIGINT, self._previous)

    def _handle(self, _signum, _frame) -> None:
        if self.holding:
            self.pending = True
        else:
            raise KeyboardInterrupt


@contextlib.contextmanager
def _whole(interrupt: Optional[Interrupt]):
    if interrupt is None:
        yield
        return
    interrupt.holding = True
    try:
        yield
    finally:
        interrupt.holding = False
        if interrupt.pending:
            raise KeyboardInterrupt


def _counted(files: Iterator, totals: Totals) -> Iterator:
    for item in files:
        totals.listed += 1
        yield item


def _skipped(item: Skipped, totals: Totals, progress: Progress) -> None:
    progress.problem(item.path, item.status)
    totals.files += 1
    totals.unreadable += item.unreadable


def format_table(counts: Counter) -> Iterator[str]:
    for word, count in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
        yield f"{count} {word}"


def _start_cluster(workers: int):
    from distributed import LocalCluster

    # The workers ignore SIGINT (the disposition passes to the processes the
    # cluster starts), so that Ctrl-C at a terminal, which reaches the whole
    # process group, stops the run here, where the partial table is written,
    # instead of killing workers with tracebacks.
    previous = signal.signal(signal.SIGINT, signal.SIG_IGN)
    try:
        return LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                            host="127.0.0.1", dashboard_address=None,
                            silence_logs=logging.CRITICAL)
    finally:
        signal.signal(signal.SIGINT, previous)


def _parse(argv: Optional[list[str]]) -> argparse.Namespace:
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
    return args


def main(argv: Optional[list[str]] = None) -> int:
    totals = Totals()  # the run's clock starts here, before the cluster does
    args = _parse(argv)
    interrupted = False
    occurrence_file: Optional[TextIO] = None
    if args.occurrences == "-":
        # After the table, which is known only at the end.
        occurrence_file = tempfile.TemporaryFile("w+", encoding="utf-8")
    elif args.occurrences is not None:
        occurrence_file = open(args.occurrences, "w", encoding="utf-8")
    occurrences = OccurrenceWriter(occurrence_file) if occurrence_file is not None else None

    with Progress(totals, sys.stderr) as progress:
        client = cluster = None
        try:
            from distributed import Client

            if args.scheduler:
                client = Client(args.scheduler)
            else:
                cluster = _start_cluster(args.workers)
                client = Client(cluster)
            with Interrupt() as interrupt:
                run(args.inputs, client, args.dictionary, not args.no_compounds, totals,
                    progress, occurrences, None if args.scheduler else args.workers, interrupt)
        except KeyboardInterrupt:
            interrupted = True
        finally:
            # A second Ctrl-C must not cut the table short.
            signal.signal(signal.SIGINT, signal.SIG_IGN)
            _close_quietly(client, cluster)
        if interrupted:
            progress.note(f"interrupted: {totals.files} files checked")

    out = sys.stdout
    if interrupted:
        print(f"# partial: interrupted after {totals.files} files", file=out)
    for line in format_table(totals.unknown):
        print(line, file=out)
    if occurrence_file is not None:
        if args.occurrences == "-":
            out.flush()
            occurrence_file.seek(0)
            shutil.copyfileobj(occurrence_file, out)
        occurrence_file.close()
    out.flush()
    if interrupted:
        return EXIT_INTERRUPTED
    return 1 if totals.unreadable else 0


def _close_quietly(client, cluster) -> None:
    # Tasks cut off by an interrupt end in errors that nobody waits for.
    logging.getLogger("distributed").setLevel(logging.CRITICAL)
    for part in (client, cluster):
        if part is None:
            continue
        try:
            part.close()
        except Exception:  # the run's result is written whatever the cluster does
            pass


if __name__ == "__main__":
    sys.exit(main())
