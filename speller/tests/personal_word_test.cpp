/*
 * Runs PersonalWordOf over a table of lines: blanks around a word, the no-break space among them,
 * are cut off, while a blank inside, a line without a word or broken UTF-8 gives its problem and
 * an empty word.
 */
#include "personal_word.h"

#include <gtest/gtest.h>

#include <string>

namespace stavkoll::speller {
namespace {

TEST(PersonalWord, TrimsBlanksAndRefusesTwoWords) {
  struct Case {
    std::string_view line;
    PersonalWordProblem problem;
    std::string_view word;
  } const kCases[] = {
      {"komer", PersonalWordProblem::kNone, "komer"},
      {" komer", PersonalWordProblem::kNone, "komer"},
      {"\tkomer \r", PersonalWordProblem::kNone, "komer"},
      {"\u00A0Łódź\u00A0", PersonalWordProblem::kNone, "Łódź"},
      {"två ord", PersonalWordProblem::kInnerBlank, ""},
      {" två\u00A0ord ", PersonalWordProblem::kInnerBlank, ""},
      {"", PersonalWordProblem::kEmpty, ""},
      {"   ", PersonalWordProblem::kEmpty, ""},
      {"k\xFFmer", PersonalWordProblem::kNotUtf8, ""},
  };
  for (const Case& c : kCases) {
    // Filled beforehand, so that the refused lines show the word being emptied and not merely left
    // untouched.
    std::string word = "stale";
    EXPECT_EQ(PersonalWordOf(c.line, word), c.problem) << c.line;
    EXPECT_EQ(word, c.word) << c.line;
  }
}

}  // namespace
}  // namespace stavkoll::speller
