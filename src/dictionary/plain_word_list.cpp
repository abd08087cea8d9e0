#include "dictionary/plain_word_list.h"

#include <cstdint>
#include <cstring>

#include "dictionary/file_format.h"
#include "dictionary/match_endings.h"

namespace stavkoll::dictionary {
namespace {

// Sign of entry e minus word w, with e's ending list taken into account.
// e ends at a NUL inside the block; w is NUL-terminated.
int CompareEntry(const unsigned char* e, const unsigned char* w) {
  if (*w == 0) return *e == 0 ? 0 : 1;
  for (;;) {
    if (*e != *w) return *e < *w ? -1 : 1;
    ++e;
    ++w;
    if (*e == format::kEndingMark) return MatchEndings(e, w);
    if (*w == 0) return *e == 0 ? 0 : 1;
  }
}

}  // namespace

bool FindPlainWord(const char* word, const unsigned char* block, std::uint32_t length) {
  if (block == nullptr) return false;
  const auto* w = reinterpret_cast<const unsigned char*>(word);
  std::int64_t lo = 0;
  std::int64_t hi = length;
  while (lo <= hi) {
    const std::int64_t mid = (lo + hi) / 2;
    std::int64_t p = mid;
    while (p > 0 && block[p - 1] != 0) --p;
    if (p < lo) {
      // The entry began before the range: take the next one instead.
      p = mid;
      if (p > 0 && block[p - 1] != 0) {
        while (p <= hi && block[p] != 0) ++p;
        ++p;
      }
      if (p > hi) return false;
    }
    const int r = CompareEntry(block + p, w);
    if (r == 0) return true;
    if (r > 0) {
      hi = p - 2;
    } else {
      lo = p + 1;
    }
  }
  return false;
}

PlainWordList::~PlainWordList() { platform::GlobalFree(block_); }

bool PlainWordList::Contains(const char* word) {
  const auto* data = static_cast<const unsigned char*>(platform::GlobalLock(block_));
  const bool found = FindPlainWord(word, data, length_);
  platform::GlobalUnlock(block_);
  return found;
}

LoadResult PlainWordList::Load(platform::MemoryHandle block, std::uint32_t length, bool) {
  block_ = block;
  length_ = length;
  auto* data = static_cast<unsigned char*>(platform::GlobalLock(block_));
  const std::uint32_t size = platform::GlobalSize(block_);
  if (data == nullptr || size <= length) {
    platform::GlobalUnlock(block_);
    return LoadResult::Damaged;
  }
  std::memset(data + length, 0, size - length);
  std::memmove(data + 1, data, size - 1);
  data[0] = 0;
  platform::GlobalUnlock(block_);
  return LoadResult::Built;
}

bool PlainWordList::SetData(const char* bytes, std::uint32_t length) {
  if (length == UINT32_MAX) return false;
  // One byte more than the data, always NUL: host data need not end with a
  // NUL, and the search must still stop inside the block.
  platform::MemoryHandle resized = platform::GlobalReAlloc(block_, length + 1);
  if (resized == nullptr) return false;
  block_ = resized;
  auto* data = static_cast<unsigned char*>(platform::GlobalLock(block_));
  if (length > 0) std::memcpy(data, bytes, length);
  data[length] = 0;
  platform::GlobalUnlock(block_);
  length_ = length;
  return true;
}

}  // namespace stavkoll::dictionary
