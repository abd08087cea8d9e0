"""The extension in a real, headless LibreOffice: installed with unopkg into a
private profile, chosen as the spell checker of sv-SE through the
LinguServiceManager, then asked as Writer asks; its proofreader too
(proofreader_checks.py). Installs nothing outside its temporary folder.

usage: headless_test.py STAVKOLL.OXT"""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import zipfile

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.lang import Locale

import proofreader_checks

IMPLEMENTATION = "org.stavkoll.SpellChecker"
SPELL_CHECKER = "com.sun.star.linguistic2.SpellChecker"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def connect(port, office, deadline):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    url = f"uno:socket,host=127.0.0.1,port={port};urp;StarOffice.ComponentContext"
    while True:
        try:
            return resolver.resolve(url)
        except NoConnectException:
            if office.poll() is not None or time.monotonic() > deadline:
                raise
            time.sleep(0.5)


# LibreOffice will not install an extension into a profile as root; the test
# then runs the office as the unprivileged user "nobody", in a folder of its own.
NOBODY = 65534


def as_user(command):
    if os.geteuid() != 0:
        return command
    return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", *command]


def private_profile(oxt, work, **env_changes):
    """Adds the extension to a new profile in work (a folder of its own,
    handed to the office's user); gives the profile's option and the
    office's environment."""
    home = os.path.join(work, "office")
    os.makedirs(home)
    own = os.path.join(home, "stavkoll.oxt")
    shutil.copy(oxt, own)
    if os.geteuid() == 0:
        os.chmod(work, 0o755)
        os.chown(home, NOBODY, NOBODY)
        os.chmod(own, 0o644)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), SAL_USE_VCLPLUGIN="svp")
    env.pop("STAVKOLL_DICTIONARY", None)  # the extension carries its own
    env.update(env_changes)
    profile = f"-env:UserInstallation=file://{home}/profile"
    subprocess.run(as_user([os.environ.get("STAVKOLL_UNOPKG", "unopkg"), "add",
                            "--suppress-license", profile, own]),
                   env=env, check=True, timeout=180, capture_output=True)
    return profile, env


def start_office(soffice, profile, env, headless=True, **popen):
    """A headless office of the profile, and the context of a connection to it."""
    port = free_port()
    # A session of its own: soffice is a script whose office process must
    # go with it.
    shown = ["--headless", "--invisible"] if headless else []
    office = subprocess.Popen(as_user(
        [soffice, *shown, "--norestore", "--nologo", "--nodefault",
         profile, f"--accept=socket,host=127.0.0.1,port={port};urp;"]), env=env,
        start_new_session=True, **popen)
    try:
        return office, connect(port, office, time.monotonic() + 120)
    except Exception:
        stop_office(office, None)
        raise


def stop_office(office, ctx):
    if ctx is not None:
        try:
            ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop",
                                                         ctx).terminate()
        except Exception:
            pass  # the office goes away while answering
    try:
        office.wait(timeout=30)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(office.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    office.wait()


def writer_words(ctx, text, locale):
    """The words of text as Writer hands them to the spell checker: the
    dictionary words of its break iterator, each with the period behind it
    when one follows."""
    breaks = ctx.ServiceManager.createInstanceWithContext("com.sun.star.i18n.BreakIterator", ctx)
    dictionary_word = uno.getConstantByName("com.sun.star.i18n.WordType.DICTIONARY_WORD")
    bound = breaks.getWordBoundary(text, 0, locale, dictionary_word, True)
    while bound.startPos < len(text):
        if bound.endPos > bound.startPos:
            word = text[bound.startPos:bound.endPos]
            if any(c.isalpha() for c in word):
                yield word + ("." if text[bound.endPos:bound.endPos + 1] == "." else "")
        following = breaks.nextWord(text, bound.startPos, locale, dictionary_word)
        if following.startPos <= bound.startPos:
            break
        bound = following


def check_missing_dictionary(soffice, profile, env, work, expect):
    """With a dictionary the office's user cannot read, the checker offers
    no locale (so that LibreOffice falls back to its other checker), accepts
    nothing on its own, and says why once: on standard error, and in an
    information bar of the first document window."""
    unreadable = os.path.join(work, "unreadable.dic")
    with open(unreadable, "w") as f:
        f.write("not for the office's user")
    os.chmod(unreadable, 0)
    log_path = os.path.join(work, "office-stderr.txt")
    with open(log_path, "w") as log:
        office, ctx = start_office(soffice, profile, dict(env, STAVKOLL_DICTIONARY=unreadable),
                                   stderr=log)
    try:
        checker = ctx.ServiceManager.createInstanceWithContext(IMPLEMENTATION, ctx)
        swedish = Locale("sv", "SE", "")
        expect(f"locales offered without a dictionary: {checker.getLocales()}",
               tuple(checker.getLocales()) == ())
        expect("hasLocale(sv-SE) without a dictionary", not checker.hasLocale(swedish))
        desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        document = desktop.loadComponentFromURL(
            "private:factory/swriter", "_blank", 0, (PropertyValue(Name="Hidden", Value=True),))
        # A hidden window has no room for an information bar; the message
        # box that stands in for it returns at once in a headless office.
        document.close(True)
        document = desktop.loadComponentFromURL(
            "private:factory/swriter", "_blank", 0, (PropertyValue(Name="Hidden", Value=True),))
        document.close(True)
    finally:
        stop_office(office, ctx)
    with open(log_path, errors="replace") as log:
        said = log.read()
    count = said.count("cannot open the Swedish dictionary of sv-SE")
    expect(f"the missing dictionary is said {count} times on standard error, not once",
           count == 1)
    told = said.count("stavkoll: the user was told in ")
    expect(f"the user was told {told} times, not once, at the first document window", told == 1)
    expect("showing the notice failed", "cannot show why" not in said)


def main():
    oxt = os.path.abspath(sys.argv[1])
    with zipfile.ZipFile(oxt) as z:
        carries_compound_data = "pythonpath/stavkoll/data/sv_SE.compounds" in z.namelist()
        carries_finland_swedish = "pythonpath/stavkoll/data/sv_FI.dic" in z.namelist()
    soffice = os.environ.get("STAVKOLL_SOFFICE", "soffice")
    unopkg = os.environ.get("STAVKOLL_UNOPKG", "unopkg")
    work = tempfile.mkdtemp(prefix="stavkoll-lo-")
    if os.geteuid() == 0:
        os.chown(work, NOBODY, NOBODY)
        shutil.copy(oxt, os.path.join(work, "stavkoll.oxt"))
        oxt = os.path.join(work, "stavkoll.oxt")
        os.chmod(oxt, 0o644)
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_CACHE_HOME=os.path.join(work, "cache"), SAL_USE_VCLPLUGIN="svp")
    env.pop("STAVKOLL_DICTIONARY", None)  # the extension carries its own
    profile = f"-env:UserInstallation=file://{work}/profile"
    office = None
    failures = []
    try:
        subprocess.run(as_user([unopkg, "add", "--suppress-license", profile, oxt]), env=env, check=True,
                       timeout=180)
        listed = subprocess.run(as_user([unopkg, "list", profile]), env=env, capture_output=True,
                                text=True, timeout=120).stdout
        if "org.stavkoll.spellchecker" not in listed:
            failures.append("unopkg list does not show the extension")
        office, ctx = start_office(soffice, profile, env)
        smgr = ctx.ServiceManager
        # What the Extension Manager shows of it.
        manager = ctx.getValueByName("/singletons/com.sun.star.deployment.ExtensionManager")
        package = next((p for p in manager.getDeployedExtensions("user", None, None)
                        if p.getIdentifier().Value == "org.stavkoll.spellchecker"), None)
        if package is None:
            failures.append("the Extension Manager does not list the extension")
        else:
            shown = {"name": package.getDisplayName(), "publisher": package.getPublisherInfo().First,
                     "description": package.getDescription(), "licence": package.getLicenseText(),
                     "icon": package.getIcon(False)}
            for what in [what for what, value in shown.items() if not value]:
                failures.append(f"the Extension Manager shows no {what}")
        lsm = smgr.createInstanceWithContext("com.sun.star.linguistic2.LinguServiceManager", ctx)
        swedish = Locale("sv", "SE", "")
        available = lsm.getAvailableServices(SPELL_CHECKER, swedish)
        if IMPLEMENTATION not in available:
            failures.append(f"not among the spell checkers of sv-SE: {available}")
        lsm.setConfiguredServices(SPELL_CHECKER, swedish, (IMPLEMENTATION,))
        configured = lsm.getConfiguredServices(SPELL_CHECKER, swedish)
        if tuple(configured) != (IMPLEMENTATION,):
            failures.append(f"configured for sv-SE: {configured}")
        checker = lsm.getSpellChecker()
        # The dispatcher also has the older XSpellChecker1, whose isValid and
        # spell take a language number; pyuno would pick those by name. The
        # methods of XSpellChecker are called through reflection instead,
        # with the empty sequence of properties Writer passes.
        reflection = uno.getComponentContext().ServiceManager.createInstance(
            "com.sun.star.reflection.CoreReflection")
        interface = reflection.forName("com.sun.star.linguistic2.XSpellChecker")
        no_properties = uno.Any("[]com.sun.star.beans.PropertyValue", ())

        class speller:  # noqa: N801  the checker as Writer calls it
            @staticmethod
            def call(name, word, locale, properties=None):
                method = interface.getMethod(name)
                passed = no_properties if not properties else uno.Any(
                    "[]com.sun.star.beans.PropertyValue",
                    tuple(PropertyValue(Name=k, Value=v) for k, v in properties.items()))
                return uno.invoke(method, "invoke", (checker, (word, locale, passed)))[0]

            @staticmethod
            def isValid(word, locale, properties):
                return speller.call("isValid", word, locale, properties)

            @staticmethod
            def spell(word, locale, properties):
                return speller.call("spell", word, locale, properties)

        def expect(what, ok):
            if not ok:
                failures.append(what)

        expect("komer is valid", not speller.isValid("komer", swedish, ()))
        alternatives = speller.spell("komer", swedish, ())
        first = alternatives.getAlternatives()[0] if alternatives else None
        expect(f"spell('komer') offers {first!r} first, not 'kommer'", first == "kommer")
        words = ["kommer", "Stockholm", "Huset"]
        if carries_compound_data:
            words.append("datanätverk")  # a compound the dictionary does not list
        for word in words:
            expect(f"{word} is not valid", speller.isValid(word, swedish, ()))
        expect("spell('kommer') gives alternatives", speller.spell("kommer", swedish, ()) is None)
        # Writer hands over the sentence's period with the word; the
        # spelling dialog proposes no change for a right word.
        for word in ("torsdag.", "kundtjänst.", "osv.", "t.ex.", "bl.a.", "Huset.", "e-post."):
            expect(f"{word} is not valid", speller.isValid(word, swedish, ()))
            expect(f"spell({word!r}) proposes a change", speller.spell(word, swedish, ()) is None)
        expect("komer. is valid", not speller.isValid("komer.", swedish, ()))
        alternatives = speller.spell("komer.", swedish, ())
        first = alternatives.getAlternatives()[0] if alternatives else None
        expect(f"spell('komer.') offers {first!r} first, not 'kommer.'", first == "kommer.")
        # A letter with its sentences, abbreviations, digits, compounds and
        # two misspellings, cut as Writer cuts it: those two are marked, as
        # Hunspell's checker marks them, and nothing else.
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "letter.txt"),
                  encoding="utf-8") as f:
            letter = f.read()
        marked = [w for w in writer_words(ctx, letter, swedish)
                  if not speller.isValid(w, swedish, ())]
        expect(f"the letter's marked words: {marked}", marked == ["komer", "vakert"])
        # Writer's options, as the call passes them: words with digits are
        # not checked by default, words in capitals and capitalisation are.
        # The office keeps the words found right, whatever the options were,
        # so each word is asked first where it is wrong, and none that an
        # earlier check found right.
        option_cases = [
            ("XYZ807-dator", {"IsSpellWithDigits": True}, False),
            ("XYZ807-dator", {}, True),
            ("TEST123", {}, True),
            ("covid-19", {}, True),
            ("KOMER", {}, False),
            ("KOMER", {"IsSpellUpperCase": False}, True),
            ("stockholm", {}, False),
            ("stockholm", {"IsSpellCapitalization": False}, True),
        ]
        for word, properties, valid in option_cases:
            expect(f"isValid({word!r}, {properties}) is not {valid}",
                   speller.isValid(word, swedish, properties) is valid)
        # Where the call leaves them out, LibreOffice's own settings.
        settings = smgr.createInstanceWithContext("com.sun.star.linguistic2.LinguProperties", ctx)
        settings.setPropertyValue("IsSpellUpperCase", False)
        expect("KOMER is not valid with upper-case words unchecked",
               speller.isValid("KOMER", swedish, ()))
        settings.setPropertyValue("IsSpellUpperCase", True)
        expect("KOMER is valid with upper-case words checked again",
               not speller.isValid("KOMER", swedish, ()))
        # sv-FI with the Finland-Swedish list, sv-SE without it, in turn.
        if carries_finland_swedish:
            finland = Locale("sv", "FI", "")
            if IMPLEMENTATION not in lsm.getAvailableServices(SPELL_CHECKER, finland):
                failures.append("not among the spell checkers of sv-FI")
            lsm.setConfiguredServices(SPELL_CHECKER, finland, (IMPLEMENTATION,))
            for word in ("Esbo", "Ekenäs", "Alko", "kommer"):
                expect(f"{word} is not valid in sv-FI", speller.isValid(word, finland, ()))
            expect("komer is valid in sv-FI", not speller.isValid("komer", finland, ()))
            expect("Esbo is valid in sv-SE", not speller.isValid("Esbo", swedish, ()))
            expect("Esbo is not valid in sv-FI again", speller.isValid("Esbo", finland, ()))
        # What a document may hold never breaks the checker.
        for odd in ("Łódź", "a" * 100000, "x\u0000y", "\U0001F600"):
            speller.isValid(odd, swedish, ())
            speller.spell(odd, swedish, ())
        proofreader_checks.check(ctx, lsm, expect, carries_finland_swedish)
        proofreader_checks.check_in_writer(ctx, expect)
        stop_office(office, ctx)
        office = None
        check_missing_dictionary(soffice, profile, env, work, expect)
    finally:
        if office is not None:
            stop_office(office, None)
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    print("libreoffice:", "ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
