#!/usr/bin/env python3
"""Writes the text of an HTML file as a reader sees it: tags, comments,
script and style left out, entities decoded, soft hyphens removed, one line
of text for each line of the file. The checkers read it as plain text, which
gives each of them the unknown words of the text without its markup.

    decode_html.py IN.html OUT.txt
"""
import html.parser
import sys


class Text(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.skipping = 0

    def handle_starttag(self, tag, attrs):
        if tag in ("script", "style", "code", "pre", "kbd", "samp"):
            self.skipping += 1
        self.parts.append(" ")

    def handle_endtag(self, tag):
        if tag in ("script", "style", "code", "pre", "kbd", "samp") and self.skipping:
            self.skipping -= 1
        self.parts.append(" ")

    def handle_data(self, data):
        if self.skipping:
            self.parts.append("\n" * data.count("\n"))
        else:
            self.parts.append(data)


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8", errors="replace") as f:
        parser = Text()
        parser.feed(f.read())
        parser.close()
    text = "".join(parser.parts).replace("\u00ad", "")
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
