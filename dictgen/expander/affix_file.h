// What the expander takes from a Hunspell .aff: the affix rules, the flags
// that give compound roles, and the tables and options the compound check
// needs as they are written. Everything text is UTF-8 here, whatever SET
// the file has.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "affix_condition.h"
#include "affix_flags.h"
#include "file_encoding.h"

namespace stavkoll::expand {

// One line of an affix class: "SFX v 0 s/WXZ [^a]" strips nothing, appends
// "s", carries W, X and Z on to the form it makes, and applies to stems that
// do not end in "a".
struct AffixRule {
  std::string strip;    // "0" in the file is empty
  std::string append;   // likewise
  FlagSet continuation;
  AffixCondition condition;
};

struct AffixClass {
  bool crossProduct = false;  // may combine with a prefix or suffix of the other kind
  std::vector<AffixRule> rules;
};

// A COMPOUNDRULE such as "4?5?43U*Y": its text as written, the flags it
// uses, and those that can fit its last part (Y here; 4, 5 and 2 in
// "4?5?4?2?"), the only part Hunspell lets be an inflected form.
struct CompoundRule {
  std::string text;
  FlagSet flags;
  FlagSet lastPartFlags;
};

struct Replacement {
  std::string from;
  std::string to;
};

struct CompoundOption {
  std::string name;
  std::string value;  // empty for a switch such as CHECKCOMPOUNDDUP
};

struct AffixFile {
  FileEncoding encoding = FileEncoding::kLatin1;  // Hunspell's default
  FlagMode flagMode = FlagMode::kByte;

  std::optional<Flag> forbiddenWord;
  std::optional<Flag> needAffix;
  std::optional<Flag> onlyInCompound;
  std::optional<Flag> compoundFlag;  // any place in a compound
  std::optional<Flag> compoundBegin;
  std::optional<Flag> compoundMiddle;
  std::optional<Flag> compoundEnd;
  std::optional<Flag> compoundPermit;
  std::optional<Flag> compoundForbid;
  std::optional<Flag> forceUpperCase;
  bool fullStrip = false;             // a suffix may strip a whole stem
  bool compoundMoreSuffixes = false;  // twofold suffixes inside compounds

  std::vector<CompoundOption> compoundOptions;
  std::vector<Replacement> replacements;
  std::vector<std::string> breaks;
  std::vector<CompoundRule> compoundRules;

  std::map<Flag, AffixClass> suffixes;
  std::map<Flag, AffixClass> prefixes;

  // Whether some COMPOUNDRULE may end in a part with this flag.
  bool InAnyRuleLastPart(Flag flag) const;
  // A rule flag as the compound data writes it: one UTF-8 character.
  std::string FlagText(Flag flag) const;
};

// Reads an .aff. On failure returns false with error set to "LINE: what"
// (the line number is 1-based). Options the expander cannot honour exactly
// (flag aliases, IGNORE, circumfixes, complex prefixes) are refused rather
// than half applied.
bool ReadAffixFile(std::istream& in, AffixFile& aff, std::string& error);

}  // namespace stavkoll::expand
