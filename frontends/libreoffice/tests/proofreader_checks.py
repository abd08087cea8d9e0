"""The extension's proofreader in the running office of headless_test.py:
found as LibreOffice finds grammar checkers (by its service, among the
grammar checkers of sv-SE), then asked for paragraphs as Writer asks."""

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.lang import Locale

IMPLEMENTATION = "org.stavkoll.Proofreader"
PROOFREADER = "com.sun.star.linguistic2.Proofreader"
SETTINGS = "/org.stavkoll.Proofreader/Settings"
SWEDISH = Locale("sv", "SE", "")


def _utf16(text):
    return len(text.encode("utf-16-le")) // 2


def _find(ctx):
    """The instance of the proofreader the service manager lists under the
    grammar-checker service, or None when it is not registered so."""
    services = ctx.ServiceManager.createContentEnumeration(PROOFREADER)
    while services.hasMoreElements():
        factory = services.nextElement()
        if factory.getImplementationName() == IMPLEMENTATION:
            return factory.createInstanceWithContext(ctx)
    return None


def _marks(proofreader, text, locale=SWEDISH, start=0):
    result = proofreader.doProofreading("doc", text, locale, start, _utf16(text), ())
    return result, [(e.nErrorStart, e.nErrorLength, tuple(e.aSuggestions)) for e in result.aErrors]


def _set_show_likely(ctx, value):
    provider = ctx.ServiceManager.createInstanceWithContext(
        "com.sun.star.configuration.ConfigurationProvider", ctx)
    access = provider.createInstanceWithArguments(
        "com.sun.star.configuration.ConfigurationUpdateAccess",
        (PropertyValue(Name="nodepath", Value=SETTINGS),))
    access.replaceByName("ShowLikely", value)
    access.commitChanges()


def check(ctx, lsm, expect, finland_swedish):
    available = lsm.getAvailableServices(PROOFREADER, SWEDISH)
    expect(f"not among the grammar checkers of sv-SE: {available}", IMPLEMENTATION in available)
    configured = lsm.getConfiguredServices(PROOFREADER, SWEDISH)
    expect(f"not the grammar checker of sv-SE: {configured}", IMPLEMENTATION in configured)
    proofreader = _find(ctx)
    if proofreader is None:
        expect(f"no {PROOFREADER} named {IMPLEMENTATION}", False)
        return
    expect("hasLocale(sv-FI) is false", proofreader.hasLocale(Locale("sv", "FI", "")))
    expect("claims to be a spell checker", not proofreader.isSpellChecker())

    text = "Läs käll koden och skol gården."
    both = [(4, 10, ("källkoden",)), (19, 11, ("skolgården",))]
    result, marks = _marks(proofreader, text)
    expect(f"marks of {text!r}: {marks}", marks == both)
    expect("the answer does not cover the paragraph",
           (result.nStartOfSentencePosition, result.nBehindEndOfSentencePosition,
            result.nStartOfNextSentencePosition) == (0, len(text), len(text)))
    first = result.aErrors[0] if result.aErrors else None
    if first is not None:
        expect(f"error type {first.nErrorType}", first.nErrorType == uno.getConstantByName(
            "com.sun.star.text.TextMarkupType.PROOFREADING"))
        expect(f"short comment {first.aShortComment!r}",
               first.aShortComment == "Särskrivning: skrivs ihop")
        expect(f"full comment {first.aFullComment!r}", "källkoden" in first.aFullComment)

    # Offsets in UTF-16 units: the emoji is two of them, one Python character.
    _, marks = _marks(proofreader, "\U0001F600 " + text)
    expect(f"marks after an emoji: {marks}", marks == [(s + 3, n, j) for s, n, j in both])
    # Asked from the second pair on, the first is not marked again.
    _, marks = _marks(proofreader, text, start=15)
    expect(f"marks from position 15: {marks}", marks == both[1:])
    for quiet, locale in (("Läs källkoden och skolgården.", SWEDISH),
                          (text, Locale("en", "US", ""))):
        _, marks = _marks(proofreader, quiet, locale)
        expect(f"marks of {quiet!r} in {locale.Language}: {marks}", marks == [])

    if finland_swedish:
        # The sv-FI speller in between, then sv-SE's again.
        _, marks = _marks(proofreader, text, Locale("sv", "FI", ""))
        expect(f"marks of {text!r} in sv-FI: {marks}", marks == both)
        _, marks = _marks(proofreader, text)
        expect(f"marks of {text!r} in sv-SE after sv-FI: {marks}", marks == both)

    # "Ignore All" on one pair leaves the other; resetting brings it back.
    proofreader.ignoreRule(result.aErrors[0].aRuleIdentifier if first else "", SWEDISH)
    _, marks = _marks(proofreader, text)
    expect(f"marks with källkoden ignored: {marks}", marks == both[1:])
    proofreader.resetIgnoreRules()
    _, marks = _marks(proofreader, text)
    expect(f"marks after resetIgnoreRules: {marks}", marks == both)

    # A pair that may be good Swedish is marked only when the user asks.
    likely = "Ge katten katt mat."
    _, marks = _marks(proofreader, likely)
    expect(f"likely pair marked by default: {marks}", marks == [])
    _set_show_likely(ctx, True)
    _, marks = _marks(proofreader, likely)
    expect(f"likely pair with ShowLikely: {marks}", marks == [(10, 8, ("kattmat",))])
    _set_show_likely(ctx, False)

    # What a document may hold never breaks the proofreader.
    for odd in ("", "x\u0000y käll koden", "a" * 100000, "\U0001F600" * 3, "Łódź skol gården"):
        result, _ = _marks(proofreader, odd)
        expect(f"the answer for {odd[:10]!r} ends at {result.nStartOfNextSentencePosition}",
               result.nStartOfNextSentencePosition == _utf16(odd))


def check_in_writer(ctx, expect):
    """A Writer paragraph marked as Swedish, checked by LibreOffice's own
    proofreading iterator, the path of Writer's context menu: it picks the
    grammar checker of the paragraph's language from the configuration."""
    smgr = ctx.ServiceManager
    desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    document = desktop.loadComponentFromURL(
        "private:factory/swriter", "_blank", 0, (PropertyValue(Name="Hidden", Value=True),))
    try:
        text = "Läs käll koden och skol gården."
        body = document.getText()
        body.setString(text)
        cursor = body.createTextCursor()
        cursor.gotoStart(False)
        cursor.gotoEnd(True)
        cursor.CharLocale = SWEDISH
        paragraphs = document.getFlatParagraphIterator(
            uno.getConstantByName("com.sun.star.text.TextMarkupType.PROOFREADING"), False)
        paragraph = paragraphs.getFirstPara()
        iterator = smgr.createInstanceWithContext(
            "com.sun.star.linguistic2.ProofreadingIterator", ctx)

        def marks():
            result = iterator.checkSentenceAtPosition(
                document, paragraph, paragraph.getText(), SWEDISH, 0, _utf16(text), -1)
            return result, [(e.nErrorStart, e.nErrorLength, tuple(e.aSuggestions))
                            for e in result.aErrors]

        both = [(4, 10, ("källkoden",)), (19, 11, ("skolgården",))]
        result, found = marks()
        expect(f"Writer's marks of {text!r}: {found}", found == both)
        # Ignore All (Ignorera alla) as Writer does it: the rule of the mark,
        # to the proofreader that answered; the spelling dialog's recheck
        # resets every checker's rules through the iterator.
        if found:
            result.xProofreader.ignoreRule(result.aErrors[0].aRuleIdentifier, SWEDISH)
            _, found = marks()
            expect(f"Writer's marks with källkoden ignored: {found}", found == both[1:])
            iterator.resetIgnoreRules()
            _, found = marks()
            expect(f"Writer's marks after resetting the rules: {found}", found == both)
    finally:
        document.close(True)
