/*
 * Cuts a client's line down to its one word in a single pass over the decoded characters, copying
 * nothing until the whole line has passed, and turns the outcome into message text separately.
 */
#include "personal_word.h"

#include "windows1252.h"

namespace stavkoll::speller {

using text::DecodeUtf8;
using text::kInvalidUtf8;
namespace {

bool IsBlank(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == '\r' || cp == '\n' || cp == 0xA0 || cp == 0x202F ||
         (cp >= 0x2000 && cp <= 0x200B) || cp == 0x3000 || cp == 0xFEFF;
}

}  // namespace

PersonalWordProblem PersonalWordOf(std::string_view line, std::string& word) {
  word.clear();
  // While first equals line.size(), no word character has been met; both offsets count bytes.
  std::size_t first = line.size();
  std::size_t end = 0;
  bool blankSinceWord = false;
  bool innerBlank = false;
  for (std::size_t pos = 0; pos < line.size();) {
    const std::size_t start = pos;
    const char32_t cp = DecodeUtf8(line, pos);
    if (cp == kInvalidUtf8) return PersonalWordProblem::kNotUtf8;
    if (IsBlank(cp)) {
      // A blank after the word is only noted here and becomes an inner one if another character
      // follows: "två " passes, "två ord" does not.
      blankSinceWord = first < line.size();
      continue;
    }
    if (first == line.size()) first = start;
    // Kept for the end of the loop, so invalid UTF-8 later in the line is reported instead.
    innerBlank = innerBlank || blankSinceWord;
    blankSinceWord = false;
    end = pos;
  }
  if (first == line.size()) return PersonalWordProblem::kEmpty;
  if (innerBlank) return PersonalWordProblem::kInnerBlank;
  word.assign(line.substr(first, end - first));
  return PersonalWordProblem::kNone;
}

const char* DescribePersonalWordProblem(PersonalWordProblem problem) {
  switch (problem) {
    case PersonalWordProblem::kNone:
      return "is a word";
    case PersonalWordProblem::kEmpty:
      return "is empty";
    case PersonalWordProblem::kInnerBlank:
      return "has a blank inside: a personal dictionary holds one word a line";
    case PersonalWordProblem::kNotUtf8:
      return "has bytes that are not UTF-8";
  }
  return "cannot be added";
}

}  // namespace stavkoll::speller
