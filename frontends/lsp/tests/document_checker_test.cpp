#include "document_checker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace stavkoll::lsp {
namespace {

using speller::Token;
using speller::Verdict;

// Knows a few words and counts how often it is asked.
struct FakeSpeller {
  std::set<std::string, std::less<>> known = {"jag", "kommer", "hem", "nu", "kod"};
  std::size_t asked = 0;
  WordCheck Check() {
    return [this](const Token& token) {
      ++asked;
      return known.contains(token.text) ? Verdict::kKnown : Verdict::kUnknown;
    };
  }
};

std::size_t CountFindings(const Document& doc) {
  std::size_t n = 0;
  for (const Line& line : doc.lines()) n += line.check.findings.size();
  return n;
}

TEST(DocumentChecker, FindsUnknownWordsWithTheirBytes) {
  FakeSpeller fake;
  DocumentChecker checker(WordByWord(fake.Check()));
  Document doc("plaintext", 1, "jag komer hem\nnu vakert");
  ASSERT_TRUE(checker.Update(doc, 100));
  ASSERT_EQ(doc.lines()[0].check.findings.size(), 1u);
  EXPECT_EQ(doc.lines()[0].check.findings[0].byteOffset, 4u);
  EXPECT_EQ(doc.lines()[0].check.findings[0].byteLength, 5u);
  ASSERT_EQ(doc.lines()[1].check.findings.size(), 1u);
  EXPECT_EQ(doc.lines()[1].check.findings[0].byteOffset, 3u);
}

// Each language's markup is read by its rules, and a finding's range is
// where the word stands in the line as written, over the entity or the
// soft hyphen the prose read differently; the word is the one read.
TEST(DocumentChecker, ReadsEachLanguagesMarkupAndMapsWordsBack) {
  struct Case {
    const char* languageId;
    const char* text;
    std::vector<std::string> written;  // each finding's range in its line
    std::vector<std::string> words;    // the words read there
  } const kCases[] = {
      {"html", "<p title=\"k&ouml;mer\">jag <code>xx</code> k&#xF6;mer</p>",
       {"k&ouml;mer", "k&#xF6;mer"}, {"kömer", "kömer"}},
      {"latex", "jag k\\\"omer $xx$ \\verb|yy| kom\\-er", {"k\\\"omer", "kom\\-er"},
       {"kömer", "komer"}},
      {"markdown", "---\nxx: yy\n---\njag `xx` kom&shy;er [nu](zz)", {"kom&shy;er"}, {"komer"}},
      {"plaintext", "jag kom\u00ADer", {"kom\u00ADer"}, {"komer"}},
      {"gitcommit", "jag komer\n# komer", {"komer"}, {"komer"}},
      {"cpp", "komer", {}, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    FakeSpeller fake;
    DocumentChecker checker(WordByWord(fake.Check()));
    Document doc(c.languageId, 1, c.text);
    ASSERT_TRUE(checker.Update(doc, 100));
    std::vector<std::string> written;
    std::vector<std::string> words;
    for (const Line& line : doc.lines()) {
      for (const Finding& finding : line.check.findings) {
        written.push_back(line.text.substr(finding.byteOffset, finding.byteLength));
        words.push_back(WordOf(line, finding));
      }
    }
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(words, c.words);
  }
}

// The cost of an edit in a big document is the lines it touched and the
// line on either side, which read them as context.
TEST(DocumentChecker, ChecksOnlyChangedLinesAgain) {
  FakeSpeller fake;
  DocumentChecker checker(WordByWord(fake.Check()));
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "jag komer hem\n";
  Document doc("plaintext", 1, text);
  std::size_t steps = 0;
  while (!checker.Update(doc, 512)) ++steps;
  EXPECT_GE(steps, 20000u / 512);  // in bounded steps, not at once
  EXPECT_EQ(checker.linesChecked(), 20001u);
  EXPECT_EQ(CountFindings(doc), 20000u);

  ASSERT_EQ(doc.Replace({{10000, 4}, {10000, 9}}, "kommer"), EditResult::kApplied);
  ASSERT_TRUE(checker.Update(doc, 512));
  EXPECT_EQ(checker.linesChecked(), 20004u);
  EXPECT_EQ(CountFindings(doc), 19999u);

  // A pasted block of three lines costs five.
  ASSERT_EQ(doc.Replace({{5, 0}, {5, 0}}, "nu\nnu\n"), EditResult::kApplied);
  ASSERT_TRUE(checker.Update(doc, 512));
  EXPECT_EQ(checker.linesChecked(), 20009u);
}

// A fence changes how the lines below it read, up to where the block ends.
TEST(DocumentChecker, AFenceRechecksTheLinesItEncloses) {
  FakeSpeller fake;
  DocumentChecker checker(WordByWord(fake.Check()));
  Document doc("markdown", 1, "jag\nkomer\nvakert\nhem\nnu");
  ASSERT_TRUE(checker.Update(doc, 100));
  EXPECT_EQ(CountFindings(doc), 2u);
  const std::size_t before = checker.linesChecked();
  ASSERT_EQ(doc.Replace({{1, 0}, {1, 0}}, "```\n"), EditResult::kApplied);
  ASSERT_EQ(doc.Replace({{3, 6}, {3, 6}}, "\n```"), EditResult::kApplied);
  ASSERT_TRUE(checker.Update(doc, 100));
  // The two fences, the two lines between them and a neighbour on either
  // side; the lines further after the block read as before and are left
  // alone.
  EXPECT_EQ(checker.linesChecked() - before, 6u);
  EXPECT_EQ(CountFindings(doc), 0u);
  // Without its closing fence the block runs to the end.
  ASSERT_EQ(doc.Replace({{4, 0}, {5, 0}}, ""), EditResult::kApplied);
  ASSERT_TRUE(checker.Update(doc, 100));
  EXPECT_EQ(checker.linesChecked() - before, 9u);
}

TEST(DocumentChecker, ForgetFindingsRechecksOnlyLinesWithFindingsAndTheirNeighbours) {
  FakeSpeller fake;
  DocumentChecker checker(WordByWord(fake.Check()));
  Document doc("plaintext", 1, "jag komer\nhem\nnu\nnu\nnu\nvakert");
  ASSERT_TRUE(checker.Update(doc, 100));
  fake.known.insert("komer");
  DocumentChecker::ForgetFindings(doc);
  const std::size_t before = checker.linesChecked();
  ASSERT_TRUE(checker.Update(doc, 100));
  EXPECT_EQ(checker.linesChecked() - before, 4u);
  EXPECT_EQ(CountFindings(doc), 1u);
}

TEST(DocumentChecker, FindingsOfAStaleLineAreFresh) {
  FakeSpeller fake;
  DocumentChecker checker(WordByWord(fake.Check()));
  Document doc("plaintext", 1, "jag kommer");
  ASSERT_TRUE(checker.Update(doc, 100));
  ASSERT_EQ(doc.Replace({{0, 4}, {0, 10}}, "komer"), EditResult::kApplied);
  const std::vector<Finding> findings = checker.FindingsOf(doc, 0);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].byteOffset, 4u);
  EXPECT_TRUE(checker.FindingsOf(doc, 5).empty());
}

}  // namespace
}  // namespace stavkoll::lsp
