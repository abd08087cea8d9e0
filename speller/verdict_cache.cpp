#include "verdict_cache.h"

#include "speller.h"

namespace stavkoll::speller {

struct VerdictCache::Slot {
  std::uint64_t generation = 0;
  std::string word;
  CheckResult result;
};

VerdictCache::VerdictCache() = default;
VerdictCache::~VerdictCache() = default;

std::size_t VerdictCache::SlotOf(std::string_view word) {
  // FNV-1a: words differ in their last letters ("bilen", "bilar") as often
  // as in their first, and every byte counts.
  std::uint32_t hash = 2166136261u;
  for (const char c : word) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return (hash ^ (hash >> 15)) & (kSlots - 1);
}

const CheckResult* VerdictCache::Find(std::string_view word) const {
  if (!slots_) return nullptr;
  const Slot& slot = (*slots_)[SlotOf(word)];
  return slot.generation == generation_ && slot.word == word ? &slot.result : nullptr;
}

void VerdictCache::Store(std::string_view word, const CheckResult& result) {
  if (!slots_) slots_ = std::make_unique<std::array<Slot, kSlots>>();
  Slot& slot = (*slots_)[SlotOf(word)];
  slot.generation = generation_;
  slot.word.assign(word);
  slot.result.verdict = result.verdict;
  slot.result.root.assign(result.root);
}

}  // namespace stavkoll::speller
