// The verdicts of the words checked last. Running text repeats its words
// ("och", "att", the names of a manual page), and a word the dictionaries
// reject costs a compound split and REP lookups each time it is checked, so
// Check answers a repeated word from here.
//
// The cache holds kSlots words, one a slot, in pairs of slots; a word's
// pair is chosen by its hash, and a new word takes the place of the one of
// its pair used longer ago (which keeps "och" when a rare word of the
// same pair comes between two of its uses). Its size is
// bounded whatever the text: about kSlots * 80 bytes, plus the words longer
// than a string holds in place. Whoever owns it must Clear it whenever an
// answer may change: a word added or accepted, a dictionary opened or
// saved (a save merges the words others added to the file), compound data
// loaded.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace stavkoll::speller {

struct CheckResult;

class VerdictCache {
 public:
  static constexpr std::size_t kSlots = 4096;
  static constexpr std::size_t kWays = 2;  // slots a word may take
  static_assert((kSlots & (kSlots - 1)) == 0, "a pair is chosen by masking the hash");

  VerdictCache();
  ~VerdictCache();
  VerdictCache(const VerdictCache&) = delete;
  VerdictCache& operator=(const VerdictCache&) = delete;

  // The verdict stored for word since the last Clear, or null. The pointer
  // is good until the next Find, Store or Clear.
  const CheckResult* Find(std::string_view word);
  void Store(std::string_view word, const CheckResult& result);
  // Forgets every verdict at once (by generation, without touching the
  // slots).
  void Clear() { ++generation_; }

 private:
  struct Slot;
  // The first slot of word's pair; the one used last comes first.
  static std::size_t PairOf(std::string_view word);

  std::unique_ptr<std::array<Slot, kSlots>> slots_;  // made at the first Store
  std::uint64_t generation_ = 1;  // a slot of another generation is empty
};

}  // namespace stavkoll::speller
