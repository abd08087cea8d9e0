"""stavkoll and Enchant (Debian's own providers, through pyenchant) adding
words to one list at once, round after round, with either killed at random
moments: every word that either acknowledged is in the list, the list stays
plain text (made so by whichever comes first), and no temporary file is left
beside it. Enchant appends under flock; a checker that renamed a new file
over the list would lose the appends that waited for the lock meanwhile.
Usage: enchant_sharing_test.py STAVKOLL   (run with a Python that has
pyenchant; exits 77 without it)"""
import os
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time

ROUNDS = 36
WORDS = 40  # per writer and round

ENCHANT_WRITER = """
import sys, enchant
d = enchant.Dict("sv_SE")
for word in sys.argv[1:]:
    d.add(word)
    print(word, flush=True)
"""


def letters(n):
    """A number as lower-case letters: words with digits would be no words."""
    out = ""
    while True:
        out = "abcdefghijklmnopqrstuvwxyz"[n % 26] + out
        n //= 26
        if n == 0:
            return out


def enchant_round(env, words, acked):
    proc = subprocess.Popen([sys.executable, "-c", ENCHANT_WRITER] + words, env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def read():
        for line in proc.stdout:
            acked.add(line.strip())
    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    return proc, reader


def stavkoll_round(stavkoll, shared, env, words, acked, errors):
    proc = subprocess.Popen([stavkoll, "-a", "-p", shared], env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def feed():
        try:
            proc.stdout.readline()  # the banner
            for word in words:
                # The answer to the word checked after it tells that the
                # added word was handled, and so saved.
                proc.stdin.write(f"*{word}\nhus\n")
                proc.stdin.flush()
                line = proc.stdout.readline()
                while line not in ("", "\n"):
                    line = proc.stdout.readline()
                if line == "":
                    return  # killed before the answer
                acked.add(word)
            proc.stdin.close()
        except (BrokenPipeError, OSError, ValueError):
            pass  # killed

    def read_errors():
        errors.extend(line for line in proc.stderr if "cannot save" in line)
    feeder = threading.Thread(target=feed, daemon=True)
    feeder.start()
    threading.Thread(target=read_errors, daemon=True).start()
    return proc, feeder


def main():
    stavkoll = sys.argv[1]
    try:
        import enchant  # noqa: F401
    except ImportError:
        print("SKIP: no pyenchant (python3-enchant) for " + sys.executable)
        return 77
    rng = random.Random(25)
    failures = []
    with tempfile.TemporaryDirectory() as work:
        config = os.path.join(work, "enchant")
        os.mkdir(config)
        # Debian's own providers: hunspell first for Swedish, never a stavkoll
        # module installed on this machine.
        with open(os.path.join(config, "enchant.ordering"), "w") as f:
            f.write("sv_SE:hunspell,aspell,nuspell\n")
        env = dict(os.environ, ENCHANT_CONFIG_DIR=config, HOME=work,
                   XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"))
        shared = os.path.join(config, "sv_SE.dic")
        acked_enchant, acked_stavkoll, errors = set(), set(), []
        kills = 0
        for r in range(ROUNDS):
            ewords = [f"enchant{letters(r)}x{letters(i)}" for i in range(WORDS)]
            swords = [f"stavkoll{letters(r)}x{letters(i)}" for i in range(WORDS)]
            eproc, ereader = enchant_round(env, ewords, acked_enchant)
            sproc, sfeeder = stavkoll_round(stavkoll, shared, env, swords, acked_stavkoll, errors)
            victim = r % 3  # 0: Enchant killed, 1: stavkoll killed, 2: both run to the end
            if victim < 2:
                time.sleep(rng.uniform(0.02, 0.4))
                proc = eproc if victim == 0 else sproc
                if proc.poll() is None:
                    proc.send_signal(signal.SIGKILL)
                    kills += 1
            for proc in (eproc, sproc):
                try:
                    proc.wait(timeout=120)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    failures.append("a writer hung")
            ereader.join(timeout=10)
            sfeeder.join(timeout=10)

        with open(shared, "rb") as f:
            contents = f.read()
        on_disk = set(contents.decode("utf-8", "replace").split("\n"))
        for who, acked in (("Enchant", acked_enchant), ("stavkoll", acked_stavkoll)):
            lost = sorted(acked - on_disk)
            print(f"{who}: {len(acked)} words acknowledged, {len(lost)} lost")
            if lost:
                failures.append(f"{who} lost {len(lost)} words: {lost[:5]}")
        print(f"{kills} writers killed in {ROUNDS} rounds")
        if b"\0" in contents:
            failures.append("the list is no longer plain text")
        left = sorted(set(os.listdir(config)) - {"sv_SE.dic", "sv_SE.exc", "enchant.ordering"})
        if left:
            failures.append(f"files left beside the list: {left}")
        if errors:
            failures.append(f"stavkoll failed to save: {errors[:3]}")
        if not acked_enchant or not acked_stavkoll:
            failures.append("one writer added nothing: the test shows nothing")
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
