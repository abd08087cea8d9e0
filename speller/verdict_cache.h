// The verdicts of the words checked last. Running text repeats its words
// ("och", "att", the names of a manual page), and a word the dictionaries
// reject costs a compound split and REP lookups each time it is checked, so
// Check answers a repeated word from here.
//
// The words are kept in buckets of kBucketBytes bytes, each word with its
// verdict and the root of a verdict that has one, packed one behind the
// other, the one used last first: a word of eight letters takes 11 bytes,
// so a bucket holds five or six of them, and the cache about 17,000 words
// of running text in its kBuckets * kBucketBytes bytes (192 KB, made at
// the first Store), more than twice what slots of a fixed size would hold
// in the same room. A word's bucket is chosen by its hash; a
// new word goes first, and those used longest ago give way at the end
// (which keeps "och" when rare words of the same bucket come between two
// of its uses). A word that does not fit a bucket with its root is not
// kept. Whoever owns the cache must Clear it whenever an answer may
// change: a word added or accepted, a dictionary opened or saved (a save
// merges the words others added to the file), compound data loaded.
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
  static constexpr std::size_t kBuckets = 3072;
  static constexpr std::size_t kBucketBytes = 64;  // a cache line

  VerdictCache();
  ~VerdictCache();
  VerdictCache(const VerdictCache&) = delete;
  VerdictCache& operator=(const VerdictCache&) = delete;

  // The verdict stored for word since the last Clear, into result; false
  // when there is none.
  bool Find(std::string_view word, CheckResult& result) {
    return Find(BucketOf(word), word, result);
  }
  void Store(std::string_view word, const CheckResult& result) {
    Store(BucketOf(word), word, result);
  }
  // The same with the word's bucket given, so that a Find and the Store
  // after it hash the word once.
  static std::size_t BucketOf(std::string_view word);
  bool Find(std::size_t bucket, std::string_view word, CheckResult& result);
  void Store(std::size_t bucket, std::string_view word, const CheckResult& result);
  void Clear();

 private:
  // Entries from the start: the word's length (0 ends the bucket), the
  // verdict, the root's length, the word, the root. Every entry lies
  // wholly inside its bucket.
  static constexpr std::size_t kEntryHead = 3;
  struct alignas(kBucketBytes) Bucket {
    std::array<unsigned char, kBucketBytes> bytes;
  };


  std::unique_ptr<std::array<Bucket, kBuckets>> buckets_;  // made at the first Store
};

}  // namespace stavkoll::speller
