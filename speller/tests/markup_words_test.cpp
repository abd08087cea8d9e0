// The markup reader with the default dictionary: what a writer of HTML,
// LaTeX and Markdown puts in a text gives no false alarms, and the
// misspellings in its prose are still found, as the words are written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "default_speller_fixture.h"
#include "markup.h"
#include "speller.h"
#include "tokenizer.h"

namespace stavkoll::markup {
namespace {

using Words = std::vector<std::string>;

class MarkupWords : public speller::DefaultSpellerTest {
 protected:
  // The unknown words of text read in format, each as the line has it.
  Words Unknown(Format format, const std::string& text) {
    Words unknown;
    MarkupState state;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      const ProseLine prose = ReadLine(format, state, line);
      for (const speller::Token& token : speller::Tokenizer::Split(prose.text)) {
        if (speller::IsKnown(speller_.CheckToken(token).verdict)) continue;
        const std::size_t from = prose.map.SourceByte(token.byteOffset);
        const std::size_t to = prose.map.SourceEndByte(token.byteOffset + token.text.size());
        unknown.push_back(line.substr(from, to - from));
      }
      start = end + 1;
    }
    return unknown;
  }
};

TEST_F(MarkupWords, ReportOnlyTheMisspellingsOfTheProse) {
  struct Case {
    Format format;
    const char* text;
    Words unknown;
  } const kCases[] = {
      // HTML: entities are letters of the word, not its ends.
      {Format::kHtml, "Det k&auml;nns, k&#228;nns och k&#xe4;nns bra.", {}},
      {Format::kHtml, "Den in&shy;stal&shy;lerar sig och det k&auml;nns komer.", {"komer"}},
      {Format::kHtml, "<p title=\"Det k&auml;nns\" alt='k&ouml;mer'>text</p>", {"k&ouml;mer"}},
      {Format::kHtml, "<script>var komer = tset();</script><style>p { colr: red }</style>", {}},
      {Format::kHtml, "<code>komer</code> <pre>tset</pre> ok", {}},
      {Format::kHtml, "<!-- en komer\ntset -->\n<span\ntitle=\"stavnig\">text</span>", {"stavnig"}},
      // LaTeX: math, verbatim text and names in every form.
      {Format::kTex, "Med \\[ qq \\], $$ rr $$, $ss$ och \\( tt \\) visar vi det.", {}},
      {Format::kTex, "\\begin{equation*} qq \\end{equation*}\n\\begin{align} rr \\end{align}", {}},
      {Format::kTex, "\\begin{displaymath} qq \\end{displaymath} \\begin{math} rr \\end{math}", {}},
      {Format::kTex, "Kör \\verb|git komit| nu.\n\\begin{verbatim}\ntset\n\\end{verbatim}", {}},
      {Format::kTex, "Den in\\-stal\\-lerar sig, bl.\\,a. i k\\\"{o}mer.", {"k\\\"{o}mer"}},
      {Format::kTex, "\\begin{tabular}{ll} ett & två \\end{tabular}", {}},
      // Markdown: front matter, entities, math; a footnote's text is prose.
      {Format::kMarkdown, "---\ntitle: qq\nauthor: rr\n---\nText&nbsp;här.", {}},
      {Format::kMarkdown, "Med $x_{qq}$ och $$\\frac{aa}{bb}$$ visar vi det.", {}},
      {Format::kMarkdown, "Se noten.[^x]\n\n[^x]: Det komer sedan.", {"komer"}},
      {Format::kMarkdown, "Läs [här](https://exempel.se/tset) och `komer`.", {}},
      // A soft hyphen inside a word: read whole, found whole.
      {Format::kPlainText, "kom\u00ADmer och kom\u00ADer", {"kom\u00ADer"}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Unknown(c.format, c.text), c.unknown) << c.text;
  }
}

}  // namespace
}  // namespace stavkoll::markup
