"""gspell, the spell checker of GTK programs (gedit, ...), through
GObject introspection: its Swedish checker is stavkoll. Run with Enchant's
module folder overlaid (see enchant_clients_test.sh)."""
import os
import sys

import gi

gi.require_version("Gspell", "1")
from gi.repository import Gspell  # noqa: E402

failures = []


def expect(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


codes = [language.get_code() for language in Gspell.Language.get_available()]
expect("sv_SE available", "sv_SE" in codes, True)

checker = Gspell.Checker.new(Gspell.Language.lookup("sv_SE"))
for word, known in [("hus", True), ("HUSET", True), ("blåbärssylten", True),
                    ("TV-soffan", True), ("komer", False), ("vakert", False),
                    ("Łódź", False)]:
    expect(f"check {word}", checker.check_word(word, -1), known)
if os.environ.get("STAVKOLL_TEST_COMPOUNDS"):
    expect("compound", checker.check_word("husbåtsägaren", -1), True)
expect("suggest vakert", checker.get_suggestions("vakert", -1)[:1], ["vackert"])

checker.add_word_to_session("gspellord", -1)
expect("session word", checker.check_word("gspellord", -1), True)

if failures:
    print("\n".join(failures))
    sys.exit(1)
