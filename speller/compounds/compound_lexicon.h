// The compound data in memory: the form graph of the compact file, used in
// place, and the small tables of the rules. Walks never leave the graph:
// the loader (compound_file.h) has checked every edge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compound_data.h"
#include "sorted_strings.h"

namespace stavkoll::compounds {

// A form found by a walk: its length in bytes, its roles and the index of
// its rule-flag set (kNoRuleFlags when it has none).
struct FoundForm {
  std::size_t length = 0;
  std::uint8_t roles = 0;
  std::uint8_t ruleSet = 0;
};
inline constexpr std::uint8_t kNoRuleFlags = 0xFF;

class CompoundLexicon {
 public:
  // Every form that begins word, shortest first, at most kMaxPrefixes
  // (more than any real word has): one walk along the word. Returns how
  // many it wrote into out.
  static constexpr std::size_t kMaxPrefixes = 64;
  std::size_t FormsBeginning(std::string_view word, FoundForm* out) const;

  // The roles of word as a whole, 0 when it is no form.
  std::uint8_t RolesOf(std::string_view word) const;

  // The rule flags of a set index; empty for kNoRuleFlags.
  std::string_view RuleFlags(std::uint8_t ruleSet) const;

  bool IsPhrase(std::string_view words) const;
  bool HasPhrases() const { return !phrases_.empty(); }
  bool IsForbidden(std::string_view word) const;

  const CompoundOptions& Options() const { return options_; }
  const std::vector<RepPair>& Reps() const { return reps_; }
  const std::vector<std::string>& Breaks() const { return breaks_; }
  const std::vector<std::string>& Rules() const { return rules_; }

  // Walks of the graph and searches of the phrase and forbidden lists so
  // far, for the benchmarks.
  std::uint64_t Lookups() const { return lookups_; }

  // The bytes of the graph held in memory, for the benchmarks.
  std::size_t GraphBytes() const { return graph_.size(); }

 private:
  friend std::optional<CompoundLexicon> DecodeCompoundFile(std::string bytes, std::string& error);

  std::string graph_;
  std::uint32_t root_ = 0;
  CompoundOptions options_;
  std::vector<std::string> ruleSets_;
  std::vector<RepPair> reps_;
  std::vector<std::string> breaks_;
  std::vector<std::string> rules_;
  SortedStrings phrases_;
  SortedStrings forbidden_;
  mutable std::uint64_t lookups_ = 0;
};

}  // namespace stavkoll::compounds
