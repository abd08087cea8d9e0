"""The one stavkoll speller of the office process, shared by the extension's
spell checker and proofreader: the Python package lets a process open one
``Speller`` at a time, and both components run in the same interpreter.
The extension carries this module in its pythonpath/ folder, beside the
package."""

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


_lock = threading.Lock()
_speller = None
_failed = False


def get():
    """The speller, opened at first use; None when the dictionary cannot be
    opened (said once on standard error, not for every word)."""
    global _speller, _failed
    with _lock:
        if _speller is None and not _failed:
            try:
                import stavkoll

                _speller = stavkoll.Speller()
            except Exception:
                _failed = True
                report("cannot open the Swedish dictionary")
        return _speller
