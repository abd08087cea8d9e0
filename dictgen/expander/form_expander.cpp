#include "form_expander.h"

#include <algorithm>

namespace stavkoll::expand {
namespace {

bool Has(const FlagSet& set, const std::optional<Flag>& flag) { return flag && set.Has(*flag); }

// The form a suffix rule makes of word, or false when it does not apply:
// the word must end in the stripped text and fit the condition, and a rule
// may strip the whole word only under FULLSTRIP.
bool ApplySuffix(const AffixRule& rule, std::string_view word, bool fullStrip, std::string& out) {
  if (!word.ends_with(rule.strip)) return false;
  const std::size_t kept = word.size() - rule.strip.size();
  if (kept == 0 && !fullStrip) return false;
  if (kept == 0 && rule.append.empty()) return false;
  if (!rule.condition.MatchesEnd(word)) return false;
  out.assign(word.substr(0, kept));
  out += rule.append;
  return true;
}

bool ApplyPrefix(const AffixRule& rule, std::string_view word, bool fullStrip, std::string& out) {
  if (!word.starts_with(rule.strip)) return false;
  const std::size_t kept = word.size() - rule.strip.size();
  if (kept == 0 && !fullStrip) return false;
  if (kept == 0 && rule.append.empty()) return false;
  if (!rule.condition.MatchesStart(word)) return false;
  out = rule.append;
  out += word.substr(rule.strip.size());
  return true;
}

}  // namespace

// The affixes that made a form: at most a prefix, a suffix and a second
// suffix that the first one's continuation flags allow.
struct FormExpander::Applied {
  const AffixRule* prefix = nullptr;
  const AffixRule* suffix = nullptr;
  const AffixRule* outerSuffix = nullptr;

  bool Bare() const { return prefix == nullptr && suffix == nullptr; }
  const AffixRule* LastSuffix() const { return outerSuffix != nullptr ? outerSuffix : suffix; }
  bool Carries(const std::optional<Flag>& flag) const {
    for (const AffixRule* rule : {prefix, suffix, outerSuffix}) {
      if (rule != nullptr && Has(rule->continuation, flag)) return true;
    }
    return false;
  }
};

FormExpander::FormExpander(const AffixFile& aff) : aff_(aff) {
  std::vector<Flag> all;
  for (const CompoundRule& rule : aff.compoundRules) {
    all.insert(all.end(), rule.flags.Flags().begin(), rule.flags.Flags().end());
  }
  ruleFlagList_ = FlagSet(std::move(all)).Flags();
}

std::uint64_t FormExpander::RuleBits(const FlagSet& stem, RulePart part) const {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < ruleFlagList_.size() && i < 64; ++i) {
    const Flag flag = ruleFlagList_[i];
    if (stem.Has(flag) && (part == RulePart::kAny || aff_.InAnyRuleLastPart(flag))) {
      bits |= std::uint64_t{1} << i;
    }
  }
  return bits;
}

std::uint8_t FormExpander::Roles(const FlagSet& stem, const Applied& applied) const {
  const AffixRule* last = applied.LastSuffix();
  // NEEDAFFIX: a bare stem with it is no word; an affix with it needs one
  // more affix, of the other kind for the last suffix (the inner of two
  // suffixes is covered by the outer one).
  if (applied.Bare()) {
    if (Has(stem, aff_.needAffix)) return 0;
  } else {
    if (last != nullptr && Has(last->continuation, aff_.needAffix) &&
        (applied.prefix == nullptr || Has(applied.prefix->continuation, aff_.needAffix))) {
      return 0;
    }
    if (applied.prefix != nullptr && last == nullptr &&
        Has(applied.prefix->continuation, aff_.needAffix)) {
      return 0;
    }
  }
  auto has = [&](const std::optional<Flag>& flag) {
    return Has(stem, flag) || applied.Carries(flag);
  };
  std::uint8_t roles = 0;
  if (!has(aff_.onlyInCompound)) roles |= kStandalone;
  if (applied.Carries(aff_.compoundForbid)) return roles;
  const bool anywhere = has(aff_.compoundFlag);
  // Hunspell lets a suffix into the first or a middle part only when it
  // carries COMPOUNDPERMITFLAG, and two suffixes only with
  // COMPOUNDMORESUFFIXES; a prefix into the last part likewise.
  const bool suffixInside = last == nullptr || (Has(last->continuation, aff_.compoundPermit) &&
                                                (applied.outerSuffix == nullptr ||
                                                 aff_.compoundMoreSuffixes));
  const bool prefixAtEnd =
      applied.prefix == nullptr || Has(applied.prefix->continuation, aff_.compoundPermit);
  if ((anywhere || has(aff_.compoundBegin)) && suffixInside) roles |= kBegin;
  if ((anywhere || has(aff_.compoundMiddle)) && suffixInside) roles |= kMiddle;
  if ((anywhere || has(aff_.compoundEnd)) && prefixAtEnd) roles |= kEnd;
  return roles;
}

void FormExpander::Expand(const DicEntry& entry,
                          const std::function<void(const Form&)>& emit) const {
  const FlagSet& flags = entry.flags;
  const bool forceUpper = Has(flags, aff_.forceUpperCase);
  // Hunspell matches COMPOUNDRULEs against the stem's flags, and lets an
  // inflected form be only the last part of such a compound.
  const std::uint64_t bareBits = RuleBits(flags, RulePart::kAny);
  const std::uint64_t inflectedBits = RuleBits(flags, RulePart::kLastOnly);

  auto send = [&](std::string_view text, const Applied& applied) {
    Form form;
    form.text = text;
    form.roles = Roles(flags, applied);
    form.bare = applied.Bare();
    form.forceUpper = forceUpper;
    form.ruleFlags = applied.Bare() ? bareBits : inflectedBits;
    emit(form);
  };
  send(entry.word, Applied{});

  std::string first;
  std::string second;
  for (Flag flag : flags.Flags()) {
    const auto found = aff_.suffixes.find(flag);
    if (found == aff_.suffixes.end()) continue;
    const AffixClass& suffixClass = found->second;
    for (const AffixRule& rule : suffixClass.rules) {
      if (!ApplySuffix(rule, entry.word, aff_.fullStrip, first)) continue;
      send(first, Applied{nullptr, &rule, nullptr});
      // A second suffix that the first one's continuation allows.
      for (Flag next : rule.continuation.Flags()) {
        const auto outer = aff_.suffixes.find(next);
        if (outer == aff_.suffixes.end()) continue;
        for (const AffixRule& outerRule : outer->second.rules) {
          if (ApplySuffix(outerRule, first, aff_.fullStrip, second)) {
            send(second, Applied{nullptr, &rule, &outerRule});
          }
        }
      }
      // Prefixes of the stem that combine with this suffix.
      if (!suffixClass.crossProduct) continue;
      for (Flag prefixFlag : flags.Flags()) {
        const auto prefixes = aff_.prefixes.find(prefixFlag);
        if (prefixes == aff_.prefixes.end() || !prefixes->second.crossProduct) continue;
        for (const AffixRule& prefixRule : prefixes->second.rules) {
          if (ApplyPrefix(prefixRule, first, aff_.fullStrip, second)) {
            send(second, Applied{&prefixRule, &rule, nullptr});
          }
        }
      }
    }
  }
  for (Flag flag : flags.Flags()) {
    const auto found = aff_.prefixes.find(flag);
    if (found == aff_.prefixes.end()) continue;
    for (const AffixRule& rule : found->second.rules) {
      if (ApplyPrefix(rule, entry.word, aff_.fullStrip, first)) {
        send(first, Applied{&rule, nullptr, nullptr});
      }
    }
  }
}

}  // namespace stavkoll::expand
