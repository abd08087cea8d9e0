/*
 * Checks that MarkupFilter blanks markup and leaves the text where it was. One test counts
 * characters; the others pass the output through Words, which removes the blanks, and so compare
 * only the words that survive. A filter carries state between lines, so each table case gets a
 * fresh one, while the checks that span lines feed a single filter in order.
 */
#include "markup_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace stavkoll::cli {
namespace {

// The filter's output without its blanks, words separated by one space.
std::string Words(const std::string& text) {
  std::string out;
  bool blank = true;
  for (char c : text) {
    if (c == ' ') {
      blank = true;
      continue;
    }
    // The separator is written only when a new word begins, so blanks at either end leave nothing:
    // "  Hej   hå " gives "Hej hå".
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

TEST(MarkupFilter, KeepsCharacterOffsets) {
  for (Markup markup : {Markup::kHtml, Markup::kTex}) {
    MarkupFilter filter(markup);
    // Mixes HTML and TeX markup so that the same line serves both filters.
    const std::string line = "<å class=\"ö\">\\emph{ä} €";
    const std::string out = filter.Apply(line);
    // One character of output for each character of input: "å", "ö", "ä"
    // and "€" are several bytes.
    std::size_t chars = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts
    // characters: "å" is C3 A5 and counts once.
    for (unsigned char c : line) chars += (c & 0xC0) != 0x80;
    std::size_t outChars = 0;
    for (unsigned char c : out) outChars += (c & 0xC0) != 0x80;
    EXPECT_EQ(outChars, chars) << out;
  }
}

TEST(MarkupFilter, HtmlKeepsTextAndTextAttributes) {
  struct Case {
    const char* line;
    const char* words;
  } const kCases[] = {
      {"<p class=\"rubrik\">Hej &amp; hå</p>", "Hej hå"},
      {"<img src='bild.png' alt='En katt'>", "En katt"},
      {"<a href=x title = \"Läs mer\">länk</a>", "Läs mer länk"},
      {"före <!-- dolt --> efter", "före efter"},
      {"a &lt; b & c", "a b & c"},
      {"om a < b och b > c", "om a < b och b > c"},  // no tag: text
      {"<td width=80 title=Rubrik abbr='Kort text'>", ""},
      {"<img alt=\"Bild\"/>efter", "Bild efter"},
  };
  for (const Case& c : kCases) {
    MarkupFilter filter(Markup::kHtml);
    EXPECT_EQ(Words(filter.Apply(c.line)), c.words) << c.line;
  }
}

TEST(MarkupFilter, HtmlTagsAndCommentsGoOnOverLines) {
  MarkupFilter filter(Markup::kHtml);
  // The tag has no ">" yet, so the attribute on the next line is still markup. That line in turn
  // leaves a comment open for the third.
  EXPECT_EQ(Words(filter.Apply("text <div")), "text");
  EXPECT_EQ(Words(filter.Apply("  class=\"x\">inne <!-- en")), "inne");
  EXPECT_EQ(Words(filter.Apply("kommentar --> ute")), "ute");
}

TEST(MarkupFilter, TexSkipsCommandsMathCommentsAndNameArguments) {
  struct Case {
    const char* line;
    const char* words;
  } const kCases[] = {
      {"\\section{Inledning} text", "Inledning text"},
      {"\\begin{itemize} \\item punkt \\end{itemize}", "punkt"},
      {"se \\cite[s.~3]{andersson} och \\ref{fig:1}", "se och"},
      {"talet $x^2 + y$ och 100\\% % en kommentar", "talet och 100"},
      {"\\usepackage[swedish]{babel}", ""},
  };
  for (const Case& c : kCases) {
    MarkupFilter filter(Markup::kTex);
    EXPECT_EQ(Words(filter.Apply(c.line)), c.words) << c.line;
  }
  MarkupFilter filter(Markup::kTex);
  // The brace is still open when the line ends, so "b}" on the next line is blanked and text
  // resumes after it.
  EXPECT_EQ(Words(filter.Apply("\\cite{a,")), "");
  EXPECT_EQ(Words(filter.Apply("b} sedan")), "sedan");
}

}  // namespace
}  // namespace stavkoll::cli
