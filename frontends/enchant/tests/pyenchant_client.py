"""pyenchant asks Enchant for Swedish and gets stavkoll: check, suggest and
a personal word. Run with Enchant's module folder overlaid (see
enchant_clients_test.sh)."""
import os
import subprocess
import sys
import time

import enchant

failures = []


def expect(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


swedish = enchant.Dict("sv_SE")
expect("provider", swedish.provider.name, "stavkoll")
expect("language tag sv", enchant.Dict("sv").provider.name, "stavkoll")

for word, known in [("hus", True), ("Hus", True), ("HUS", True), ("hUS", False),
                    ("Stockholm", True), ("stockholm", False), ("TV-soffan", True),
                    ("blåbärssylten", True), ("sjön", True), ("komer", False),
                    ("Łódź", False)]:
    expect(f"check {word}", swedish.check(word), known)

if os.environ.get("STAVKOLL_TEST_COMPOUNDS"):
    for word in ["datanätverk", "Husbåtsägaren"]:
        expect(f"compound {word}", swedish.check(word), True)

expect("suggest komer", swedish.suggest("komer")[:1], ["kommer"])
expect("suggest stockholm", swedish.suggest("stockholm")[:1], ["Stockholm"])

expect("before adding", swedish.check("stavkollregel"), False)
swedish.add("stavkollregel")
expect("added", swedish.check("stavkollregel"), True)
expect("added, capitalised", swedish.check("Stavkollregel"), True)
# Enchant knows the added word; the speller also knows the words it is
# part of.
expect("compound with added", swedish.check("stavkollregel-boken"), True)

swedish.add_to_session("sessionsord")
expect("session word", swedish.check("sessionsord"), True)

# A word another front end adds to the user's list (the command-line
# checker without -p) is known to this running dictionary from its next
# look at the list on, without a restart, and so are its compounds.
if os.environ.get("STAVKOLL"):
    expect("before the checker adds it", swedish.check("grannfrontord"), False)
    subprocess.run([os.environ["STAVKOLL"], "-a"], input="*grannfrontord\n", text=True,
                   capture_output=True, check=True, timeout=60)
    time.sleep(1.2)
    expect("added by the checker", swedish.check("grannfrontord"), True)
    expect("its compound", swedish.check("grannfrontord-listan"), True)

if failures:
    print("\n".join(failures))
    sys.exit(1)
