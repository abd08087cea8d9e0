"""stavkoll as LibreOffice's grammar checker for Swedish: underlines
compounds written apart (*käll koden* for *källkoden*) and offers the joined
word. The speller layer finds them; this component only turns its findings
into the marks Writer draws.

Each call answers for the whole paragraph from the position asked for:
written-apart pairs do not cross sentences, and the speller layer reads its
text whole, so there is nothing to gain from cutting sentences here.

Pairs that may be good Swedish after all (*katt mat* beside *kattmat*) are
left out unless the user asks for them: Writer has one kind of grammar mark,
and a blue line under good Swedish is a false alarm. The switch is
/org.stavkoll.Proofreader/Settings/ShowLikely in Expert Configuration
(Verktyg > Alternativ > LibreOffice > Avancerat > Öppna expertinställningar).

Nothing raised here may reach the office suite: on any error the paragraph
gets no marks."""

import bisect
import threading

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.lang import Locale, XInitialization, XServiceDisplayName, XServiceInfo
from com.sun.star.linguistic2 import (ProofreadingResult, SingleProofreadingError,
                                      XProofreader)

import office_speller

IMPLEMENTATION_NAME = "org.stavkoll.Proofreader"
SERVICE_NAMES = ("com.sun.star.linguistic2.Proofreader",)
LOCALES = (("sv", "SE"), ("sv", "FI"))
SETTINGS = "/org.stavkoll.Proofreader/Settings"
# One rule per compound, so that Writer's "Ignore All" (Ignorera alla) on
# *käll koden* leaves *skol gården* marked.
RULE_PREFIX = "stavkoll.written-apart/"

# The rules ignored until the office ends, shared by every instance the
# office makes (the spelling dialog and the background check may ask
# different ones).
_ignored = set()
_ignored_lock = threading.Lock()


def _utf16_index(text):
    """A function from an index of ``text`` (a Python string index) to the
    same position counted in UTF-16 code units, as Writer counts: each
    character outside the Basic Multilingual Plane takes two units, so
    every mark after an emoji would otherwise land one unit early."""
    wide = [i for i, c in enumerate(text) if ord(c) > 0xFFFF]
    if not wide:
        return lambda index: index
    return lambda index: index + bisect.bisect_left(wide, index)


def _readable(text):
    """``text`` with the same length, in characters the speller layer takes:
    a NUL becomes a space, and a lone surrogate (which pyuno may hand over
    from a broken document) the replacement character."""
    return "".join("\ufffd" if 0xD800 <= ord(c) <= 0xDFFF else c
                   for c in text.replace("\0", " "))


def _properties(**values):
    return tuple(PropertyValue(Name=name, Value=value) for name, value in values.items())


class StavkollProofreader(office_speller.ServiceInfo, unohelper.Base, XProofreader,
                          XInitialization, XServiceInfo, XServiceDisplayName):
    IMPLEMENTATION_NAME = IMPLEMENTATION_NAME
    SERVICE_NAMES = SERVICE_NAMES

    def __init__(self, ctx, *args):
        self._ctx = ctx
        self._settings = None
        self._settings_failed = False
        self._proofreading = uno.getConstantByName(
            "com.sun.star.text.TextMarkupType.PROOFREADING")

    # XSupportedLocales: only those whose dictionary opens, as for the
    # spell checker.
    def getLocales(self):
        try:
            return tuple(Locale(language, country, "") for language, country in LOCALES
                         if office_speller.available(country))
        except Exception:
            office_speller.report("getLocales")
            return ()

    def hasLocale(self, locale):
        try:
            return ((locale.Language, locale.Country) in LOCALES and
                    office_speller.available(locale.Country))
        except Exception:
            return False

    # XProofreader
    def isSpellChecker(self):
        return False  # the extension's spell checker does the words

    def doProofreading(self, document, text, locale, start, suggested_end, properties):
        result = ProofreadingResult()
        try:
            result.aDocumentIdentifier = document
            result.aText = text
            result.aLocale = locale
            result.xProofreader = self
            result.nStartOfSentencePosition = start
            end = _utf16_index(text)(len(text))
            result.nBehindEndOfSentencePosition = end
            result.nStartOfNextSentencePosition = end
            if self.hasLocale(locale):
                result.aErrors = self._errors(text, start, locale.Country)
        except Exception:
            office_speller.report("doProofreading")
            result.aErrors = ()
        return result

    def ignoreRule(self, rule, locale):
        with _ignored_lock:
            _ignored.add(rule)

    def resetIgnoreRules(self):
        with _ignored_lock:
            _ignored.clear()

    def _errors(self, text, start16, country):
        show_likely = self._show_likely()
        with _ignored_lock:
            ignored = frozenset(_ignored)
        with office_speller.speller_for(country) as speller:
            if speller is None:
                return ()
            hits = list(speller.check_text(_readable(text), split_compounds=True))
        index16 = _utf16_index(text)
        errors = []
        for hit in hits:
            if hit.kind != "written-apart" or (hit.likely and not show_likely):
                continue
            rule = RULE_PREFIX + hit.joined.lower()
            first = index16(hit.start)
            if first < start16 or rule in ignored:
                continue
            errors.append(self._error(first, index16(hit.end) - first, rule, hit))
        return tuple(errors)

    def _error(self, start, length, rule, hit):
        error = SingleProofreadingError()
        error.nErrorStart = start
        error.nErrorLength = length
        error.nErrorType = self._proofreading
        error.aRuleIdentifier = rule
        if hit.likely:
            error.aShortComment = "Kanske särskrivning: skrivs ihop?"
            error.aFullComment = ("Sammansatta ord skrivs ihop på svenska, men här kan det "
                                  f"vara två ord: {hit.joined}?")
        else:
            error.aShortComment = "Särskrivning: skrivs ihop"
            error.aFullComment = f"Sammansatta ord skrivs ihop på svenska: {hit.joined}."
        error.aSuggestions = (hit.joined,)
        error.aProperties = ()
        return error

    def _show_likely(self):
        """The user's ShowLikely setting, False when it cannot be read. The
        access is kept: it follows later changes of the setting."""
        if self._settings_failed:
            return False
        try:
            if self._settings is None:
                provider = self._ctx.ServiceManager.createInstanceWithContext(
                    "com.sun.star.configuration.ConfigurationProvider", self._ctx)
                self._settings = provider.createInstanceWithArguments(
                    "com.sun.star.configuration.ConfigurationAccess",
                    _properties(nodepath=SETTINGS))
            return bool(self._settings.getByName("ShowLikely"))
        except Exception:
            self._settings_failed = True  # said once, not for every paragraph
            office_speller.report("cannot read " + SETTINGS)
            return False


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(StavkollProofreader, IMPLEMENTATION_NAME, SERVICE_NAMES)
