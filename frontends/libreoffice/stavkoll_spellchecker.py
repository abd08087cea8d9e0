"""stavkoll as LibreOffice's spell checker for Swedish: a Python-UNO
component over the stavkoll Python package, which the extension carries in
its pythonpath/ folder (the library and the default dictionary with it).

Nothing raised here may reach the office suite: every entry point catches
what goes wrong, writes it to standard error and answers as if the checker
were not there (a word is valid, no alternatives)."""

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


class StavkollSpellChecker(unohelper.Base, XSpellChecker, XLinguServiceEventBroadcaster,
                           XInitialization, XServiceInfo, XServiceDisplayName):
    def __init__(self, ctx, *args):
        self._ctx = ctx

    # XSupportedLocales
    def getLocales(self):
        return tuple(Locale(language, country, "") for language, country in LOCALES)

    def hasLocale(self, locale):
        try:
            return (locale.Language, locale.Country) in LOCALES
        except Exception:
            return False

    # XSpellChecker
    def isValid(self, word, locale, properties):
        try:
            if not self.hasLocale(locale):
                return True
            with office_speller.speller_for(locale.Country) as speller:
                if speller is None or not word:
                    return True
                return speller.check(word)
        except Exception:
            office_speller.report("isValid")
            return True

    def spell(self, word, locale, properties):
        try:
            if self.isValid(word, locale, properties):
                return None
            with office_speller.speller_for(locale.Country) as speller:
                suggestions = speller.suggest(word)[:MAX_ALTERNATIVES] if speller else []
            return Alternatives(word, locale, suggestions)
        except Exception:
            office_speller.report("spell")
            return None

    # XLinguServiceEventBroadcaster: the checker's answers never change on
    # their own, so there is nothing to tell listeners.
    def addLinguServiceEventListener(self, listener):
        return False

    def removeLinguServiceEventListener(self, listener):
        return False

    # XInitialization
    def initialize(self, arguments):
        pass

    # XServiceInfo
    def getImplementationName(self):
        return IMPLEMENTATION_NAME

    def supportsService(self, name):
        return name in SERVICE_NAMES

    def getSupportedServiceNames(self):
        return SERVICE_NAMES

    # XServiceDisplayName
    def getServiceDisplayName(self, locale):
        return "stavkoll"


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(StavkollSpellChecker, IMPLEMENTATION_NAME, SERVICE_NAMES)
