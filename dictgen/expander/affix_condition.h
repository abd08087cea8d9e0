// The condition of an affix rule: a string of characters, '.' for any
// character and bracket sets "[ae]" or "[^ae]", matched against the end of a
// stem for a suffix ("[^fglt]å" fits "två" but not "slå") and against its start
// for a prefix. Characters are Unicode characters of UTF-8 text, not bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::expand {

class AffixCondition {
 public:
  // The condition written as in the .aff, already UTF-8; "." is no
  // condition. None when a bracket is not closed or the text is not UTF-8.
  static std::optional<AffixCondition> Parse(std::string_view text);

  // Whether the last (MatchesEnd) or first (MatchesStart) characters of
  // word fit the condition; a word with fewer characters than the condition
  // never fits.
  bool MatchesEnd(std::string_view word) const;
  bool MatchesStart(std::string_view word) const;

 private:
  struct Element {
    bool any = false;      // '.'
    bool negated = false;  // "[^...]"
    std::u32string chars;  // one character, or the set's
    bool Fits(char32_t c) const;
  };
  std::vector<Element> elements_;
};

}  // namespace stavkoll::expand
