#include "verdict_cache.h"

#include <cstring>

#include "speller.h"

namespace stavkoll::speller {

VerdictCache::VerdictCache() = default;
VerdictCache::~VerdictCache() = default;

namespace {

std::uint64_t Load64(const unsigned char* p) {
  std::uint64_t v = 0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

std::uint32_t Load32(const unsigned char* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

std::size_t VerdictCache::BucketOf(std::string_view word) {
  // Every byte counts (words differ in their last letters, "bilen",
  // "bilar", as often as in their first), read in a few loads that may
  // overlap instead of one product a byte, which took a fifth of a cached
  // word's check. The bucket from the high bits.
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15u;
  const auto* p = reinterpret_cast<const unsigned char*>(word.data());
  const std::size_t n = word.size();
  std::uint64_t hash = n * kOdd;
  const auto mix = [&hash](std::uint64_t v) {
    hash = (hash ^ v) * kOdd;
    hash ^= hash >> 29;
  };
  if (n > 8) {
    std::size_t i = 0;
    for (; i + 8 < n; i += 8) mix(Load64(p + i));
    mix(Load64(p + n - 8));  // the last eight, some of them twice
  } else if (n >= 4) {
    mix(std::uint64_t{Load32(p)} << 32 | Load32(p + n - 4));
  } else if (n > 0) {
    mix(std::uint64_t{p[0]} << 16 | std::uint64_t{p[n / 2]} << 8 | p[n - 1]);
  }
  hash *= kOdd;
  return static_cast<std::size_t>(((hash >> 32) * kBuckets) >> 32);
}

bool VerdictCache::Find(std::size_t bucket, std::string_view word, CheckResult& result) {
  if (!buckets_ || word.empty() || word.size() + kEntryHead > kBucketBytes) return false;
  unsigned char* b = (*buckets_)[bucket].bytes.data();
  for (std::size_t pos = 0; pos + kEntryHead <= kBucketBytes && b[pos] != 0;) {
    const std::size_t wordLength = b[pos];
    const std::size_t rootLength = b[pos + 2];
    const std::size_t size = kEntryHead + wordLength + rootLength;
    const unsigned char* text = b + pos + kEntryHead;
    if (wordLength == word.size() && std::memcmp(text, word.data(), wordLength) == 0) {
      result.verdict = static_cast<Verdict>(b[pos + 1]);
      // Most verdicts have no root: no copy for those.
      if (rootLength == 0) {
        result.root.clear();
      } else {
        result.root.assign(reinterpret_cast<const char*>(text) + wordLength, rootLength);
      }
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

void VerdictCache::Store(std::size_t bucket, std::string_view word, const CheckResult& result) {
  const std::size_t size = kEntryHead + word.size() + result.root.size();
  if (word.empty() || size > kBucketBytes) return;
  if (!buckets_) buckets_ = std::make_unique<std::array<Bucket, kBuckets>>();  // all empty
  unsigned char* b = (*buckets_)[bucket].bytes.data();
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
