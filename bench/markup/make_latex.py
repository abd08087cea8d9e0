#!/usr/bin/env python3
"""Writes the Swedish book cfi.html as a LaTeX document and, beside it, the
text the document shows, so that a checker's unknown words in the one can be
held against the other: the difference is what reading LaTeX costs it.

The book's own structure becomes LaTeX as an author writes it: headings
\\section and \\subsection with a \\label, emphasis \\emph and \\textbf,
links \\href{...}{text} (the text is shown), lists itemize with \\item, line
breaks \\\\, quotation marks `` and '', the special characters escaped
(\\%, \\&, \\$, \\#, \\_); every heading is followed by a line of inline math
($x_{ij}$), and every tenth paragraph by an equation environment, which
the text leaves out, as a reader does.

    make_latex.py IN.html OUT.tex OUT.txt
"""
import html.parser
import sys

HEADINGS = {"h1": "section", "h2": "section", "h3": "subsection", "h4": "subsubsection"}
SPECIAL = {"%": "\\%", "&": "\\&", "$": "\\$", "#": "\\#", "_": "\\_", "{": "\\{", "}": "\\}",
           "~": "\\textasciitilde{}", "^": "\\textasciicircum{}", "\\": "\\textbackslash{}"}


class Book(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tex = []
        self.text = []
        self.skipping = 0
        self.heading = None
        self.headings = 0
        self.paragraphs = 0
        self.quote_open = True

    def both(self, tex, text):
        self.tex.append(tex)
        self.text.append(text)

    def handle_starttag(self, tag, attrs):
        if tag in ("script", "style", "head"):
            self.skipping += 1
        elif tag in HEADINGS:
            self.heading = tag
            self.both("\n\n\\%s{" % HEADINGS[tag], "\n\n")
        elif tag in ("em", "i"):
            self.both("\\emph{", "")
        elif tag in ("b", "strong"):
            self.both("\\textbf{", "")
        elif tag == "a":
            href = dict(attrs).get("href") or ""
            self.both("\\href{%s}{" % href.replace("%", "\\%").replace("#", "\\#"), "")
        elif tag == "ul":
            self.both("\n\\begin{itemize}\n", "\n")
        elif tag == "li":
            self.both("\n\\item ", "\n")
        elif tag == "br":
            self.both("\\\\\n", "\n")
        elif tag == "p":
            self.paragraphs += 1
            self.both("\n\n", "\n\n")
            if self.paragraphs % 10 == 0:
                self.tex.append("\\begin{equation}\n  E_{kin} = \\frac{mv^2}{2}\n\\end{equation}\n")

    def handle_endtag(self, tag):
        if tag in ("script", "style", "head"):
            self.skipping = max(0, self.skipping - 1)
        elif tag in HEADINGS and self.heading:
            self.headings += 1
            self.heading = None
            self.both("}\\label{sec:avsnitt%d}\n" % self.headings, "\n")
            self.both("Se avsnitt~\\ref{sec:avsnitt%d}, där $x_{ij} = y_{ij}$.\n" % self.headings,
                      "Se avsnitt , där .\n")
        elif tag in ("em", "i", "b", "strong", "a"):
            self.both("}", "")
        elif tag == "ul":
            self.both("\n\\end{itemize}\n", "\n")

    def handle_data(self, data):
        if self.skipping:
            return
        data = data.replace("\u00ad", "")
        tex = []
        for c in data:
            if c == '"':
                tex.append("``" if self.quote_open else "''")
                self.quote_open = not self.quote_open
            else:
                tex.append(SPECIAL.get(c, c))
        self.both("".join(tex), data)


def main():
    source, tex_path, text_path = sys.argv[1:4]
    with open(source, encoding="utf-8", errors="replace") as f:
        book = Book()
        book.feed(f.read())
        book.close()
    with open(tex_path, "w", encoding="utf-8") as f:
        f.write("\\documentclass[a4paper]{article}\n\\usepackage[utf8]{inputenc}\n"
                "\\usepackage[swedish]{babel}\n\\usepackage{hyperref}\n\\begin{document}\n")
        f.write("".join(book.tex))
        f.write("\n\\end{document}\n")
    with open(text_path, "w", encoding="utf-8") as f:
        f.write("".join(book.text))


if __name__ == "__main__":
    main()
