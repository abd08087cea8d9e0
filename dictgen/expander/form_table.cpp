#include "form_table.h"

#include <algorithm>

namespace stavkoll::expand {

void FormTable::Add(const Form& form, Forbidden forbidden) {
  if (forbidden == Forbidden::kYes) {
    // Hunspell refuses a forbidden stem itself before it looks at any flag,
    // and its inflected forms where they would stand alone.
    const bool word = form.bare || (form.roles & kStandalone) != 0;
    if (form.roles == 0 && !word) return;
    added_.push_back({std::string(form.text), 0, form.roles, false, word, 0});
    return;
  }
  if (form.roles == 0 && form.ruleFlags == 0) return;
  added_.push_back(
      {std::string(form.text), form.roles, 0, form.forceUpper, false, form.ruleFlags});
}

void FormTable::Finish() {
  std::sort(added_.begin(), added_.end(),
            [](const Added& a, const Added& b) { return a.text < b.text; });
  forms_.clear();
  for (std::size_t i = 0; i < added_.size();) {
    FormFacts facts;
    facts.text = std::move(added_[i].text);
    std::uint8_t blocked = 0;
    // FORCEUCASE holds for an end part only when every stem that lets the
    // form end a compound has it.
    bool upperEnd = false;
    bool plainEnd = false;
    std::size_t j = i;
    for (; j < added_.size() && (j == i || added_[j].text == facts.text); ++j) {
      const Added& a = added_[j];
      facts.roles |= a.roles;
      blocked |= a.blocked;
      if (a.roles & kEnd) (a.forceUpper ? upperEnd : plainEnd) = true;
      facts.forbiddenWord = facts.forbiddenWord || a.forbiddenWord;
      facts.ruleFlags |= a.ruleFlags;
    }
    facts.roles &= static_cast<std::uint8_t>(~blocked);
    if (facts.forbiddenWord) facts.roles &= static_cast<std::uint8_t>(~kStandalone);
    facts.forceUpper = upperEnd && !plainEnd && (facts.roles & kEnd) != 0;
    if (facts.roles == 0 && facts.forbiddenWord) facts.ruleFlags = 0;
    if (facts.roles != 0 || facts.ruleFlags != 0 || facts.forbiddenWord) {
      forms_.push_back(std::move(facts));
    }
    i = j;
  }
  added_.clear();
  added_.shrink_to_fit();
}

}  // namespace stavkoll::expand
