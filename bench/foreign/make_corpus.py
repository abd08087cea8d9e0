#!/usr/bin/env python3
"""Writes the text of Debian's Swedish documentation as plain UTF-8 lines:
LibreOffice's help (libreoffice-help-sv), GIMP's help (gimp-help-sv) and
the Swedish manual pages (manpages-sv and the pages of other packages),
each in the form a reader sees. HTML loses its tags, scripts and styles;
manual pages are formatted by man at 80 columns, which breaks words at line
ends with hyphens as a printed page does. Usage: make_corpus.py OUT"""
import glob
import gzip
import html.parser
import os
import subprocess
import sys

SOURCES = [
    "/usr/share/libreoffice/help/sv/**/*.html",
    "/usr/share/libreoffice/help/sv/**/*.xhp",
    "/usr/share/gimp/2.0/help/sv/**/*.html",
]
MAN = "/usr/share/man/sv"


class TextOf(html.parser.HTMLParser):
    """The text of an HTML page, a line for each block."""
    BLOCKS = {"p", "div", "br", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "dt", "dd",
              "title", "td", "th", "table", "ul", "ol"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.skip = 0

    def handle_starttag(self, tag, attrs):
        if tag in ("script", "style"):
            self.skip += 1
        elif tag in self.BLOCKS:
            self.parts.append("\n")

    def handle_endtag(self, tag):
        if tag in ("script", "style") and self.skip:
            self.skip -= 1
        elif tag in self.BLOCKS:
            self.parts.append("\n")

    def handle_data(self, data):
        if not self.skip:
            self.parts.append(data.replace("\n", " "))


def html_lines(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        parser = TextOf()
        parser.feed(f.read())
    for line in "".join(parser.parts).split("\n"):
        line = " ".join(line.split())
        if line:
            yield line


def man_lines(path):
    env = dict(os.environ, MANWIDTH="80", LANG="sv_SE.UTF-8", LC_ALL="C.UTF-8", MAN_KEEP_FORMATTING="")
    out = subprocess.run(["man", "-E", "UTF-8", "-l", path], capture_output=True, env=env, check=False)
    text = subprocess.run(["col", "-bx"], input=out.stdout, capture_output=True, check=False).stdout
    for line in text.decode("utf-8", errors="replace").split("\n"):
        yield line.rstrip()


def main():
    files = 0
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        for pattern in SOURCES:
            for path in sorted(glob.glob(pattern, recursive=True)):
                files += 1
                for line in html_lines(path):
                    out.write(line + "\n")
                out.write("\n")
        for path in sorted(glob.glob(MAN + "/**/*.*", recursive=True)):
            if os.path.isfile(path):
                files += 1
                for line in man_lines(path):
                    out.write(line + "\n")
                out.write("\n")
    print(f"{files} files", file=sys.stderr)


if __name__ == "__main__":
    main()
