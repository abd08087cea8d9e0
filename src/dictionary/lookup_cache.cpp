#include "dictionary/lookup_cache.h"

#include <cstring>
#include <new>

namespace stavkoll::dictionary {

bool LookupCache::Reset() {
  slots_.reset(new (std::nothrow) Slot[kSlots]);
  if (slots_ == nullptr) return false;
  for (std::size_t i = 0; i < kSlots; ++i) slots_[i].length = kEmpty;
  return true;
}

LookupCache::Answer LookupCache::Find(const unsigned char* word, std::size_t* slot) const {
  // FNV-1a over the word; its length comes with it, and a word too long to
  // keep is told apart by the length alone.
  std::uint32_t h = 2166136261u;
  std::size_t n = 0;
  for (; word[n] != 0; ++n) {
    if (n == kMaxWord) {
      *slot = kSlots;
      return Answer::Unknown;
    }
    h = (h ^ word[n]) * 16777619u;
  }
  *slot = (h ^ (h >> 15)) & (kSlots - 1);
  if (slots_ == nullptr) return Answer::Unknown;
  const Slot& s = slots_[*slot];
  if (s.length != n || std::memcmp(s.bytes, word, n) != 0) return Answer::Unknown;
  return s.present != 0 ? Answer::Present : Answer::Absent;
}

void LookupCache::Keep(std::size_t slot, const unsigned char* word, bool present) {
  if (slots_ == nullptr || slot >= kSlots) return;
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(word));
  if (n > kMaxWord) return;
  Slot& s = slots_[slot];
  s.length = static_cast<unsigned char>(n);
  s.present = present ? 1 : 0;
  std::memcpy(s.bytes, word, n);
}

}  // namespace stavkoll::dictionary
