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
from com.sun.star.beans import PropertyValue  # noqa: F401  (loads the type system)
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
        port = free_port()
        # A session of its own: soffice is a script whose office process
        # must go with it.
        office = subprocess.Popen(as_user(
            [soffice, "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
             profile, f"--accept=socket,host=127.0.0.1,port={port};urp;"]), env=env,
            start_new_session=True)
        ctx = connect(port, office, time.monotonic() + 120)
        smgr = ctx.ServiceManager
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
            def call(name, word, locale):
                method = interface.getMethod(name)
                return uno.invoke(method, "invoke", (checker, (word, locale, no_properties)))[0]

            @staticmethod
            def isValid(word, locale, _):
                return speller.call("isValid", word, locale)

            @staticmethod
            def spell(word, locale, _):
                return speller.call("spell", word, locale)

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
        try:
            ctx.ServiceManager.createInstanceWithContext(
                "com.sun.star.frame.Desktop", ctx).terminate()
        except Exception:
            pass  # the office goes away while answering
    finally:
        if office is not None:
            try:
                office.wait(timeout=30)
            except subprocess.TimeoutExpired:
                pass
            try:
                os.killpg(office.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            office.wait()
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    print("libreoffice:", "ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
