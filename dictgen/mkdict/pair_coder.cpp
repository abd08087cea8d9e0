/*
 * Replaces frequent pairs of neighbouring codes with byte values from the unused list, round after
 * round. Run alternates between CountPairs, which picks the most frequent pair allowed, and
 * Define, which gives it a code and rewrites the sequences. A new code can be part of a later
 * pair, so codes nest, and the facts kept for each code hold that nesting within the limits.
 */
#include "pair_coder.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace stavkoll::mkdict {
namespace {

namespace pairs = dictionary::pairs;

// What a code expands to: its length in bytes, its nesting depth and its NULs. Allowed judges a
// pair from these without expanding it.
struct Facts {
  std::size_t length = 1;
  std::size_t depth = 1;
  std::size_t nuls = 0;
  std::size_t nul = 0;  // index of the NUL when nuls is 1
};

class Coder {
 public:
  Coder(std::vector<std::string> sequences, SequenceKind kind, const PairCoderLimits& limits)
      : seqs_(std::move(sequences)), kind_(kind), limits_(limits), counts_(65536, 0),
        banned_(65536, 0) {
    for (unsigned c = 0; c < 256; ++c) {
      table_[2 * c] = static_cast<unsigned char>(c);
      table_[2 * c + 1] = 0;
      facts_[c].nuls = c == 0 ? 1 : 0;
    }
  }

  PairCoding Run(const std::vector<unsigned char>& unused) {
    std::vector<unsigned char> free = unused;
    std::sort(free.begin(), free.end(), std::greater<>());
    // Rounds count from 1 because banned_ starts out as 0, which thus means not yet banned.
    for (std::uint32_t round = 1; !free.empty(); ++round) {
      std::size_t best = 0;
      const std::size_t count = CountPairs(round, best);
      if (count < limits_.minCount) break;
      const unsigned char code = free.front();
      free.erase(free.begin());
      Define(code, static_cast<unsigned char>(best >> 8), static_cast<unsigned char>(best));
    }
    PairCoding result;
    std::copy(std::begin(table_), std::end(table_), result.table);
    if (!pairs::CompleteNulPositions(result.table)) {
      throw std::logic_error("pair coder made a table the library refuses");
    }
    result.coded = std::move(seqs_);
    return result;
  }

 private:
  bool Allowed(unsigned char a, unsigned char b) const {
    const Facts& fa = facts_[a];
    const Facts& fb = facts_[b];
    if (fa.nuls + fb.nuls > 1) return false;
    if (fa.length + fb.length > limits_.maxLength) return false;
    if (std::max(fa.depth + 1, fb.depth) > limits_.maxDepth) return false;
    // The NUL would land at fa.length + fb.nul, for instance 2 when a two-byte code meets a plain
    // NUL, and that index must stay below kNoNul.
    if (fa.nuls == 0 && fb.nuls == 1 && fa.length + fb.nul >= pairs::kNoNul) return false;
    return true;
  }

  // Counts the pairs that may be made (a run "xxxx" counts (x,x) twice, as
  // it can be replaced) and leaves the most frequent in best.
  std::size_t CountPairs(std::uint32_t round, std::size_t& best) {
    if (kind_ == SequenceKind::Separate) {
      // Replacing the pair of a two-code sequence would shrink it to a single code. The ban covers
      // the pair in all sequences, because Define replaces it everywhere; stamping the round
      // number spares clearing the array.
      for (const std::string& s : seqs_) {
        if (s.size() == 2) banned_[Key(s[0], s[1])] = round;
      }
    }
    std::size_t bestCount = 0;
    for (const std::string& s : seqs_) {
      bool overlap = false;
      for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const std::size_t key = Key(s[i], s[i + 1]);
        // In "xxx" the second (x,x) shares a letter with the first and is skipped; in "xxxx" the
        // third counts again, giving 2.
        if (overlap && s[i] == s[i + 1] && s[i] == s[i - 1]) {
          overlap = false;
          continue;
        }
        overlap = s[i] == s[i + 1];
        if (banned_[key] == round) continue;
        if (!Allowed(static_cast<unsigned char>(s[i]), static_cast<unsigned char>(s[i + 1]))) continue;
        const std::uint32_t c = ++counts_[key];
        // Among equally frequent pairs, the one that reached the count first wins.
        if (c > bestCount) {
          bestCount = c;
          best = key;
        }
      }
    }
    // Clears just the counters this round could have touched, not all 65536.
    for (const std::string& s : seqs_) {
      for (std::size_t i = 0; i + 1 < s.size(); ++i) counts_[Key(s[i], s[i + 1])] = 0;
    }
    return bestCount;
  }

  void Define(unsigned char code, unsigned char a, unsigned char b) {
    table_[2 * code] = a;
    table_[2 * code + 1] = b;
    const Facts& fa = facts_[a];
    const Facts& fb = facts_[b];
    Facts f;
    f.length = fa.length + fb.length;
    // A nested left half adds a level: depth 2 on the left gives 3, while depth 2 on the right of
    // a plain byte stays 2.
    f.depth = std::max(fa.depth + 1, fb.depth);
    f.nuls = fa.nuls + fb.nuls;
    f.nul = fa.nuls == 1 ? fa.nul : fa.length + fb.nul;
    facts_[code] = f;
    // The same left-to-right pass as EncodeWord.
    const char ca = static_cast<char>(a);
    const char cb = static_cast<char>(b);
    for (std::string& s : seqs_) {
      // Works in place, as write never passes i: with (x,x) as c, "xxxxx" becomes "ccx".
      std::size_t write = 0;
      for (std::size_t i = 0; i < s.size();) {
        if (i + 1 < s.size() && s[i] == ca && s[i + 1] == cb) {
          s[write++] = static_cast<char>(code);
          i += 2;
        } else {
          s[write++] = s[i++];
        }
      }
      s.resize(write);
    }
  }

  static std::size_t Key(char a, char b) {
    return static_cast<std::size_t>(static_cast<unsigned char>(a)) << 8 |
           static_cast<unsigned char>(b);
  }

  std::vector<std::string> seqs_;
  SequenceKind kind_;
  PairCoderLimits limits_;
  unsigned char table_[pairs::kTableSize] = {};
  Facts facts_[256];
  std::vector<std::uint32_t> counts_;
  std::vector<std::uint32_t> banned_;
};

}  // namespace

PairCoding CodePairs(const std::vector<std::string>& sequences, SequenceKind kind,
                     const std::vector<unsigned char>& unused, const PairCoderLimits& limits) {
  Coder coder(sequences, kind, limits);
  return coder.Run(unused);
}

}  // namespace stavkoll::mkdict
