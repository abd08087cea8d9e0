"""Another program holds the lock of a personal list for long (a stopped
editor, "flock -x LIST sleep 60"): the checker's save gives up after a few
seconds with a message naming the file and the lock, keeps the word in
memory, and saves it at the next save once the lock is free. Both locks:
the one on a plain-text list itself (Enchant's and Hunspell's), and the one
on the folder of a list in the library's format.
Usage: held_lock_test.py STAVKOLL STAVKOLL_MKDICT"""
import fcntl
import os
import subprocess
import sys
import tempfile
import threading
import time

# A few waits of the checker's, with room for a loaded machine. A checker
# that waited for the holder would never answer, so the holder lets go
# after BOUND all the same, and the wait shows.
BOUND = 15


def check(condition, what, failures):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def session(stavkoll, personal, env):
    return subprocess.Popen([stavkoll, "-a", "-p", personal], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, text=True)


def add(proc, word):
    """Adds a word (no answer comes for it) and waits until the checker
    has handled it, by the answer to a word checked after it."""
    proc.stdin.write("*" + word + "\n")
    answer(proc, "hus")


def answer(proc, word):
    """Sends a word to check and reads its answer."""
    proc.stdin.write(word + "\n")
    proc.stdin.flush()
    lines = []
    while True:
        line = proc.stdout.readline()
        if line in ("", "\n"):
            return lines
        lines.append(line)


def held(stavkoll, personal, lock_path, kind, env, failures):
    holder = os.open(lock_path, os.O_RDONLY)
    fcntl.flock(holder, fcntl.LOCK_EX)
    proc = session(stavkoll, personal, env)
    proc.stdout.readline()  # the banner
    errors = []
    reader = threading.Thread(target=lambda: errors.extend(proc.stderr), daemon=True)
    reader.start()
    watchdog = threading.Timer(BOUND, lambda: fcntl.flock(holder, fcntl.LOCK_UN))
    watchdog.start()
    start = time.monotonic()
    add(proc, "ordettlåst")
    waited = time.monotonic() - start
    watchdog.cancel()
    check(waited < BOUND, f"{kind}: the save gives up within seconds ({waited:.1f} s)", failures)
    # Released: the next save takes the word kept in memory along.
    os.close(holder)
    add(proc, "ordtvafritt")
    proc.stdin.close()
    status = proc.wait(timeout=BOUND)
    reader.join(timeout=5)
    told = "".join(errors)
    check(personal in told and "flock lock" in told and "kept" in told,
          f"{kind}: the message names the file and the lock: {told.strip()!r}", failures)
    check(status == 0, f"{kind}: the session ends well once the words are saved ({status})",
          failures)
    known = subprocess.run([stavkoll, "-l", "-p", personal], input="ordettlåst ordtvafritt\n",
                           capture_output=True, text=True, env=env, timeout=BOUND)
    check(known.stdout == "", f"{kind}: both words saved: {known.stdout.strip()!r}", failures)


def main():
    stavkoll, mkdict = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"),
                   ENCHANT_CONFIG_DIR=os.path.join(work, "enchant"))
        plain = os.path.join(work, "egen.txt")
        with open(plain, "w", encoding="utf-8") as f:
            f.write("hus\n")
        held(stavkoll, plain, plain, "a plain-text list", env, failures)

        folder = os.path.join(work, "lib")
        os.mkdir(folder)
        own = os.path.join(folder, "egen.dic")
        subprocess.run([mkdict, "--quiet", "--plain", "-", own], input="qwxyz\n", text=True,
                       check=True, capture_output=True)
        held(stavkoll, own, folder, "the library's format", env, failures)
    if failures:
        print(f"{len(failures)} failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
