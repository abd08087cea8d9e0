// How unlikely it is that a writer who meant one word typed another: the
// error half of the noisy channel. Costs are centibels (100 is one chance
// in ten), so that a candidate's cost adds to the centibels of its word's
// frequency. The errors Swedish writers make cost little: a doubled or
// single consonant, å/ä/ö written a/o and each other, e for ä, the sj-, tj-
// and j-sounds spelled another way, x as ks, -tion as it sounds, a swapped
// pair of letters, a neighbouring key, and the usual spellings of
// loanwords (c for k, ph for f, -ce for -ns).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::speller::suggest {


// The longest word (bytes) the costs are worked out for: longer words get
// no candidates of the speller's own search, which keeps its work bounded.
inline constexpr std::size_t kLongestCosted = 40;

// The cost of an edit no rule makes cheaper.
inline constexpr int kPlainEdit = 280;

// Costs of the typed word's prefixes against a candidate's prefix: entry i
// is the cheapest way to have typed the first i letters when the first j
// letters of the candidate were meant.
using CostRow = std::array<int, kLongestCosted + 1>;

// Where a candidate's last letter stands among the parts of a compound.
struct JointHint {
  bool addedJointS = false;  // the letter is an s that ends a first part ("anlednings")
  bool atJoint = false;      // a part ends behind the letter
};

// The weighted edit distance from one typed word (lower case,
// Windows-1252; cut at kLongestCosted bytes) to candidates. A search
// through a graph of words keeps one row per letter of the path and adds a
// letter at a time with Step; Cost gives the whole distance to one word.
class ErrorModel {
 public:
  explicit ErrorModel(std::string_view typed);

  std::size_t TypedLength() const { return typed_.size(); }
  // False when the typed word was longer than kLongestCosted and was cut.
  bool Whole() const { return whole_; }

  // The row of the empty candidate; returns its least entry.
  int FirstRow(CostRow& out) const;
  // The row of candidate (lower case, its last letter new) from the rows
  // of its shorter prefixes: rows[k] belongs to its first k letters.
  // Returns the row's least entry.
  [[nodiscard]] int Step(std::string_view candidate, const CostRow* rows, JointHint hint,
                         CostRow& out) const;
  // The cheapest cost that candidate's row can still lead to through
  // letters to come; leastOfRows[k] is the least entry of the row of its
  // first k letters (a rule whose meant side has begun may start from an
  // earlier row).
  int LeastAhead(std::string_view candidate, const int* leastOfRows) const;

  // The cheapest edit of any kind: a row whose least entry is closer than
  // this to the budget goes on only through letters that match.
  int CheapestEdit() const { return cheapestEdit_; }
  // The cheapest rule (a transposition included), and the longest meant
  // side of one, for what LeastAhead allows.
  int CheapestRule() const { return cheapestRule_; }
  std::size_t LongestMeant() const { return longestMeant_; }
  // What a child's row may get below its row above's least entry other
  // than by a substitution, for the letter (lower case) behind before (0
  // at the start): the cheapest insertion of the letter wherever a part of
  // a compound ends, whether the two make a swap of two typed letters,
  // whether a rule ends in the letter. A row whose entries all leave
  // less room than the insertion, with no swap and no rule, leads a child
  // within the budget only by a substitution within the room of an entry
  // (AddCheapSubstitutes).
  int LeastInsertion(unsigned char letter, unsigned char before) const {
    return letter == before ? leastDoubling_[letter] : leastInsertion_[letter];
  }
  int PlainInsertion() const { return plainInsertion_; }
  bool Swaps(unsigned char letter, unsigned char before) const {
    return letter != before && ((positions_[letter] << 1) & positions_[before]) != 0;
  }
  bool RuleEndsIn(unsigned char letter) const { return !rulesByLast_[letter].empty(); }
  // The cheapest substitution of one letter for another (an accent).
  int CheapestSubstitution() const { return cheapestSubstitution_; }
  // Sets in letters (a bit a byte) each letter other than the typed letter
  // i that may stand for it at a cost of at most cost, for a cost below
  // PlainInsertion(): an accent, a vowel of its family.
  void AddCheapSubstitutes(std::size_t i, int cost, std::array<std::uint64_t, 4>& letters) const;

  // Bit i set where the typed word's letter i is letter.
  std::uint64_t PositionsOf(unsigned char letter) const { return positions_[letter]; }

  // Whether a candidate may begin with letter (lower case) at a cost of
  // at most cheap: the typed word's first or second letter, a cheap
  // substitution of its first, or the meant side of a rule at its start.
  // Writers seldom get a word's first letter wrong, so a search that keeps
  // to these visits a fraction of the graph.
  bool CheapFirst(unsigned char letter, int cheap) const;

  // The distance to a whole candidate (lower case, Windows-1252); a
  // candidate longer than kLongestCosted costs kPlainEdit for each letter.
  int Cost(std::string_view candidate) const;

 private:
  struct Rule {
    std::string typed;
    std::string meant;
    int cost = 0;
    std::vector<std::uint8_t> ends;  // where typed ends in the typed word
  };
  int DeletionCost(std::size_t i) const;  // of the typed letter at i
  // Up to four letters in one number, for comparing the begun meant sides
  // of rules, which LeastAhead asks about at every letter of a search.
  static constexpr std::size_t kPackedBegun = 5;
  static std::uint32_t Packed(std::string_view letters);

  std::string typed_;
  bool whole_ = true;
  std::vector<Rule> rules_;
  int cheapestRule_ = kPlainEdit;
  std::size_t longestMeant_ = 0;
  std::array<int, kLongestCosted> deletions_{};
  std::array<int, kLongestCosted> jointDeletions_{};  // where a part ends behind the letter
  std::array<std::uint64_t, 256> positions_{};
  int cheapestEdit_ = 0;
  int plainInsertion_ = 0;
  std::array<std::uint16_t, 256> leastInsertion_{};
  std::array<std::uint16_t, 256> leastDoubling_{};  // of a letter behind itself
  int cheapestSubstitution_ = 0;
  std::vector<std::array<std::uint16_t, kLongestCosted>> substitutions_;  // by candidate letter
  std::array<std::vector<std::uint16_t>, 256> rulesByLast_;  // by the last letter meant
  // By length k (2 to 4): the first k letters of the meant sides longer
  // than k, packed.
  std::array<std::vector<std::uint32_t>, kPackedBegun> begunSides_;
};

}  // namespace stavkoll::speller::suggest
