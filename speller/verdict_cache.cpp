#include "verdict_cache.h"

#include <cstring>

#include "speller.h"

namespace stavkoll::speller {

VerdictCache::VerdictCache() = default;
VerdictCache::~VerdictCache() = default;

VerdictCache::Bucket& VerdictCache::BucketOf(std::string_view word) {
  // FNV-1a: words differ in their last letters ("bilen", "bilar") as often
  // as in their first, and every byte counts; the bucket from its high bits.
  std::uint32_t hash = 2166136261u;
  for (const char c : word) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return (*buckets_)[static_cast<std::size_t>((std::uint64_t{hash} * kBuckets) >> 32)];
}

bool VerdictCache::Find(std::string_view word, CheckResult& result) {
  if (!buckets_ || word.empty() || word.size() + kEntryHead > kBucketBytes) return false;
  unsigned char* b = BucketOf(word).bytes.data();
  for (std::size_t pos = 0; pos + kEntryHead <= kBucketBytes && b[pos] != 0;) {
    const std::size_t wordLength = b[pos];
    const std::size_t rootLength = b[pos + 2];
    const std::size_t size = kEntryHead + wordLength + rootLength;
    const unsigned char* text = b + pos + kEntryHead;
    if (wordLength == word.size() && std::memcmp(text, word.data(), wordLength) == 0) {
      result.verdict = static_cast<Verdict>(b[pos + 1]);
      result.root.assign(reinterpret_cast<const char*>(text) + wordLength, rootLength);
      if (pos > 0) {
        // Used last: first, the ones before it one place on.
        unsigned char entry[kBucketBytes];
        std::memcpy(entry, b + pos, size);
        std::memmove(b + size, b, pos);
        std::memcpy(b, entry, size);
      }
      return true;
    }
    pos += size;
  }
  return false;
}

void VerdictCache::Store(std::string_view word, const CheckResult& result) {
  const std::size_t size = kEntryHead + word.size() + result.root.size();
  if (word.empty() || size > kBucketBytes) return;
  if (!buckets_) buckets_ = std::make_unique<std::array<Bucket, kBuckets>>();  // all empty
  unsigned char* b = BucketOf(word).bytes.data();
  // The entries that still fit behind the new one stay, in their order;
  // the ones used longest ago, at the end, give way.
  std::size_t kept = 0;
  while (kept + kEntryHead <= kBucketBytes && b[kept] != 0) {
    const std::size_t next = kept + kEntryHead + b[kept] + b[kept + 2];
    if (next + size > kBucketBytes) break;
    kept = next;
  }
  std::memmove(b + size, b, kept);
  b[0] = static_cast<unsigned char>(word.size());
  b[1] = static_cast<unsigned char>(result.verdict);
  b[2] = static_cast<unsigned char>(result.root.size());
  std::memcpy(b + kEntryHead, word.data(), word.size());
  std::memcpy(b + kEntryHead + word.size(), result.root.data(), result.root.size());
  if (size + kept < kBucketBytes) b[size + kept] = 0;
}

void VerdictCache::Clear() {
  if (buckets_) std::memset(buckets_->data(), 0, sizeof(*buckets_));
}

}  // namespace stavkoll::speller
