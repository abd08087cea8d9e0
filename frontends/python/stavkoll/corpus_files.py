"""The client's half of the corpus command: finds the files and groups them
into tasks as it goes, so that nothing holds the whole list of an archive.
"""

from __future__ import annotations

import os
from dataclasses import dataclass
from typing import Iterable, Iterator, Union

from .corpus_worker import special_kind

# A task holds up to TASK_BYTES of files or TASK_FILES files, whichever comes
# first: a task costs the scheduler a few milliseconds, 2 MB take a worker a
# few tenths of a second, and an archive of 200 MB still makes about a
# hundred tasks, enough to keep 8 workers busy to the end.
TASK_BYTES = 2 * 1024 * 1024
TASK_FILES = 1000


@dataclass
class Skipped:
    """A file that is not sent to a worker, and why ("skipped: a named pipe",
    "unreadable: No such file or directory")."""

    path: str
    status: str

    @property
    def unreadable(self) -> bool:
        return self.status.startswith("unreadable")


@dataclass
class Task:
    number: int  # from 0, in the order of the files
    paths: list
    size: int  # bytes, as the files were when listed


def _entries(folder: str) -> Iterator[Union[tuple[str, int], Skipped]]:
    # Sorted names, folders entered where they come; a link to a folder is
    # not followed (a loop of links would never end), a link to a file is.
    try:
        with os.scandir(folder) as it:
            entries = sorted(it, key=lambda e: e.name)
    except OSError as error:
        yield Skipped(folder, f"unreadable: {error.strerror or error}")
        return
    for entry in entries:
        try:
            if entry.is_dir(follow_symlinks=False):
                yield from _entries(entry.path)
                continue
            if entry.is_symlink() and entry.is_dir():
                continue
            info = entry.stat()
        except OSError as error:
            yield Skipped(entry.path, f"unreadable: {error.strerror or error}")
            continue
        kind = special_kind(info.st_mode)
        yield (entry.path, info.st_size) if kind is None else Skipped(entry.path,
                                                                     f"skipped: {kind}")


def list_files(inputs: Iterable[str]) -> Iterator[Union[tuple[str, int], Skipped]]:
    """(path, size) for each file named, a folder standing for every file
    under it in the order of their names; a Skipped for what is no regular
    file or cannot be looked at."""
    for name in inputs:
        try:
            info = os.stat(name)
        except OSError as error:
            yield Skipped(name, f"unreadable: {error.strerror or error}")
            continue
        if os.path.isdir(name):
            yield from _entries(name)
            continue
        kind = special_kind(info.st_mode)
        yield (name, info.st_size) if kind is None else Skipped(name, f"skipped: {kind}")


def tasks(files: Iterable[Union[tuple[str, int], Skipped]]) -> Iterator[Union[Task, Skipped]]:
    """The files grouped into tasks in their order, each Skipped passed on
    where it comes."""
    paths: list = []
    size = 0
    number = 0
    for item in files:
        if isinstance(item, Skipped):
            yield item
            continue
        path, file_size = item
        paths.append(path)
        size += file_size
        if size >= TASK_BYTES or len(paths) >= TASK_FILES:
            yield Task(number, paths, size)
            number += 1
            paths, size = [], 0
    if paths:
        yield Task(number, paths, size)
