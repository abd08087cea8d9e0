"""stavkoll as LibreOffice's spell checker for Swedish: a Python-UNO
component over the stavkoll Python package, which the extension carries in
its pythonpath/ folder (the library and the default dictionary with it).

Writer hands over a word with the punctuation that sticks to it
("torsdag.", "kundtjänst."), and the user's options on words in capitals,
with digits and on capitalisation come in the call's properties or, where
Writer leaves them out, from LibreOffice's linguistic settings; the word
policy of the speller layer answers accordingly.

A dictionary that cannot be opened is said once, in an information bar,
and its locale is then not offered, so that LibreOffice falls back to its
other checker for Swedish. Nothing raised here may reach the office suite:
every entry point catches what goes wrong, writes it to standard error and
answers as if the checker were not there (a word is valid, no
alternatives)."""

import uno
import unohelper
from com.sun.star.lang import Locale, XInitialization, XServiceDisplayName, XServiceInfo
from com.sun.star.linguistic2 import (XLinguServiceEventBroadcaster, XSpellAlternatives,
                                      XSpellChecker)

import office_speller

IMPLEMENTATION_NAME = "org.stavkoll.SpellChecker"
SERVICE_NAMES = ("com.sun.star.linguistic2.SpellChecker",)
LOCALES = (("sv", "SE"), ("sv", "FI"))
# com.sun.star.linguistic2.SpellFailure.SPELLING_ERROR
SPELLING_ERROR = 4
MAX_ALTERNATIVES = 10
# Writer's options, and the speller's keyword for each: words in capitals,
# with digits, and capitalisation checked. LibreOffice's defaults: capitals
# and capitalisation checked, words with digits not.
OPTIONS = {"IsSpellUpperCase": "capitals", "IsSpellWithDigits": "digits",
           "IsSpellCapitalization": "capitalization"}
OPTION_DEFAULTS = {"IsSpellUpperCase": True, "IsSpellWithDigits": False,
                   "IsSpellCapitalization": True}


class Alternatives(unohelper.Base, XSpellAlternatives):
    def __init__(self, word, locale, alternatives):
        self._word = word
        self._locale = locale
        self._alternatives = tuple(alternatives)

    def getWord(self):
        return self._word

    def getLocale(self):
        return self._locale

    def getFailureType(self):
        return SPELLING_ERROR

    def getAlternativesCount(self):
        return len(self._alternatives)

    def getAlternatives(self):
        return self._alternatives


class StavkollSpellChecker(office_speller.ServiceInfo, unohelper.Base, XSpellChecker,
                           XLinguServiceEventBroadcaster, XInitialization, XServiceInfo,
                           XServiceDisplayName):
    IMPLEMENTATION_NAME = IMPLEMENTATION_NAME
    SERVICE_NAMES = SERVICE_NAMES

    def __init__(self, ctx, *args):
        self._ctx = ctx
        self._settings = None
        self._settings_failed = False

    # XSupportedLocales: only those whose dictionary opens.
    def getLocales(self):
        try:
            offered = tuple(Locale(language, country, "") for language, country in LOCALES
                            if office_speller.available(country))
            office_speller.show_notice(self._ctx)
            return offered
        except Exception:
            office_speller.report("getLocales")
            return ()

    def hasLocale(self, locale):
        try:
            if (locale.Language, locale.Country) not in LOCALES:
                return False
            if office_speller.available(locale.Country):
                return True
            office_speller.show_notice(self._ctx)
            return False
        except Exception:
            return False

    # XSpellChecker
    def isValid(self, word, locale, properties):
        try:
            if not self.hasLocale(locale):
                return True
            options = self._options(properties)
            with office_speller.speller_for(locale.Country) as speller:
                if speller is None or not word:
                    return True
                return speller.check(word, punctuation=True, **options)
        except Exception:
            office_speller.report("isValid")
            return True

    def spell(self, word, locale, properties):
        try:
            if self.isValid(word, locale, properties):
                return None
            with office_speller.speller_for(locale.Country) as speller:
                suggestions = (speller.suggest(word, punctuation=True)[:MAX_ALTERNATIVES]
                               if speller else [])
            return Alternatives(word, locale, suggestions)
        except Exception:
            office_speller.report("spell")
            return None

    def _options(self, properties):
        """The check's options: LibreOffice's settings (Tools > Options >
        Language Settings > Writing Aids), overridden by what the call
        passes."""
        values = dict(OPTION_DEFAULTS)
        settings = self._linguistic_settings()
        if settings is not None:
            for name in values:
                try:
                    values[name] = bool(settings.getPropertyValue(name))
                except Exception:
                    pass
        for value in properties or ():
            name = getattr(value, "Name", None)
            if name in values:
                values[name] = bool(value.Value)
        return {keyword: values[name] for name, keyword in OPTIONS.items()}

    def _linguistic_settings(self):
        """LibreOffice's linguistic settings, None when they cannot be had;
        kept, as they follow the user's changes."""
        if self._settings is None and not self._settings_failed:
            try:
                self._settings = self._ctx.ServiceManager.createInstanceWithContext(
                    "com.sun.star.linguistic2.LinguProperties", self._ctx)
            except Exception:
                self._settings_failed = True
                office_speller.report("cannot read the linguistic settings")
        return self._settings

    # XLinguServiceEventBroadcaster: the checker's answers never change on
    # their own, so there is nothing to tell listeners.
    def addLinguServiceEventListener(self, listener):
        return False

    def removeLinguServiceEventListener(self, listener):
        return False


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(StavkollSpellChecker, IMPLEMENTATION_NAME, SERVICE_NAMES)
