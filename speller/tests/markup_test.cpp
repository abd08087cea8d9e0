// The markup reader: which words of a line are text, and where each word
// stands in the line as written.
#include "markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tokenizer.h"

namespace stavkoll::markup {
namespace {

// The words of the prose of each line read in turn, one space between them,
// a line break between lines.
std::string Words(Format format, const std::vector<std::string>& lines) {
  MarkupState state;
  std::string out;
  for (const std::string& line : lines) {
    if (&line != &lines.front()) out += '\n';
    const ProseLine prose = ReadLine(format, state, line);
    std::string words;
    for (const speller::Token& token : speller::Tokenizer::Split(prose.text)) {
      if (!words.empty()) words += ' ';
      words += token.text;
    }
    out += words;
  }
  return out;
}

struct Case {
  Format format;
  std::vector<std::string> lines;
  std::string words;
};

void ExpectWords(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& line : c.lines) shown += line + "⏎";
    EXPECT_EQ(Words(c.format, c.lines), c.words) << shown;
  }
}

TEST(Markup, KnowsTheProseLanguages) {
  EXPECT_EQ(FormatOfLanguage("markdown"), Format::kMarkdown);
  EXPECT_EQ(FormatOfLanguage("gitcommit"), Format::kCommitMessage);
  EXPECT_EQ(FormatOfLanguage("git-commit"), Format::kCommitMessage);
  EXPECT_EQ(FormatOfLanguage("plaintext"), Format::kPlainText);
  EXPECT_EQ(FormatOfLanguage("latex"), Format::kTex);
  EXPECT_EQ(FormatOfLanguage("plaintex"), Format::kTex);
  EXPECT_EQ(FormatOfLanguage("html"), Format::kHtml);
  EXPECT_EQ(FormatOfLanguage("xml"), Format::kHtml);
  EXPECT_EQ(FormatOfLanguage("cpp"), std::nullopt);
}

TEST(Markup, HtmlKeepsTextAndTextAttributes) {
  constexpr Format kHtml = Format::kHtml;
  ExpectWords({
      {kHtml, {"<p class=\"rubrik\">Hej &amp; hå</p>"}, "Hej hå"},
      {kHtml, {"<img src='bild.png' alt='En katt'>"}, "En katt"},
      {kHtml, {"<a href=x title = \"Läs mer\">länk</a>"}, "Läs mer länk"},
      {kHtml, {"före <!-- dolt --> efter"}, "före efter"},
      {kHtml, {"a &lt; b & c"}, "a b c"},
      {kHtml, {"om a < b och b > c"}, "om a b och b c"},  // no tag: text
      {kHtml, {"<td width=80 title=Rubrik abbr='Kort text'>"}, ""},
      {kHtml, {"<img alt=\"Bild\"/>efter"}, "Bild efter"},
      // Entities are decoded before words are cut, in text and in values.
      {kHtml, {"k&auml;nns k&#228;nns k&#xE4;nns K&#XC4;NNS"}, "känns känns känns KÄNNS"},
      {kHtml, {"<span title=\"k&auml;nns\">x</span>"}, "känns x"},
      {kHtml, {"in&shy;stal&shy;lerar"}, "installerar"},
      {kHtml, {"&okand; &#0; &#xD800; &#99999999999; ord"}, "ord"},
      {kHtml, {"&nbsp;ord&nbsp;och&nbsp;"}, "ord och"},
      {kHtml, {"&auml utan semikolon"}, "auml utan semikolon"},
      // Elements whose content is no text.
      {kHtml, {"<script>var komer = 1;</script>text"}, "text"},
      {kHtml, {"<STYLE type=\"text/css\">p { color: red }</STYLE>efter"}, "efter"},
      {kHtml, {"kör <code>git komit</code> och <kbd>Ctrl</kbd>"}, "kör och"},
      {kHtml, {"<code/>inte kod"}, "inte kod"},
      {kHtml, {"<codex>text</codex>"}, "text"},
      // A <meta>'s content is text when its name says a reader reads it.
      {kHtml, {"<meta name=\"description\" content=\"En bok\">"}, "En bok"},
      {kHtml, {"<meta name=author content='Ann Berg'>"}, "Ann Berg"},
      {kHtml, {"<meta name=\"viewport\" content=\"width=device-width\">"}, ""},
      {kHtml, {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"}, ""},
  });
}

TEST(Markup, HtmlGoesOnOverLines) {
  constexpr Format kHtml = Format::kHtml;
  ExpectWords({
      {kHtml, {"text <div", "  class=\"x\">inne <!-- en", "kommentar --> ute"},
       "text\ninne\nute"},
      {kHtml, {"<span title=\"Läs", "mer\" class=\"a", "b\">x</span>"}, "Läs\nmer\nx"},
      {kHtml, {"<pre>", "int komer;", "</pre> efter"}, "\n\nefter"},
      {kHtml, {"<script", " type=\"x\">", "komer()", "</script>"}, "\n\n\n"},
  });
}

TEST(Markup, TexSkipsCommandsMathCommentsAndNameArguments) {
  constexpr Format kTex = Format::kTex;
  ExpectWords({
      {kTex, {"\\section{Inledning} text"}, "Inledning text"},
      {kTex, {"\\begin{itemize} \\item punkt \\end{itemize}"}, "punkt"},
      {kTex, {"se \\cite[s.~3]{andersson} och \\ref{fig:1}"}, "se och"},
      {kTex, {"talet $x^2 + y$ och 100\\% % en kommentar"}, "talet och"},
      {kTex, {"\\usepackage[swedish]{babel}"}, ""},
      {kTex, {"\\textcolor{red}{röd} \\foreignlanguage{english}{ord} \\hypersetup{colorlinks}"},
       "röd ord"},
      {kTex, {"\\cite{a,", "b} sedan"}, "\nsedan"},
      // A paragraph ends what was left open in it.
      {kTex, {"kostar $5", "", "nytt stycke"}, "kostar\n\nnytt stycke"},
      // Math in every form, and over lines.
      {kTex, {"a $$x_{qq}$$ b \\(yy\\) c \\[zz\\] d"}, "a b c d"},
      {kTex, {"a \\[ xx", "yy \\] b"}, "a\nb"},
      {kTex, {"\\begin{equation*}", "qq = rr", "\\end{equation*} sedan"}, "\n\nsedan"},
      {kTex, {"\\begin{align}aa &= bb\\end{align} c"}, "c"},
      {kTex, {"\\begin{displaymath} xx \\end{displaymath} \\begin{math}yy\\end{math} d"}, "d"},
      {kTex, {"pris \\$5 och $x$"}, "pris och"},
      // Verbatim text.
      {kTex, {"kör \\verb|git komit| och \\verb*+x y+ nu"}, "kör och nu"},
      {kTex, {"\\begin{verbatim}", "komer % inte kommentar", "\\end{verbatim}", "ute"},
       "\n\n\nute"},
      // Environment arguments are no text.
      {kTex, {"\\begin{tabular}{ll} a & b \\end{tabular}"}, "a b"},
      {kTex, {"\\begin{figure}[htbp] text"}, "text"},
      {kTex, {"\\begin{minipage}[t]{0.5\\textwidth}{\\large Rubrik} text"}, "Rubrik text"},
      {kTex, {"\\begin{center}{\\large Rubrik}"}, "Rubrik"},
      {kTex, {"\\begin{otherlanguage}{english} text"}, "text"},
      // Joins and the letters of accent commands.
      {kTex, {"in\\-stal\\-lerar"}, "installerar"},
      {kTex, {"bl.\\,a. och 10\\,000 och s.\\,k."}, "bl.a och och s.k"},
      {kTex, {"p{\\aa}r \\\"ar k\\\"{a}nns caf\\'e \\AA{}r"}, "pår är känns café År"},
      {kTex, {"\\textbf{fet}stil"}, "fetstil"},
  });
}

TEST(Markup, MarkdownInlineCodeLinksTagsAndMath) {
  constexpr Format kMd = Format::kMarkdown;
  ExpectWords({
      {kMd, {"kör `git komit` nu"}, "kör nu"},
      {kMd, {"två ``kod med ` inuti`` här"}, "två här"},
      {kMd, {"ett `ensamt backtick"}, "ett ensamt backtick"},  // never closed: text
      {kMd, {"se [sidan](https://exempel.se/x_(y)) nu"}, "se sidan nu"},
      {kMd, {"se [sidan][ref] nu"}, "se sidan nu"},
      {kMd, {"![bild](bilder/katt.png)"}, "bild"},
      {kMd, {"<https://exempel.se> och <b>fet</b>"}, "och fet"},
      {kMd, {"a < b och c > d"}, "a b och c d"},  // not a tag
      {kMd, {"\\`inte kod\\`"}, "inte kod"},
      {kMd, {"[ref]: https://exempel.se \"Titel\""}, ""},
      {kMd, {"&nbsp;ord k&auml;nns"}, "ord känns"},
      {kMd, {"talet $x_{qq}$ och $$\\frac{aa}{bb}$$ här"}, "talet och här"},
      {kMd, {"kostar $5 och $10 nu"}, "kostar och nu"},
      {kMd, {"text[^nots] här", "[^nots]: fotnotens text"}, "text här\nfotnotens text"},
      {kMd, {"<span title=\"Läs mer\">x</span> <code>komer</code>"}, "Läs mer x"},
  });
}

TEST(Markup, MarkdownBlocks) {
  constexpr Format kMd = Format::kMarkdown;
  ExpectWords({
      {kMd,
       {"Text före", "```cpp", "int komer = 0;", "``", "```", "efter", "~~~~", "```", "~~~~~",
        "", "    indragen kod", "", "    mer kod", "vanlig text", "    fortsättning"},
       "Text före\n\n\n\n\nefter\n\n\n\n\n\n\n\nvanlig text\nfortsättning"},
      {kMd, {"---", "title: Rubrikk", "tags: [aa, bb]", "---", "Text"}, "\n\n\n\nText"},
      {kMd, {"Text", "---", "inte framsida"}, "Text\n\ninte framsida"},
      {kMd, {"+++", "title = \"qq\"", "---", "+++", "Text"}, "\n\n\n\nText"},
      {kMd, {"$$", "\\frac{aa}{bb}", "$$", "text"}, "\n\n\ntext"},
      {kMd, {"kostar $$5", "", "nytt stycke"}, "kostar\n\nnytt stycke"},
      {kMd, {"före <!-- en", "", "kommentar -->", "efter"}, "före\n\n\nefter"},
      {kMd, {"<span", "title=\"Läs\">x</span>"}, "\nLäs x"},
      // A tag left open ends with its paragraph.
      {kMd, {"om x <y så", "", "nytt stycke"}, "om x\n\nnytt stycke"},
  });
}

TEST(Markup, CommitMessageSkipsCommentsAndTheDiff) {
  ExpectWords({
      {Format::kCommitMessage,
       {"Rätta stavningen", "# Skriv ett meddelande", "Mer text",
        "# ------------------------ >8 ------------------------", "diff --git a/x b/x",
        "+komer"},
       "Rätta stavningen\n\nMer text\n\n\n"},
      // Plain text keeps everything, "#" lines too.
      {Format::kPlainText, {"# rubrik `kod`"}, "rubrik kod"},
  });
}

// Plain text without a soft hyphen is its own prose, byte for byte, and
// every offset maps to itself: also a line with a broken or a non-ASCII
// character first, or none at all.
TEST(Markup, PlainTextIsItsOwnProse) {
  for (const std::string_view line : {"", "Hej då, världen", "Åsa är här", "\xFF ord",
                                      "\xC3 ord", "ord\xC3", "a\tb  c\r"}) {
    MarkupState state;
    const ProseLine prose = ReadLine(Format::kPlainText, state, line);
    EXPECT_EQ(prose.text, line);
    EXPECT_TRUE(prose.map.Identity()) << line;
  }
}

// A soft hyphen inside a word never splits it, whatever the format; at a
// word's end it stays, for the reader of running text to join over lines.
TEST(Markup, SoftHyphenJoinsInEveryFormat) {
  for (Format format : {Format::kPlainText, Format::kTex, Format::kHtml, Format::kMarkdown,
                        Format::kCommitMessage}) {
    MarkupState state;
    EXPECT_EQ(ReadLine(format, state, "kom\u00ADmer").text, "kommer");
    EXPECT_EQ(ReadLine(format, state, "sam\u00AD").text, "sam\u00AD");
    EXPECT_EQ(ReadLine(format, state, "\u00ADord").text, "\u00ADord");
  }
}

// Where each word of the prose stands in the line: its first byte and the
// end of its last, also over entities, joined soft hyphens and accents;
// its column in characters.
TEST(Markup, MapsWordsBackToTheSource) {
  struct MapCase {
    Format format;
    std::string line;
    std::string word;     // as the prose has it
    std::string written;  // as the line has it
  } const kCases[] = {
      {Format::kHtml, "<b>Det k&auml;nns</b> bra", "känns", "k&auml;nns"},
      {Format::kHtml, "<p>fin&shy;ns k&#xE4;</p>", "finns", "fin&shy;ns"},
      {Format::kHtml, "<p>fin&shy;ns k&#xE4;</p>", "kä", "k&#xE4;"},
      {Format::kHtml, "<å title=\"ö\">ä €", "ä", "ä"},
      {Format::kPlainText, "Ett kom\u00ADmer här", "kommer", "kom\u00ADmer"},
      {Format::kPlainText, "Ett kom\u00ADmer här", "här", "här"},
      {Format::kTex, "\\emph{ä} in\\-stal\\-lerar", "installerar", "in\\-stal\\-lerar"},
      {Format::kTex, "\\emph{ä} in\\-stal\\-lerar", "ä", "ä"},
      {Format::kTex, "Det k\\\"{a}nns p{\\aa}", "känns", "k\\\"{a}nns"},
      {Format::kTex, "ser bl.\\,a. ut", "bl.a", "bl.\\,a"},
      {Format::kMarkdown, "`x` &auml;r `y` ord", "ord", "ord"},
  };
  for (const MapCase& c : kCases) {
    SCOPED_TRACE(c.line);
    MarkupState state;
    const ProseLine prose = ReadLine(c.format, state, c.line);
    const std::size_t at = prose.text.find(c.word);
    ASSERT_NE(at, std::string::npos) << prose.text;
    const std::size_t start = prose.map.SourceByte(at);
    const std::size_t end = prose.map.SourceEndByte(at + c.word.size());
    EXPECT_EQ(c.line.substr(start, end - start), c.written);
    // The column: the characters of the line before the word.
    std::size_t proseChars = 0;
    for (std::size_t i = 0; i < at; ++i) {
      proseChars += (static_cast<unsigned char>(prose.text[i]) & 0xC0) != 0x80;
    }
    std::size_t sourceChars = 0;
    for (std::size_t i = 0; i < start; ++i) {
      sourceChars += (static_cast<unsigned char>(c.line[i]) & 0xC0) != 0x80;
    }
    EXPECT_EQ(prose.map.SourceChar(proseChars), sourceChars);
  }
}

// Markup blanked character for character leaves the characters in place,
// so a line without entities or joins maps onto itself.
TEST(Markup, BlanksKeepCharacterColumns) {
  for (Format format : {Format::kHtml, Format::kTex}) {
    MarkupState state;
    const ProseLine prose = ReadLine(format, state, "<å class=\"ö\">\\emph ä €");
    for (std::size_t chars = 0; chars < 12; ++chars) {
      EXPECT_EQ(prose.map.SourceChar(chars), chars);
    }
  }
}

}  // namespace
}  // namespace stavkoll::markup
