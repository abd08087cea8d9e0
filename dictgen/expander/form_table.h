// Every form of every stem with its roles, merged per form. A form made by
// several stems has the union of their roles, less the roles that a
// forbidden stem's form of the same spelling has: "arbetsplast/%ADHY" takes
// away the standalone and end roles of "arbetsplast", and of nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "form_expander.h"

namespace stavkoll::expand {

enum class Forbidden { kNo, kYes };

struct FormFacts {
  std::string text;
  std::uint8_t roles = 0;  // Role bits, net of forbidden stems
  bool forceUpper = false;
  bool forbiddenWord = false;  // refused as a whole word
  std::uint64_t ruleFlags = 0;
};

class FormTable {
 public:
  void Add(const Form& form, Forbidden forbidden);

  // Merges the forms added so far; after it Forms() is sorted bytewise with
  // each spelling once, and holds the forms that keep a role, that only
  // COMPOUNDRULEs use (roles 0, ruleFlags set: "taktsmotor", flag 6 and
  // ONLYINCOMPOUND, after a number word in "tvåtaktsmotor") or that are
  // forbidden words.
  void Finish();
  const std::vector<FormFacts>& Forms() const { return forms_; }

 private:
  struct Added {
    std::string text;
    std::uint8_t roles;
    std::uint8_t blocked;
    bool forceUpper;
    bool forbiddenWord;
    std::uint64_t ruleFlags;
  };
  std::vector<Added> added_;
  std::vector<FormFacts> forms_;
};

}  // namespace stavkoll::expand
