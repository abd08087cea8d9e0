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

bool PlainWordList::Contains(const char* word) {
  const platform::BlockLock data(block_.Get());
  return FindPlainWord(word, data.Bytes(), length_);
}

LoadResult PlainWordList::Load(platform::MemoryBlock block, std::uint32_t length, bool) {
  block_ = std::move(block);
  length_ = length;
  const platform::BlockLock lock(block_.Get());
  unsigned char* data = lock.Bytes();
  const std::uint32_t size = platform::GlobalSize(block_.Get());
  if (data == nullptr || size <= length) return LoadResult::Damaged;
  std::memset(data + length, 0, size - length);
  std::memmove(data + 1, data, size - 1);
  data[0] = 0;
  return LoadResult::Built;
}

bool PlainWordList::SetData(const char* bytes, std::uint32_t length) {
  if (length == UINT32_MAX) return false;
  // One byte more than the data, always NUL: host data need not end with a
  // NUL, and the search must still stop inside the block.
  if (!block_.Resize(length + 1)) return false;
  const platform::BlockLock data(block_.Get());
  if (length > 0) std::memcpy(data.Bytes(), bytes, length);
  data.Bytes()[length] = 0;
  length_ = length;
  return true;
}

}  // namespace stavkoll::dictionary
