// Expands a stem of the .dic into its full forms, each with the compound
// roles Hunspell gives it. The roles follow Hunspell's compound check:
//
// - a bare stem has the roles of its own flags (COMPOUNDBEGIN X gives
//   "begin", and so on), none when it is NEEDAFFIX;
// - an inflected form has the roles of the stem's flags and its affix's
//   continuation flags ("SFX v 0 s/WXZ" makes "bils", a begin form);
// - an inflected form may begin or stand inside a compound only when its
//   suffix carries COMPOUNDPERMITFLAG, and end one with a prefix only when
//   the prefix carries it; any form of an end stem may end one;
// - ONLYINCOMPOUND on the stem or an affix takes the standalone role away;
// - COMPOUNDFORBIDFLAG on an affix takes the compound roles away.
//
// FORBIDDENWORD is not applied here: a forbidden stem's forms get their
// roles like any others, and the caller takes those roles away from the
// forms the other stems make.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "affix_file.h"
#include "dic_file.h"

namespace stavkoll::expand {

enum Role : std::uint8_t {
  kStandalone = 1,
  kBegin = 2,
  kMiddle = 4,
  kEnd = 8,
};

struct Form {
  std::string_view text;
  std::uint8_t roles = 0;    // Role bits; 0 when the form is none of them
  bool bare = false;         // the stem itself, without an affix
  bool forceUpper = false;   // a compound that ends in it needs a capital
  std::uint64_t ruleFlags = 0;  // bits of FormExpander::RuleFlag()
};

class FormExpander {
 public:
  // aff must outlive the expander. Fails (returns false from Valid()) when
  // the rules use more than 64 flags, which the rule bits cannot hold.
  explicit FormExpander(const AffixFile& aff);

  bool Valid() const { return ruleFlagList_.size() <= 64; }
  // The flags that COMPOUNDRULEs use, in the order of their bits.
  const std::vector<Flag>& RuleFlags() const { return ruleFlagList_; }

  // Calls emit for the stem and for every form its affixes make, in no
  // particular order; a form may come more than once.
  void Expand(const DicEntry& entry, const std::function<void(const Form&)>& emit) const;

 private:
  struct Applied;
  // Which parts of a COMPOUNDRULE a form may fill.
  enum class RulePart { kAny, kLastOnly };
  std::uint8_t Roles(const FlagSet& stem, const Applied& applied) const;
  std::uint64_t RuleBits(const FlagSet& stem, RulePart part) const;

  const AffixFile& aff_;
  std::vector<Flag> ruleFlagList_;
};

}  // namespace stavkoll::expand
