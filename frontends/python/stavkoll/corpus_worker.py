"""The worker's half of the corpus command: checks one task of files.

A task is a list of paths, a few megabytes of text in all, so that the
scheduler's cost of a task (a few milliseconds) is paid once for hundreds of
small files instead of once for each. Nothing here raises for a bad file: a
file that cannot be checked becomes a line of the task's result.
"""

from __future__ import annotations

import bisect
import codecs
import os
import stat
from collections import Counter
from dataclasses import dataclass, field
from typing import Optional

# A file with a NUL byte among its first bytes is taken for a binary one, as
# grep and git do, unless the NULs fall as UTF-16 puts them.
_SNIFF_BYTES = 8192

# UTF-16 without a byte-order mark: Swedish text is almost all code points
# below U+0100, so one byte of every pair is NUL (the second in little-endian
# order) and the other almost never is. An executable or an image has NULs
# scattered over both.
_UTF16_NUL_SHARE = 0.9
_UTF16_OTHER_NUL_SHARE = 0.05


@dataclass
class TaskResult:
    """What a task found: its words, its unknown words counted, a line for
    every file not checked whole, and (when asked for) every occurrence as
    (path, line, column, word), line and column (in characters) from 1."""

    files: int = 0
    words: int = 0
    unknown: Counter = field(default_factory=Counter)
    problems: list = field(default_factory=list)  # (path, status)
    unreadable: int = 0
    occurrences: list = field(default_factory=list)


def special_kind(mode: int) -> Optional[str]:
    """What a file that is not a regular one is, for the line that skips it:
    reading a named pipe or a terminal would wait forever, a device may never
    end."""
    if stat.S_ISREG(mode):
        return None
    if stat.S_ISFIFO(mode):
        return "a named pipe"
    if stat.S_ISCHR(mode):
        return "a character device"
    if stat.S_ISBLK(mode):
        return "a block device"
    if stat.S_ISSOCK(mode):
        return "a socket"
    if stat.S_ISDIR(mode):
        return "a folder"
    return "not a regular file"


def _utf16_without_mark(sample: bytes) -> Optional[str]:
    """"utf-16-le" or "utf-16-be" when the NULs of sample fall as in UTF-16
    text without a byte-order mark, else None."""
    pairs = len(sample) // 2
    if pairs < 2 or len(sample) % 2:
        return None
    even = sample[0::2].count(0) / pairs
    odd = sample[1::2].count(0) / pairs
    if odd >= _UTF16_NUL_SHARE and even <= _UTF16_OTHER_NUL_SHARE:
        return "utf-16-le"
    if even >= _UTF16_NUL_SHARE and odd <= _UTF16_OTHER_NUL_SHARE:
        return "utf-16-be"
    return None


def decode(data: bytes) -> tuple[Optional[str], str]:
    """The text of a file's bytes and its status: UTF-8 (a byte-order mark
    dropped), UTF-16 with a byte-order mark or, recognised by where its NULs
    are, without one; binary or undecodable bytes give no text."""
    if not data:
        return None, "empty"
    if data.startswith((codecs.BOM_UTF16_LE, codecs.BOM_UTF16_BE)):
        try:
            return data.decode("utf-16"), "checked"
        except UnicodeDecodeError:
            return None, "not UTF-16"
    sample = data[:_SNIFF_BYTES]
    if b"\0" in sample:
        encoding = _utf16_without_mark(sample if len(data) % 2 == 0 else b"")
        if encoding is None:
            return None, "binary"
        try:
            return data.decode(encoding), "checked"
        except UnicodeDecodeError:
            return None, "not UTF-16"
    try:
        return data.decode("utf-8-sig"), "checked"
    except UnicodeDecodeError:
        return None, "not UTF-8"


def read_regular_file(path: str) -> tuple[Optional[bytes], str]:
    """The bytes of path, or None with the reason. Opened without waiting, so
    that a named pipe that took a regular file's place since the client
    looked is skipped too, not read forever."""
    flags = os.O_RDONLY | getattr(os, "O_NONBLOCK", 0) | getattr(os, "O_BINARY", 0)
    try:
        fd = os.open(path, flags)
    except OSError as error:
        return None, f"unreadable: {error.strerror or error}"
    try:
        kind = special_kind(os.fstat(fd).st_mode)
        if kind is not None:
            return None, f"skipped: {kind}"
        with open(fd, "rb", closefd=False) as f:
            return f.read(), "checked"
    except OSError as error:
        return None, f"unreadable: {error.strerror or error}"
    finally:
        os.close(fd)


_worker_speller = None


def worker_speller(dictionary: Optional[str], compounds: bool):
    """One speller a worker process, made for its first task."""
    global _worker_speller
    if _worker_speller is None:
        import stavkoll

        _worker_speller = stavkoll.Speller(dictionary, compounds=compounds)
    return _worker_speller


def _check_text(text: str, path: str, speller, occurrences: bool, result: TaskResult) -> None:
    # Lines as the command-line checker counts them: LF, CR LF or CR alone.
    if "\r" in text:
        text = text.replace("\r\n", "\n").replace("\r", "\n")
    hits, words = speller._native.scan_text(text)
    result.words += words
    result.unknown.update(word for word, _start, _end in hits)
    if occurrences and hits:
        line_starts = [0]
        position = text.find("\n")
        while position >= 0:
            line_starts.append(position + 1)
            position = text.find("\n", position + 1)
        for word, start, _end in hits:
            line = bisect.bisect_right(line_starts, start) - 1
            result.occurrences.append((path, line + 1, start - line_starts[line] + 1, word))


def check_task(paths: list, dictionary: Optional[str] = None, compounds: bool = True,
               occurrences: bool = False) -> TaskResult:
    """Checks the files of one task in this process, in order."""
    result = TaskResult()
    speller = None
    for path in paths:
        result.files += 1
        data, status = read_regular_file(path)
        text = None
        if data is not None:
            text, status = decode(data)
        if text is None:
            result.problems.append((path, status))
            result.unreadable += status.startswith("unreadable")
            continue
        if speller is None:
            speller = worker_speller(dictionary, compounds)
        _check_text(text, path, speller, occurrences, result)
    return result
