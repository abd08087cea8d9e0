"""The one stavkoll speller of the office process, shared by the extension's
spell checker and proofreader: the library keeps one state a process, and
both components run in the same interpreter. The extension carries this
module in its pythonpath/ folder, beside the package."""

import contextlib
import sys
import threading
import traceback


def report(what):
    """Writes what went wrong, with its traceback, to standard error, where
    the office's console log keeps it; never raises."""
    try:
        print(f"stavkoll: {what}: " + traceback.format_exc(), file=sys.stderr)
    except Exception:
        pass


# Held while a speller is in use: the spell checker runs on Writer's thread
# and the proofreader on the grammar checker's, and a word of the other
# variant closes the speller the other thread may be using.
_lock = threading.Lock()
_speller = None
_variant = None
_failed = set()


def _open(variant):
    global _speller, _variant
    if _variant == variant or variant in _failed:
        return
    if _speller is not None:
        _speller.close()
        _speller, _variant = None, None
    try:
        import stavkoll

        _speller = stavkoll.Speller(dictionary="sv_FI" if variant == "FI" else None)
        _variant = variant
    except Exception:
        _failed.add(variant)  # say it once, not for every word
        report(f"cannot open the Swedish dictionary of sv-{variant}")


@contextlib.contextmanager
def speller_for(country):
    """The speller of the variant of Swedish asked for ("FI": Finland-Swedish,
    "SE" and any other country: Sweden's), opened at first use, for the
    duration of the ``with`` block; None when its dictionary cannot be
    opened. The other variant's speller is closed first."""
    variant = "FI" if country == "FI" else "SE"
    with _lock:
        _open(variant)
        yield _speller if _variant == variant else None
