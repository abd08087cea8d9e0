"""The one stavkoll speller of the office process, shared by the extension's
spell checker and proofreader: the library keeps one state a process, and
both components run in the same interpreter. The extension carries this
module in its pythonpath/ folder, beside the package."""

import contextlib
import os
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
_notice = None  # what the user is to see, once, in the users' language
_shown = False
INFOBAR = "org.stavkoll.missing-dictionary"


def _fail(variant, why):
    global _notice
    _failed.add(variant)  # say it once, not for every word
    print(f"stavkoll: cannot open the Swedish dictionary of sv-{variant}: {why}", file=sys.stderr)
    if _notice is None:
        _notice = (f"stavkoll kan inte öppna sin svenska ordlista (sv-{variant}): {why}. "
                   "Svenska kontrolleras i stället av LibreOffices andra stavningskontroller.")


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
    except Exception as error:
        _fail(variant, str(error) or type(error).__name__)


def _files_of(variant):
    """The files the variant's speller opens first, or raises why there are none."""
    import stavkoll

    dictionary = stavkoll.default_dictionary()
    files = [dictionary]
    if variant == "FI":
        files.append(os.path.join(os.path.dirname(dictionary), "sv_FI.dic"))
    return files


def available(country):
    """Whether the speller of the variant can be had, without closing the
    other variant's: a variant that has failed, or whose files cannot be
    read, cannot. A failure is written to standard error and kept for
    show_notice."""
    variant = "FI" if country == "FI" else "SE"
    with _lock:
        if variant == _variant:
            return True
        if variant in _failed:
            return False
        try:
            for path in _files_of(variant):
                with open(path, "rb"):
                    pass
        except Exception as error:
            _fail(variant, str(error) or type(error).__name__)
            return False
        if _variant is None:
            _open(variant)  # also finds a dictionary that is damaged
        return variant not in _failed


def show_notice(ctx):
    """Shows the user, once, why a dictionary could not be opened: in an
    information bar of the document window that is open, else of the next
    one that opens. Never raises."""
    global _shown
    try:
        if _notice is None or _shown:
            return
        desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        frame = desktop.getCurrentFrame()
        if frame is not None and _show_in(frame.getController(), ctx):
            return
        _watch_for_a_window(ctx)
    except Exception:
        report("cannot show why the dictionary is missing")


def _show_in(controller, ctx):
    """Shows the notice in the document window of controller: an
    information bar, or where the window has no room for one, a message
    box. False when there is no window."""
    global _shown
    if _shown or controller is None:
        return False
    import uno

    try:
        warning = uno.getConstantByName("com.sun.star.frame.InfobarType.WARNING")
        controller.appendInfobar(INFOBAR, "stavkoll", _notice, warning, (), True)
    except Exception:
        frame = controller.getFrame()
        window = frame.getContainerWindow() if frame is not None else None
        if window is None:
            return False
        toolkit = ctx.ServiceManager.createInstanceWithContext("com.sun.star.awt.Toolkit", ctx)
        box = toolkit.createMessageBox(
            window, uno.Enum("com.sun.star.awt.MessageBoxType", "WARNINGBOX"),
            uno.getConstantByName("com.sun.star.awt.MessageBoxButtons.BUTTONS_OK"), "stavkoll",
            _notice)
        _shown = True  # before the box, which may wait for the user
        print("stavkoll: the user was told in a message box", file=sys.stderr)
        box.execute()
        return True
    _shown = True
    print("stavkoll: the user was told in an information bar", file=sys.stderr)
    return True


_watching = False


def _watch_for_a_window(ctx):
    """Shows the notice in the first document window that opens."""
    global _watching
    if _watching:
        return
    import unohelper
    from com.sun.star.document import XDocumentEventListener

    broadcaster = ctx.getValueByName(
        "/singletons/com.sun.star.frame.theGlobalEventBroadcaster")

    class Watcher(unohelper.Base, XDocumentEventListener):
        def documentEventOccured(self, event):
            try:
                if event.EventName not in ("OnViewCreated", "OnFocus"):
                    return
                controller = getattr(event, "ViewController", None)
                if controller is None:
                    controller = event.Source.getCurrentController()
                if _shown or _show_in(controller, ctx):
                    broadcaster.removeDocumentEventListener(self)
            except Exception:
                report("cannot show why the dictionary is missing")

        def disposing(self, source):
            pass

    broadcaster.addDocumentEventListener(Watcher())
    _watching = True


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


class ServiceInfo:
    """What LibreOffice asks every component of this extension about itself
    (XInitialization, XServiceInfo, XServiceDisplayName), answered from the
    component's IMPLEMENTATION_NAME and SERVICE_NAMES. Listed before
    unohelper.Base among a component's bases."""

    IMPLEMENTATION_NAME = ""
    SERVICE_NAMES = ()

    def initialize(self, arguments):
        pass

    def getImplementationName(self):
        return self.IMPLEMENTATION_NAME

    def supportsService(self, name):
        return name in self.SERVICE_NAMES

    def getSupportedServiceNames(self):
        return self.SERVICE_NAMES

    def getServiceDisplayName(self, locale):
        return "stavkoll"
