/*
 * Parses each rule into flags with repeats, then matches words against them by backtracking over
 * the forms found at each position. The constructor also records which rules each rule-flag set
 * may begin, so that Matches can dismiss most rules from the forms at position 0. The search
 * remembers its failed states in a scratch buffer shared by the const calls, so one match must end
 * before another begins on the same object.
 */
#include "compound_rules.h"

#include <algorithm>

namespace stavkoll::compounds {

CompoundRules::CompoundRules(const CompoundLexicon& lexicon) : lexicon_(lexicon) {
  for (const std::string& text : lexicon.Rules()) {
    if (text.size() > kLongestRule) continue;
    Rule rule;
    for (std::size_t i = 0; i < text.size(); ++i) {
      char repeat = '1';
      // "1*-6" becomes 1 with '*', then - and 6 once each; the repeat sign is skipped below.
      if (i + 1 < text.size() && (text[i + 1] == '*' || text[i + 1] == '?')) repeat = text[i + 1];
      rule.elements.push_back({text[i], repeat});
      if (repeat != '1') ++i;
    }
    // Elements with '*' or '?' may be absent, so the flag after them can come first as well:
    // "1*-6" gives "1-".
    for (const Element& e : rule.elements) {
      rule.firstFlags.push_back(e.flag);
      if (e.repeat == '1') break;
    }
    rules_.push_back(std::move(rule));
  }
  for (std::size_t set = 0; set < startedBy_.size(); ++set) {
    const std::string_view flags = lexicon.RuleFlags(static_cast<std::uint8_t>(set));
    for (std::size_t i = 0; i < rules_.size(); ++i) {
      if (rules_[i].firstFlags.find_first_of(flags) != std::string::npos) {
        // Rules from index 63 on share bit 63.
        startedBy_[set] |= std::uint64_t{1} << std::min(i, kMaskedRules);
      }
    }
  }
}

bool CompoundRules::MayStart(const Rule& rule, FormList first) const {
  for (const FoundForm& form : first) {
    if (rule.firstFlags.find_first_of(lexicon_.RuleFlags(form.ruleSet)) != std::string::npos) {
      return true;
    }
  }
  return false;
}

bool CompoundRules::HasFlag(const FoundForm& form, char flag) const {
  return lexicon_.RuleFlags(form.ruleSet).find(flag) != std::string_view::npos;
}

bool CompoundRules::Matches(std::string_view word, const FormsAtPosition& formsAt) const {
  if (rules_.empty() || word.empty()) return false;
  const FormList first = formsAt(0);
  std::uint64_t mayStart = 0;
  for (const FoundForm& form : first) mayStart |= startedBy_[form.ruleSet];
  if (mayStart == 0) return false;
  for (std::size_t i = 0; i < rules_.size(); ++i) {
    const Rule& rule = rules_[i];
    if ((mayStart & (std::uint64_t{1} << std::min(i, kMaskedRules))) == 0) continue;
    if (i >= kMaskedRules && !MayStart(rule, first)) continue;
    // One entry for each position, element and part count (0 to 2). It is reset for each rule,
    // because the index depends on the rule's length.
    failed_.assign((word.size() + 1) * (rule.elements.size() + 1) * 3, false);
    if (From(rule, word, formsAt, 0, 0, 0)) return true;
  }
  return false;
}

// parts: how many parts so far, counted up to 2.
bool CompoundRules::From(const Rule& rule, std::string_view word, const FormsAtPosition& formsAt,
                         std::size_t pos, std::size_t element, std::size_t parts) const {
  if (element == rule.elements.size()) return pos == word.size() && parts >= 2;
  // The part count belongs to the state, since reaching the end with one part fails where two
  // would match. With 3 elements, position 2, element 1 and one part give (2 * 4 + 1) * 3 + 1 =
  // 28.
  const std::size_t index = (pos * (rule.elements.size() + 1) + element) * 3 + parts;
  if (failed_[index]) return false;
  const Element e = rule.elements[element];
  // First tries leaving the optional element out, at the same position.
  bool matched = e.repeat != '1' && From(rule, word, formsAt, pos, element + 1, parts);
  if (!matched && pos < word.size()) {
    const std::size_t more = parts < 2 ? parts + 1 : 2;
    // The list must stay valid while the deeper calls ask for other positions, and its forms must
    // be at least one byte long and end within the word.
    for (const FoundForm& form : formsAt(pos)) {
      if (HasFlag(form, e.flag) &&
          From(rule, word, formsAt, pos + form.length, e.repeat == '*' ? element : element + 1,
               more)) {
        matched = true;
        break;
      }
    }
  }
  if (!matched) failed_[index] = true;
  return matched;
}

}  // namespace stavkoll::compounds
