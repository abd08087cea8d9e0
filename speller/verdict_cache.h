// The verdicts of the words checked last. Running text repeats its words
// ("och", "att", the names of a manual page), and a word the dictionaries
// reject costs a compound split and REP lookups each time it is checked, so
// Check answers a repeated word from here.
//
// A slot holds a word and its verdict in place, the root of a verdict that
// has one behind the word: kSlotBytes bytes a slot and nothing else, so that
// many slots fit in little memory (kSlots * kSlotBytes bytes, made at the
// first Store). A word that does not fit, with its root, is not kept; few
// words are that long, though many of them are compounds. A word's set of
// kWays slots is chosen by its hash, and a new word takes the place of the
// one of its set used longest ago (which keeps "och" when rare words of the
// same set come between two of its uses). Whoever owns the cache must Clear
// it whenever an answer may change: a word added or accepted, a dictionary
// opened or saved (a save merges the words others added to the file),
// compound data loaded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace stavkoll::speller {

struct CheckResult;

class VerdictCache {
 public:
  static constexpr std::size_t kSlots = 7168;
  static constexpr std::size_t kWays = 4;  // slots a word may take
  static constexpr std::size_t kSlotBytes = 24;
  static_assert(kSlots % kWays == 0, "whole sets");

  VerdictCache();
  ~VerdictCache();
  VerdictCache(const VerdictCache&) = delete;
  VerdictCache& operator=(const VerdictCache&) = delete;

  // The verdict stored for word since the last Clear, into result; false
  // when there is none.
  bool Find(std::string_view word, CheckResult& result);
  void Store(std::string_view word, const CheckResult& result);
  void Clear();

 private:
  static constexpr std::size_t kTextBytes = kSlotBytes - 3;
  struct Slot {
    std::uint8_t wordLength;  // 0: empty
    std::uint8_t verdict;
    std::uint8_t rootLength;
    std::array<char, kTextBytes> text;  // the word, then the root
  };
  static_assert(sizeof(Slot) == kSlotBytes, "no padding in a slot");
  static constexpr std::size_t kSets = kSlots / kWays;

  // The first slot of word's set; the one used last comes first.
  Slot* SetOf(std::string_view word);

  std::unique_ptr<std::array<Slot, kSlots>> slots_;  // made at the first Store
};

}  // namespace stavkoll::speller
