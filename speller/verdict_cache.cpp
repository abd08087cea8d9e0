#include "verdict_cache.h"

#include <cstring>

#include "speller.h"

namespace stavkoll::speller {

VerdictCache::VerdictCache() = default;
VerdictCache::~VerdictCache() = default;

VerdictCache::Slot* VerdictCache::SetOf(std::string_view word) {
  // FNV-1a: words differ in their last letters ("bilen", "bilar") as often
  // as in their first, and every byte counts; the set from its high bits.
  std::uint32_t hash = 2166136261u;
  for (const char c : word) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  const std::size_t set = static_cast<std::size_t>((std::uint64_t{hash} * kSets) >> 32);
  return slots_->data() + set * kWays;
}

bool VerdictCache::Find(std::string_view word, CheckResult& result) {
  if (!slots_ || word.empty() || word.size() > kTextBytes) {
    return false;
  }
  Slot* set = SetOf(word);
  for (std::size_t i = 0; i < kWays; ++i) {
    const Slot& slot = set[i];
    if (slot.wordLength != word.size() ||
        std::memcmp(slot.text.data(), word.data(), word.size()) != 0) {
      continue;
    }
    result.verdict = static_cast<Verdict>(slot.verdict);
    result.root.assign(slot.text.data() + slot.wordLength, slot.rootLength);
    if (i > 0) {
      // Used last: first, the ones before it one place on.
      const Slot found = slot;
      std::memmove(set + 1, set, i * sizeof(Slot));
      set[0] = found;
    }
    return true;
  }
  return false;
}

void VerdictCache::Store(std::string_view word, const CheckResult& result) {
  if (word.empty() || word.size() + result.root.size() > kTextBytes) return;
  if (!slots_) slots_ = std::make_unique<std::array<Slot, kSlots>>();  // all empty
  // The slot used longest ago gives way.
  Slot* set = SetOf(word);
  std::memmove(set + 1, set, (kWays - 1) * sizeof(Slot));
  Slot& slot = set[0];
  slot.wordLength = static_cast<std::uint8_t>(word.size());
  slot.verdict = static_cast<std::uint8_t>(result.verdict);
  slot.rootLength = static_cast<std::uint8_t>(result.root.size());
  std::memcpy(slot.text.data(), word.data(), word.size());
  std::memcpy(slot.text.data() + word.size(), result.root.data(), result.root.size());
}

void VerdictCache::Clear() {
  if (slots_) std::memset(slots_->data(), 0, sizeof(*slots_));
}

}  // namespace stavkoll::speller
