#include "verdict_cache.h"

#include <utility>

#include "speller.h"

namespace stavkoll::speller {

struct VerdictCache::Slot {
  std::uint64_t generation = 0;
  std::string word;
  CheckResult result;
};

VerdictCache::VerdictCache() = default;
VerdictCache::~VerdictCache() = default;

std::size_t VerdictCache::PairOf(std::string_view word) {
  // FNV-1a: words differ in their last letters ("bilen", "bilar") as often
  // as in their first, and every byte counts.
  std::uint32_t hash = 2166136261u;
  for (const char c : word) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return ((hash ^ (hash >> 15)) & (kSlots / kWays - 1)) * kWays;
}

const CheckResult* VerdictCache::Find(std::string_view word) {
  if (!slots_) return nullptr;
  Slot* pair = slots_->data() + PairOf(word);
  auto holds = [&](const Slot& slot) { return slot.generation == generation_ && slot.word == word; };
  if (holds(pair[0])) return &pair[0].result;
  if (!holds(pair[1])) return nullptr;
  std::swap(pair[0], pair[1]);  // used last: first
  return &pair[0].result;
}

void VerdictCache::Store(std::string_view word, const CheckResult& result) {
  if (!slots_) slots_ = std::make_unique<std::array<Slot, kSlots>>();
  Slot* pair = slots_->data() + PairOf(word);
  // The first slot's word moves to the second, whose word, used longer
  // ago, gives way (its strings' room is reused); an empty first slot is
  // simply taken.
  if (pair[0].generation == generation_) std::swap(pair[0], pair[1]);
  Slot& slot = pair[0];
  slot.generation = generation_;
  slot.word.assign(word);
  slot.result.verdict = result.verdict;
  slot.result.root.assign(result.root);
}

}  // namespace stavkoll::speller
