// The compound data in memory: the form graph of the compact file, used in
// place, and the small tables of the rules. Walks never leave the graph:
// the loader (compound_file_reader.h) has checked every edge.
#pragma once

#include <array>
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

// The forms that begin a word at a position, shortest first.
struct FormList {
  const FoundForm* forms = nullptr;
  std::size_t size = 0;
  const FoundForm* begin() const { return forms; }
  const FoundForm* end() const { return forms + size; }
};

// Where a walk of the graph was after some letters, to go on from there.
// Only the lexicon makes one from a node it reached, so a walk resumes
// only on a node of the graph; the default one leads nowhere.
class WalkPoint {
 public:
  WalkPoint() = default;

 private:
  friend class CompoundLexicon;
  static constexpr std::uint32_t kNowhere = 0xFFFFFFFF;
  explicit WalkPoint(std::uint32_t offset) : offset_(offset) {}
  std::uint32_t offset_ = kNowhere;
};

// An edge of the form graph, for searches that go through it letter by
// letter instead of along one word.
struct GraphEdge {
  unsigned char letter = 0;
  WalkPoint to;
};

class CompoundLexicon {
 public:
  // Every form that begins word, shortest first, at most kMaxPrefixes
  // (more than any real word has): one walk along the word. Returns how
  // many it wrote into out.
  static constexpr std::size_t kMaxPrefixes = 64;
  std::size_t FormsBeginning(std::string_view word, FoundForm* out) const;
  // The same walk, which also sets points[k] to where it was after k + 1
  // letters and followed to how many letters it followed (fewer than the
  // word's when a letter has no edge or kMaxPrefixes forms were found).
  std::size_t FormsBeginning(std::string_view word, FoundForm* out, WalkPoint* points,
                             std::size_t& followed) const;
  // A walk of FormsBeginning resumed: the word's first `walked` letters led
  // to from (a point of a walk of this lexicon) and gave out[0, count);
  // rest is the remainder of the word. Returns the new count; the lengths
  // are the whole word's. Nothing is found from the default point.
  std::size_t FormsContinuing(WalkPoint from, std::size_t walked, std::string_view rest,
                              FoundForm* out, std::size_t count) const;

  // The root of the graph, for a search over its forms (the default point
  // when the graph is empty).
  WalkPoint Root() const;
  // The edges of the node at a point, in increasing order of their
  // letters; at most 256, so out must hold that many. Returns how many.
  std::size_t EdgesOf(WalkPoint at, GraphEdge* out) const;
  // The form that ends at a point, with length as its length (roles 0 and
  // kNoRuleFlags when none ends there; kStandalone for a word that only
  // stands alone), and whether it is a forbidden word.
  FoundForm FormEndingAt(WalkPoint at, std::size_t length, bool& forbidden) const;

  // The roles of word as a whole, 0 when it is no form.
  std::uint8_t RolesOf(std::string_view word) const;

  // How many letters of word a walk from the root follows (all of them
  // when word begins some form), points[k] set to where it was after
  // k + 1 letters; points must hold word.size() of them.
  std::size_t PathOf(std::string_view word, WalkPoint* points) const;
  // Whether a form ends where the letters of rest and then of more lead
  // from a point of PathOf or Root(): a word that only stands alone, a
  // forbidden word, a form with roles or rule flags. Nothing ends from
  // the default point.
  bool EndsForm(WalkPoint from, std::string_view rest, std::string_view more) const;

  // The rule flags of a set index; empty for kNoRuleFlags.
  std::string_view RuleFlags(std::uint8_t ruleSet) const;

  bool IsPhrase(std::string_view words) const;
  bool HasPhrases() const { return !phrases_.empty(); }
  bool IsForbidden(std::string_view word) const;

  const CompoundOptions& Options() const { return options_; }
  const std::vector<RepPair>& Reps() const { return reps_; }
  const std::vector<std::string>& Breaks() const { return breaks_; }
  const std::vector<std::string>& Rules() const { return rules_; }

  // Walks of the graph (a forbidden word's too) and searches of the phrase
  // list so far, for the benchmarks.
  std::uint64_t Lookups() const { return lookups_; }

  // The bytes of the graph held in memory, for the benchmarks.
  std::size_t GraphBytes() const { return graph_.size(); }

 private:
  friend std::optional<CompoundLexicon> DecodeCompoundFile(std::string bytes, std::string& error);

  // Both FormsBeginning: the root's edge by the table, then Walk; points
  // and followed only when given.
  std::size_t WalkFromRoot(std::string_view word, FoundForm* out, WalkPoint* points,
                           std::size_t* followed) const;
  // The walk of FormsBeginning from offset, with walked letters behind it
  // and count forms found; points, when given, get where it was after each
  // letter.
  std::size_t Walk(std::uint32_t offset, std::size_t walked, std::string_view rest,
                   FoundForm* out, std::size_t count, WalkPoint* points,
                   std::size_t* followed) const;
  // The root's edges by letter: every walk starts there, and the root has
  // an edge for nearly every letter, which a search would go through one
  // by one. Called by the loader once the graph is checked.
  void IndexRoot();
  bool NodeOf(std::string_view word, std::uint32_t& offset) const;

  // The node the edge labelled c of the node at offset leads to, or false
  // when there is none.
  bool Follow(std::uint32_t& offset, unsigned char c) const;

  std::string graph_;
  std::uint32_t root_ = 0;
  std::array<unsigned char, 32> labels_{};    // the letters of the edge codes
  std::array<std::uint32_t, 1024> shared_{};  // the shared targets' offsets
  std::array<std::uint32_t, 256> rootEdges_{};  // WalkPoint's kNowhere: no edge
  // The nodes of the words of two letters, for the letters of the edge
  // codes (slots 1 to 31 by the byte, 0 for any other byte): the first
  // letter's node has an edge for most second letters, which a walk from
  // the root would search one by one.
  std::array<unsigned char, 256> letterSlot_{};
  std::array<std::uint32_t, 32 * 32> secondEdges_{};
  CompoundOptions options_;
  std::vector<std::string> ruleSets_;
  std::vector<RepPair> reps_;
  std::vector<std::string> breaks_;
  std::vector<std::string> rules_;
  SortedStrings phrases_;
  mutable std::uint64_t lookups_ = 0;
};

}  // namespace stavkoll::compounds
