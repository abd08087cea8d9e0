"""The corpus command's counts and its progress lines on standard error."""

from __future__ import annotations

import threading
import time
from collections import Counter
from dataclasses import dataclass, field
from typing import Optional, TextIO


@dataclass
class Totals:
    """What a run has found so far. Only the thread that runs the tasks
    changes it; the progress thread reads it."""

    started: float = field(default_factory=time.monotonic)
    listed: int = 0  # files found so far, sent or skipped
    listing_done: bool = False
    files: int = 0  # files done: checked, skipped or failed
    words: int = 0
    unknown: Counter = field(default_factory=Counter)
    unreadable: int = 0
    workers: Optional[int] = None  # None while the cluster starts

    def line(self, now: Optional[float] = None) -> str:
        elapsed = max((time.monotonic() if now is None else now) - self.started, 1e-9)
        listed = f"/{self.listed}" if self.listing_done else f" of {self.listed}+"
        state = "" if self.workers is not None else ", starting the workers"
        return (f"{self.files}{listed} files, {self.words} words, "
                f"{self.words / elapsed:.0f} words/s{state}")


class Progress:
    """Writes a line of the totals every second, from the start of the run,
    and the lines of the files not checked whole. On a terminal the totals
    stay on one line, rewritten in place."""

    PREFIX = "stavkoll.corpus: "

    def __init__(self, totals: Totals, out: TextIO, interval: float = 1.0):
        self._totals = totals
        self._out = out
        self._interval = interval
        self._lock = threading.Lock()
        self._stop = threading.Event()
        self._thread: Optional[threading.Thread] = None
        try:
            self._terminal = out.isatty()
        except (AttributeError, ValueError):
            self._terminal = False
        self._open_line = False

    def __enter__(self) -> "Progress":
        self._thread = threading.Thread(target=self._tick, name="stavkoll-progress", daemon=True)
        self._thread.start()
        return self

    def __exit__(self, *_exc) -> None:
        self.stop()

    def stop(self) -> None:
        """The last line of the totals; no more after it."""
        if self._thread is None:
            return
        self._stop.set()
        self._thread.join()
        self._thread = None
        self._write_totals(final=True)

    def problem(self, path: str, status: str) -> None:
        with self._lock:
            self._end_open_line()
            print(f"{self.PREFIX}{path}: {status}", file=self._out, flush=True)

    def note(self, text: str) -> None:
        with self._lock:
            self._end_open_line()
            print(f"{self.PREFIX}{text}", file=self._out, flush=True)

    def _tick(self) -> None:
        while not self._stop.wait(self._interval):
            self._write_totals(final=False)

    def _write_totals(self, final: bool) -> None:
        with self._lock:
            try:
                text = self.PREFIX + self._totals.line()
                if self._terminal:
                    self._out.write("\r\x1b[K" + text + ("\n" if final else ""))
                    self._open_line = not final
                else:
                    self._out.write(text + "\n")
                self._out.flush()
            except (OSError, ValueError):
                pass  # a closed standard error must not stop the run

    def _end_open_line(self) -> None:
        if self._open_line:
            self._out.write("\n")
            self._open_line = False
