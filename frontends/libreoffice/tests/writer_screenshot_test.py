"""The extension as a user sees it: a Writer window on a virtual screen
(Xvfb), the letter of letter.txt typed in as Swedish with automatic spell
checking on and stavkoll as the only Swedish checker, and the wavy lines
of the screenshot counted. The letter has two misspellings (komer, vakert):
two lines, none under its sentence-final words, abbreviations, words with
digits or compounds. Hunspell's checker, where the office has it for
Swedish, is counted on the same window for comparison. Then, with a
dictionary the office cannot read, the first window has an information bar
saying so.

usage: writer_screenshot_test.py STAVKOLL.OXT
Exits 77 (skipped) without Xvfb, xwd or the office's X11 drawing."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

import uno  # noqa: F401  (before the UNO types)
from com.sun.star.lang import Locale

import headless_test as office_test

HUNSPELL = "org.openoffice.lingu.MySpellSpellChecker"
INFOBAR = "org.stavkoll.missing-dictionary"
WIDTH, HEIGHT = 1280, 1024


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise RuntimeError("no free X display number")


def screenshot(display, path):
    """The screen's pixels as rows of (red, green, blue), read from xwd's
    dump (32 bits a pixel, as Xvfb's 24-bit screen gives)."""
    subprocess.run(["xwd", "-root", "-silent", "-display", display, "-out", path], check=True,
                   timeout=60)
    with open(path, "rb") as f:
        data = f.read()
    h = struct.unpack(">25I", data[:100])
    header, width, height, order, bits, line = h[0], h[4], h[5], h[7], h[11], h[12]
    masks, colours = h[14:17], h[19]
    if bits != 32:
        raise RuntimeError(f"xwd gave {bits} bits a pixel")
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    start = header + colours * 12
    rows = []
    for y in range(height):
        values = struct.unpack(("<" if order == 0 else ">") + f"{width}I",
                               data[start + y * line:start + y * line + width * 4])
        rows.append([tuple((v & m) >> s for m, s in zip(masks, shifts)) for v in values])
    return rows


def page_of(rows):
    """The page on the screen (x, y, width, height): the rows of a long run
    of white, which neither the toolbars nor the grey around the page
    have."""
    runs = []
    for y, row in enumerate(rows):
        best, start = (0, 0), None
        for x, pixel in enumerate(row + [(0, 0, 0)]):
            if pixel == (255, 255, 255):
                start = x if start is None else start
            elif start is not None:
                best = max(best, (x - start, start))
                start = None
        if best[0] >= len(row) // 3:
            runs.append((y, best[1], best[1] + best[0]))
    if not runs:
        raise RuntimeError("no page on the screen")
    x0 = min(r[1] for r in runs)
    return x0, runs[0][0], max(r[2] for r in runs) - x0, runs[-1][0] - runs[0][0] + 1


def wavy_lines(rows):
    """The red wavy lines on the page: groups of touching red pixels far
    wider than high."""
    x0, y0, w, h = page_of(rows)
    red = {(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
           if rows[y][x][0] > 180 and rows[y][x][1] < 90 and rows[y][x][2] < 90}
    lines = []
    while red:
        stack = [red.pop()]
        points = []
        while stack:
            x, y = stack.pop()
            points.append((x, y))
            for dx in (-2, -1, 0, 1, 2):
                for dy in (-2, -1, 0, 1, 2):
                    if (x + dx, y + dy) in red:
                        red.remove((x + dx, y + dy))
                        stack.append((x + dx, y + dy))
        xs = [x for x, _ in points]
        ys = [y for _, y in points]
        if max(xs) - min(xs) >= 10 and max(ys) - min(ys) <= 6:
            lines.append((min(xs), min(ys)))
    return sorted(lines, key=lambda p: (p[1], p[0]))


def check_notice(oxt, work, soffice, display, failures):
    """With a dictionary the office's user cannot read, the first Writer
    window says so in an information bar."""
    unreadable = os.path.join(work, "unreadable.dic")
    with open(unreadable, "w") as f:
        f.write("not for the office's user")
    os.chmod(unreadable, 0)
    profile, env = office_test.private_profile(oxt, os.path.join(work, "notice"),
                                               SAL_USE_VCLPLUGIN="gen", DISPLAY=display,
                                               STAVKOLL_DICTIONARY=unreadable)
    office, ctx = office_test.start_office(soffice, profile, env, headless=False,
                                           stderr=subprocess.DEVNULL)
    try:
        desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        document = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
        controller = document.getCurrentController()
        deadline = time.monotonic() + 30
        while not controller.hasInfobar(INFOBAR) and time.monotonic() < deadline:
            time.sleep(0.5)
        if not controller.hasInfobar(INFOBAR):
            failures.append("no information bar says that the dictionary cannot be opened")
        document.close(True)
    finally:
        office_test.stop_office(office, ctx)


def main():
    if not shutil.which("Xvfb") or not shutil.which("xwd"):
        print("SKIP: needs Xvfb and xwd (Debian: xvfb, x11-apps)")
        return 77
    soffice = os.environ.get("STAVKOLL_SOFFICE", "soffice")
    program = os.path.dirname(os.path.realpath(shutil.which(soffice) or soffice))
    if not os.path.exists(os.path.join(program, "libvclplug_genlo.so")):
        print(f"SKIP: the office in {program} cannot draw on X11 (no libvclplug_genlo.so)")
        return 77
    oxt = os.path.abspath(sys.argv[1])
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "letter.txt"), encoding="utf-8") as f:
        letter = f.read()
    work = tempfile.mkdtemp(prefix="stavkoll-writer-")
    display = free_display()
    screen = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                               "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
    office = ctx = None
    failures = []
    try:
        profile, env = office_test.private_profile(oxt, work, SAL_USE_VCLPLUGIN="gen",
                                                   DISPLAY=display)
        office, ctx = office_test.start_office(soffice, profile, env, headless=False)
        smgr = ctx.ServiceManager
        swedish = Locale("sv", "SE", "")
        lsm = smgr.createInstanceWithContext("com.sun.star.linguistic2.LinguServiceManager", ctx)
        settings = smgr.createInstanceWithContext("com.sun.star.linguistic2.LinguProperties", ctx)
        settings.setPropertyValue("IsSpellAuto", True)
        desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        checkers = [office_test.IMPLEMENTATION]
        if HUNSPELL in lsm.getAvailableServices(office_test.SPELL_CHECKER, swedish):
            checkers.append(HUNSPELL)
        counts = {}
        for checker in checkers:
            lsm.setConfiguredServices(office_test.SPELL_CHECKER, swedish, (checker,))
            document = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
            text = document.getText()
            cursor = text.createTextCursor()
            cursor.setPropertyValue("CharLocale", swedish)
            text.insertString(cursor, letter, False)
            frame = document.getCurrentController().getFrame()
            frame.getContainerWindow().setPosSize(0, 0, WIDTH, HEIGHT, 15)
            # The background check marks the words in its own time: the
            # count is taken once it has held for two looks in a row.
            lines, previous = None, None
            deadline = time.monotonic() + 60
            while time.monotonic() < deadline:
                time.sleep(2)
                lines = wavy_lines(screenshot(display, os.path.join(work, "screen.xwd")))
                if lines == previous and lines:
                    break
                previous = lines
            counts[checker] = len(lines or [])
            document.close(True)
        print("wavy lines under the letter:", ", ".join(f"{c}: {n}" for c, n in counts.items()))
        if counts[office_test.IMPLEMENTATION] != 2:
            failures.append(f"stavkoll marks {counts[office_test.IMPLEMENTATION]} words of the "
                            "letter, not its 2 misspellings")
        office_test.stop_office(office, ctx)
        office = None
        check_notice(oxt, work, soffice, display, failures)
    finally:
        if office is not None:
            office_test.stop_office(office, ctx)
        screen.terminate()
        screen.wait()
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
