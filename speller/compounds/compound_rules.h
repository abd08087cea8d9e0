// COMPOUNDRULE: compounds described by the flags of their parts, as a
// pattern of one-character flags with '*' (any number) and '?' (at most
// one). sv_SE uses them for numbers ("1*-6": digits, a hyphen and an
// ending, "60-tals") and for a few first parts before verbs and adjectives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "compound_lexicon.h"

namespace stavkoll::compounds {

// The forms at a position, found once per position by the caller.
using FormsAtPosition = std::function<FormList(std::size_t)>;

class CompoundRules {
 public:
  // Rules longer than kLongestRule characters are left out.
  static constexpr std::size_t kLongestRule = 64;
  explicit CompoundRules(const CompoundLexicon& lexicon);

  // True when word splits into two or more parts that match one of the
  // rules. A rule none of whose possible first flags the forms at the
  // word's start carry is not tried; the work of one that is is bounded by
  // the positions times the rule's length, since a position and place in
  // the rule found to fail is not tried again.
  bool Matches(std::string_view word, const FormsAtPosition& formsAt) const;

 private:
  struct Element {
    char flag;
    char repeat;  // '1', '*' or '?'
  };
  struct Rule {
    std::vector<Element> elements;
    std::string firstFlags;  // the flags a first part may have
  };

  bool From(const Rule& rule, std::string_view word, const FormsAtPosition& formsAt,
            std::size_t pos, std::size_t element, std::size_t parts) const;
  bool HasFlag(const FoundForm& form, char flag) const;
  // Whether a form of first may begin rule: has one of its first flags.
  bool MayStart(const Rule& rule, FormList first) const;

  const CompoundLexicon& lexicon_;
  std::vector<Rule> rules_;
  // For each rule-flag set, the rules that a form with it may begin: bit i
  // for rules_[i], and the last bit for any rule from there on, which is
  // then asked with MayStart. Gathered once: the suggestion engine asks
  // about a thousand words a request, and testing each rule's first flags
  // against each word's first forms took a third of the rules' time.
  static constexpr std::size_t kMaskedRules = 63;
  std::array<std::uint64_t, 256> startedBy_{};
  mutable std::vector<bool> failed_;  // scratch of one match
};

}  // namespace stavkoll::compounds
