"""Swedish spell checking with stavkoll.

The same answers as the command-line checker ``stavkoll``, compounds
included::

    import stavkoll

    with stavkoll.Speller() as speller:
        speller.check("datanätverk")        # True
        speller.suggest("komer")            # ['kommer', 'komet', ...]
        for hit in speller.check_text("Jag komer hem."):
            print(hit.word, hit.start, hit.end)   # komer 4 9
        for hit in speller.check_text("Läs käll koden."):
            print(hit.kind, hit.word, hit.joined)  # written-apart käll koden källkoden

Threads and processes: the library keeps one state per process, so one
``Speller`` may be open at a time in a process (close it, or leave its
``with`` block, before opening another). Its methods may be called from
several threads; they take turns, one call at a time. To check in
parallel, use several processes (``python3 -m stavkoll.corpus`` does).
"""

from __future__ import annotations

import os
from typing import Iterator, NamedTuple, Optional, Union

from . import _stavkoll

__all__ = ["Speller", "UnknownWord", "WrittenApart", "default_dictionary"]

PathLike = Union[str, "os.PathLike[str]"]


class UnknownWord(NamedTuple):
    """An unknown word of a text and where it is: ``text[start:end] == word``,
    except for a word broken at a line's end (see ``Speller.check_text``)."""

    word: str
    start: int
    end: int

    @property
    def kind(self) -> str:
        return "unknown"


class WrittenApart(NamedTuple):
    """A compound written apart ("käll koden" for "källkoden"): both words
    and the space between them, ``text[start:end] == word``, and the word
    they make. ``likely`` pairs may be good Swedish after all ("kaffe
    bryggare" beside "kaffebryggare"); the others are certain."""

    word: str
    start: int
    end: int
    joined: str
    likely: bool

    @property
    def kind(self) -> str:
        return "written-apart"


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


def default_dictionary() -> str:
    """The default Swedish dictionary's file: ``$STAVKOLL_DICTIONARY`` when
    set, else the one of the tree the package lies in (the copy inside a
    package installed with pip or carried by the LibreOffice extension, or
    the ``share/stavkoll/sv_SE.dic`` of the prefix the package was installed
    into, or of the build tree), else the installed one that the
    command-line checker falls back to.

    Raises FileNotFoundError when there is none."""
    if not os.environ.get("STAVKOLL_DICTIONARY"):
        # The LibreOffice extension carries the module built for an install
        # with a copy of the data beside it, a layout the module does not
        # know; every other tree is the module's own business.
        packaged = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "sv_SE.dic")
        if os.path.isfile(packaged):
            return packaged
    found = _stavkoll.default_dictionary()
    if not found:
        places = ", ".join(_stavkoll.default_dictionary_candidates())
        raise FileNotFoundError(f"the default Swedish dictionary is missing (looked for {places})")
    return found


class Speller:
    """A Swedish speller over a dictionary file (the default Swedish one
    when ``dictionary`` is None, Finland-Swedish for ``"sv_FI"``) and a
    personal word list that ``add`` writes to at once.

    With ``personal`` None (the default) that is the user's list that every
    stavkoll front end shares (``$XDG_DATA_HOME/stavkoll/personal.txt``,
    created at the first added word), and the words of the user's Enchant
    and LibreOffice lists are known too; words another program adds to any
    of them are known from the next check on. A path (``~`` is the home
    folder) names another list instead: plain text, one word a line, or the
    library's own format; created as text when missing. ``personal=False``
    keeps no list: added words last for the session.

    With ``compounds`` (the default) a word that the dictionary does not
    list is also accepted as a Swedish compound of listed parts
    ("datanätverk").

    With ``foreign`` (the default) ``check_text`` leaves English passages
    alone: two or more words in a row that Swedish rejects and English
    accepts ("I love you"); a single English word is still reported. It
    needs the English list beside the dictionary (english-1.dic, ...); without
    one every unknown word is reported.

    Raises FileNotFoundError for a missing dictionary, ValueError for one
    that cannot be used (damaged, or not a dictionary), RuntimeError when
    another Speller is open in this process."""

    def __init__(
        self,
        dictionary: Optional[PathLike] = None,
        personal: Union[PathLike, None, bool] = None,
        compounds: bool = True,
        foreign: bool = True,
    ) -> None:
        # "sv_FI": the default dictionary with what Finland-Swedish changes
        # beside it.
        finland = isinstance(dictionary, str) and dictionary in ("sv_FI", "sv-FI")
        if finland or dictionary is None:
            path = default_dictionary()
        else:
            path = os.path.expanduser(_path(dictionary, "dictionary"))
        if not os.path.isfile(path):
            raise FileNotFoundError(f"{path}: no such dictionary file")
        if isinstance(personal, bool):
            if personal:
                raise TypeError("personal must be a path, None or False")
            own, users = None, False
        elif personal is None:
            own, users = None, True
        else:
            own, users = os.path.expanduser(_path(personal, "personal")), False
        if not isinstance(compounds, bool):
            raise TypeError("compounds must be bool")
        if not isinstance(foreign, bool):
            raise TypeError("foreign must be bool")
        if finland and not os.path.isfile(os.path.join(os.path.dirname(path), "sv_FI.dic")):
            raise FileNotFoundError(f"no Finland-Swedish dictionary beside {path}")
        self._native = _stavkoll.NativeSpeller(path, own, users, compounds, foreign, finland)
        self.dictionary: str = path
        # The list that add() writes to; None without one.
        self.personal: Optional[str] = self._native.personal or None

    def check(
        self,
        word: str,
        *,
        digits: bool = False,
        capitals: bool = True,
        capitalization: bool = True,
        punctuation: bool = False,
    ) -> bool:
        """Whether ``word``, cut from a text by the caller, is spelled right,
        with the same answers as ``check_text`` gives for the word in a
        text. An abbreviation is right without the final period a caller
        may have cut ("osv", "t.ex"), and a word with the sentence's period
        behind it is right when the word is ("torsdag."). Characters that
        take no room (a soft hyphen, a zero-width space) are left out.

        A word with a digit ("covid-19", "H2O") is right unless ``digits``;
        a word in all capitals ("KOMER") is checked unless ``capitals`` is
        False; with ``capitalization`` False a word known in another case
        form is right ("stockholm"). With ``punctuation`` the word comes as
        a word processor hands it over, with the punctuation that sticks to
        it: a word without a period had none ("osv" is then unknown).

        A word with a character that the dictionary's code page
        (Windows-1252) cannot hold is unknown, as is the empty word."""
        for name, value in (("digits", digits), ("capitals", capitals),
                            ("capitalization", capitalization), ("punctuation", punctuation)):
            if not isinstance(value, bool):
                raise TypeError(f"{name} must be bool")
        return self._native.check(
            _word(word), 1 if punctuation else 0, digits, capitals, capitalization
        )

    def suggest(self, word: str, *, punctuation: bool = False) -> list[str]:
        """Corrections for ``word``, the best first; [] for a known word.
        A word with a period behind it gets its suggestions with the
        period ("torsdg." -> "torsdag."). ``punctuation`` as for ``check``."""
        if not isinstance(punctuation, bool):
            raise TypeError("punctuation must be bool")
        return self._native.suggest(_word(word), 1 if punctuation else 0)

    def check_text(
        self, text: str, split_compounds: bool = True
    ) -> Iterator[Union[UnknownWord, WrittenApart]]:
        """Yields each unknown word of ``text`` with its offsets in
        ``text`` (Python string indices), and, unless ``split_compounds``
        is False, each compound written apart (a ``WrittenApart``, which
        stands in for an unknown word in it: "käll" of "käll koden"), in
        the order of the text. Numbers, web and e-mail addresses are no
        words. Both kinds have ``word``, ``start``, ``end`` and ``kind``.
        A word broken at a line's end ("sam-" and "manhanget" on the next
        line) is read joined: ``word`` is the joined word and
        ``text[start:end]`` the two parts with the hyphen and line break
        between them. A passage of English is left alone unless the
        speller was made with ``foreign=False``."""
        if not isinstance(split_compounds, bool):
            raise TypeError("split_compounds must be bool")
        for word, start, end, joined, kind in self._native.findings(
            _word(text, "text"), split_compounds
        ):
            if kind == 0:
                yield UnknownWord(word, start, end)
            else:
                yield WrittenApart(word, start, end, joined, kind == 2)

    def add(self, word: str) -> None:
        """Adds ``word`` to the personal word list and saves it there at
        once (for this session only when there is none). Raises
        RuntimeError, naming the file, when it cannot be saved (another
        program holding the file's lock for seconds); the word is known all
        the same and saved by the next ``add`` or ``save``."""
        self._native.add(_word(word))

    def remove(self, word: str) -> None:
        """Takes ``word`` out of the personal word list (and the session's
        words), saving the list at once; nothing happens for a word it does
        not hold. A word of the user's Enchant or LibreOffice lists stays
        known: it is taken out there. Raises RuntimeError, naming the file,
        when the list cannot be written (for a list in the library's
        format, also for a word saved to it before)."""
        self._native.remove(_word(word))

    def add_to_session(self, word: str) -> None:
        """Accepts ``word`` until the speller is closed; nothing is saved."""
        self._native.add_to_session(_word(word))

    def save(self) -> None:
        """Saves the words of the personal word list that a failed save
        left unsaved; nothing happens without them. Raises RuntimeError,
        naming the file, when it cannot be written."""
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
