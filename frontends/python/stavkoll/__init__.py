"""Swedish spell checking with stavkoll.

The same answers as the command-line checker ``stavkoll``, compounds
included::

    import stavkoll

    with stavkoll.Speller() as speller:
        speller.check("datanätverk")        # True
        speller.suggest("komer")            # ['kommer', 'komet', ...]
        for hit in speller.check_text("Jag komer hem."):
            print(hit.word, hit.start, hit.end)   # komer 4 9

Threads and processes: the library keeps one state per process, so one
``Speller`` may be open at a time in a process (close it, or leave its
``with`` block, before opening another). Its methods may be called from
several threads; they take turns, one call at a time. To check in
parallel, use several processes (``python3 -m stavkoll.corpus`` does).
"""

from __future__ import annotations

import os
from pathlib import Path
from typing import Iterator, NamedTuple, Optional, Union

from . import _stavkoll

__all__ = ["Speller", "UnknownWord", "default_dictionary"]

PathLike = Union[str, "os.PathLike[str]"]


class UnknownWord(NamedTuple):
    """An unknown word of a text and where it is: ``text[start:end] == word``."""

    word: str
    start: int
    end: int


def _word(value: object, what: str = "word") -> str:
    if not isinstance(value, str):
        raise TypeError(f"{what} must be str, not {type(value).__name__}")
    if "\0" in value:
        raise ValueError(f"{what} must not contain NUL characters")
    try:
        value.encode("utf-8")
    except UnicodeEncodeError as error:  # a lone surrogate
        raise ValueError(f"{what} is not valid Unicode text: {error.reason}") from None
    return value


def _path(value: PathLike, what: str) -> str:
    path = os.fspath(value)
    if not isinstance(path, str):
        raise TypeError(f"{what} must be a str path, not {type(path).__name__}")
    return _word(path, what)


def _packaged_dictionary() -> Optional[str]:
    # A package installed with pip carries its own copy of the dictionary.
    candidate = Path(__file__).with_name("data") / "sv_SE.dic"
    return str(candidate) if candidate.is_file() else None


def default_dictionary() -> str:
    """The default Swedish dictionary's file: ``$STAVKOLL_DICTIONARY`` when
    set, else the copy inside the package, else where the command-line
    checker looks (the installed ``share/stavkoll/sv_SE.dic``).

    Raises FileNotFoundError when there is none."""
    if not os.environ.get("STAVKOLL_DICTIONARY"):
        packaged = _packaged_dictionary()
        if packaged:
            return packaged
    found = _stavkoll.default_dictionary()
    if not found:
        places = ", ".join(_stavkoll.default_dictionary_candidates())
        raise FileNotFoundError(f"the default Swedish dictionary is missing (looked for {places})")
    return found


class Speller:
    """A Swedish speller over a dictionary file (the default Swedish one
    when ``dictionary`` is None) and, optionally, a personal dictionary
    file that ``add`` and ``save`` write (created when missing).

    With ``compounds`` (the default) a word that the dictionary does not
    list is also accepted as a Swedish compound of listed parts
    ("datanätverk").

    Raises FileNotFoundError for a missing dictionary, ValueError for one
    that cannot be used (damaged, or not a dictionary), RuntimeError when
    another Speller is open in this process."""

    def __init__(
        self,
        dictionary: Optional[PathLike] = None,
        personal: Optional[PathLike] = None,
        compounds: bool = True,
    ) -> None:
        path = default_dictionary() if dictionary is None else _path(dictionary, "dictionary")
        if not os.path.isfile(path):
            raise FileNotFoundError(f"{path}: no such dictionary file")
        own = None if personal is None else _path(personal, "personal")
        if not isinstance(compounds, bool):
            raise TypeError("compounds must be bool")
        self._native = _stavkoll.NativeSpeller(path, own, compounds)
        self.dictionary: str = path
        self.personal: Optional[str] = own

    def check(self, word: str) -> bool:
        """Whether ``word`` is spelled right. A word with a character that
        the dictionary's code page (Windows-1252) cannot hold is unknown."""
        return self._native.check(_word(word))

    def suggest(self, word: str) -> list[str]:
        """Corrections for ``word``, the best first; [] for a known word."""
        return self._native.suggest(_word(word))

    def check_text(self, text: str) -> Iterator[UnknownWord]:
        """Yields each unknown word of ``text`` with its offsets in
        ``text`` (Python string indices). Numbers, web and e-mail
        addresses are no words."""
        yield from (UnknownWord(*hit) for hit in self._native.check_text(_word(text, "text")))

    def add(self, word: str) -> None:
        """Adds ``word`` to the personal dictionary (for this session only
        when there is none); ``save`` writes it to the file."""
        self._native.add(_word(word))

    def add_to_session(self, word: str) -> None:
        """Accepts ``word`` until the speller is closed; nothing is saved."""
        self._native.add_to_session(_word(word))

    def save(self) -> None:
        """Saves the personal dictionary; nothing happens without one.
        Raises RuntimeError when the file cannot be written."""
        self._native.save()

    def close(self) -> None:
        """Closes the dictionaries; words added and not saved are lost."""
        self._native.close()

    @property
    def closed(self) -> bool:
        return self._native.closed

    def __enter__(self) -> "Speller":
        return self

    def __exit__(self, *exc: object) -> None:
        self.close()
