#include "compound_rules.h"

#include <bitset>

namespace stavkoll::compounds {

CompoundRules::CompoundRules(const CompoundLexicon& lexicon) : lexicon_(lexicon) {
  for (const std::string& text : lexicon.Rules()) {
    if (text.size() > kLongestRule) continue;
    Rule rule;
    for (std::size_t i = 0; i < text.size(); ++i) {
      char repeat = '1';
      if (i + 1 < text.size() && (text[i + 1] == '*' || text[i + 1] == '?')) repeat = text[i + 1];
      rule.elements.push_back({text[i], repeat});
      if (repeat != '1') ++i;
    }
    for (const Element& e : rule.elements) {
      rule.firstFlags.push_back(e.flag);
      if (e.repeat == '1') break;
    }
    rules_.push_back(std::move(rule));
  }
}

bool CompoundRules::HasFlag(const FoundForm& form, char flag) const {
  return lexicon_.RuleFlags(form.ruleSet).find(flag) != std::string_view::npos;
}

bool CompoundRules::Matches(std::string_view word, const FormsAtPosition& formsAt) const {
  if (rules_.empty() || word.empty()) return false;
  const FormList first = formsAt(0);
  // The flags of the forms that begin the word, gathered once: the
  // suggestion engine asks about hundreds of words a request, and most
  // begin with no form that has any.
  std::bitset<256> firstFlags;
  for (const FoundForm& form : first) {
    for (const char flag : lexicon_.RuleFlags(form.ruleSet)) {
      firstFlags.set(static_cast<unsigned char>(flag));
    }
  }
  if (firstFlags.none()) return false;
  for (const Rule& rule : rules_) {
    bool mayStart = false;
    for (const char flag : rule.firstFlags) {
      mayStart = mayStart || firstFlags.test(static_cast<unsigned char>(flag));
    }
    if (!mayStart) continue;
    failed_.assign((word.size() + 1) * (rule.elements.size() + 1) * 3, false);
    if (From(rule, word, formsAt, 0, 0, 0)) return true;
  }
  return false;
}

// parts: how many parts so far, counted up to 2.
bool CompoundRules::From(const Rule& rule, std::string_view word, const FormsAtPosition& formsAt,
                         std::size_t pos, std::size_t element, std::size_t parts) const {
  if (element == rule.elements.size()) return pos == word.size() && parts >= 2;
  const std::size_t index = (pos * (rule.elements.size() + 1) + element) * 3 + parts;
  if (failed_[index]) return false;
  const Element e = rule.elements[element];
  bool matched = e.repeat != '1' && From(rule, word, formsAt, pos, element + 1, parts);
  if (!matched && pos < word.size()) {
    const std::size_t more = parts < 2 ? parts + 1 : 2;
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
