/*
 * Checks which parts of a line FilterLine keeps as prose for each kind of document. Prose runs a
 * whole document through it in order and hands the state returned for one line to the next, which
 * is how a code fence or a commit message's cut line can silence the lines after it. The expected
 * text is either written out in full or made by Blanked from the parts that a case names.
 */
#include "markup_filter.h"

#include <gtest/gtest.h>

#include <vector>

namespace stavkoll::lsp {
namespace {

// The prose left of each line of a document: the skipped bytes as blanks.
std::vector<std::string> Prose(DocumentKind kind, const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  MarkupState state;
  for (const std::string& line : lines) {
    std::string prose;
    state = FilterLine(kind, state, line, prose);
    // Both sizes count bytes, so a skipped "ö" must leave two blanks, or everything after it would
    // shift.
    EXPECT_EQ(prose.size(), line.size()) << line;
    // Trailing blanks say nothing; the rest must keep its place.
    prose.erase(prose.find_last_not_of(' ') + 1);
    out.push_back(prose);
  }
  return out;
}

TEST(MarkupFilter, KnowsTheProseLanguages) {
  EXPECT_EQ(KindOfLanguage("markdown"), DocumentKind::kMarkdown);
  EXPECT_EQ(KindOfLanguage("gitcommit"), DocumentKind::kCommitMessage);
  EXPECT_EQ(KindOfLanguage("git-commit"), DocumentKind::kCommitMessage);
  EXPECT_EQ(KindOfLanguage("plaintext"), DocumentKind::kPlainText);
  EXPECT_EQ(KindOfLanguage("cpp"), DocumentKind::kNotChecked);
}

// line with each of skipped replaced by as many blanks.
std::string Blanked(std::string line, const std::vector<std::string>& skipped) {
  for (const std::string& part : skipped) {
    // Finds the first occurrence still left: parts blanked earlier no longer match, so listing a
    // part twice would blank two occurrences.
    const std::size_t at = line.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    // The failed expectation above does not end the function, and replace at npos would throw.
    if (at != std::string::npos) line.replace(at, part.size(), std::string(part.size(), ' '));
  }
  // On a line of blanks only, find_last_not_of gives npos and npos + 1 wraps to 0, so the line
  // becomes "", just as in Prose.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

TEST(MarkupFilter, MarkdownInlineCodeLinksAndTags) {
  struct Case {
    const char* line;
    // Exact substrings of line; empty when the whole line is prose.
    std::vector<std::string> skipped;
  } const kCases[] = {
      {"kör `git komit` nu", {"`git komit`"}},
      {"två ``kod med ` inuti`` här", {"``kod med ` inuti``"}},
      {"ett `ensamt backtick", {}},  // never closed: text
      {"se [sidan](https://exempel.se/x_(y)) nu", {"(https://exempel.se/x_(y))"}},
      {"se [sidan][ref] nu", {"[ref]"}},
      {"![bild](bilder/katt.png)", {"(bilder/katt.png)"}},
      {"<https://exempel.se> och <b>fet</b>", {"<https://exempel.se>", "<b>", "</b>"}},
      {"a < b och c > d", {}},  // not a tag
      {"\\`inte kod\\`", {}},
      {"[ref]: https://exempel.se \"Titel\"", {"[ref]: https://exempel.se \"Titel\""}},
  };
  for (const Case& c : kCases) {
    // Each case is a document of one line with a fresh state, so an unclosed backtick in one
    // cannot affect the next.
    EXPECT_EQ(Prose(DocumentKind::kMarkdown, {c.line})[0], Blanked(c.line, c.skipped)) << c.line;
  }
}

TEST(MarkupFilter, MarkdownCodeBlocks) {
  const std::vector<std::string> doc = {
      "Text före",
      "```cpp",
      "int komer = 0;",
      "``",               // too short to close
      "```",
      "efter",
      "~~~~",
      "```",              // another fence character: still code
      "~~~~~",
      "",
      "    indragen kod",
      "",
      "    mer kod",
      "vanlig text",
      "    fortsättning",  // indented, but continues a paragraph
  };
  // One entry per line of doc. The five tildes close the fence of four, and the indented lines
  // after the blank line are code until "vanlig text" starts a paragraph.
  const std::vector<std::string> expected = {
      "Text före", "", "", "", "", "efter", "", "", "", "", "", "", "", "vanlig text",
      "    fortsättning",
  };
  EXPECT_EQ(Prose(DocumentKind::kMarkdown, doc), expected);
}

TEST(MarkupFilter, CommitMessageSkipsCommentsAndTheDiff) {
  const std::vector<std::string> doc = {
      "Rätta stavningen",
      "# Skriv ett meddelande",
      "Mer text",
      "# ------------------------ >8 ------------------------",
      "diff --git a/x b/x",
      "+komer",
  };
  // "+komer" has no "#" and is still blank, because the cut line two lines above it ends the
  // message.
  const std::vector<std::string> expected = {"Rätta stavningen", "", "Mer text", "", "", ""};
  EXPECT_EQ(Prose(DocumentKind::kCommitMessage, doc), expected);
  // Plain text keeps everything, "#" lines too.
  EXPECT_EQ(Prose(DocumentKind::kPlainText, {"# rubrik `kod`"})[0], "# rubrik `kod`");
}

}  // namespace
}  // namespace stavkoll::lsp
