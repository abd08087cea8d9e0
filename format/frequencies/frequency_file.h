// The word frequency file (sv_SE.freq): how often each word of a language
// is written, coarsely, for ranking suggestions. The suggestion ranking asks
// it for every candidate of a request, a few hundred times, so a lookup
// decodes at most one block of 64 entries; and the file is shipped beside
// the dictionary, so it stores no words, only a 32-bit hash of each.
//
// A word's key is the top 32 bits of a 64-bit hash of its bytes (lower-case
// Windows-1252). A table of n keys in 2^32 makes a word that is not in the
// table match some other word's key with a chance of about n / 2^32 (one
// lookup in 19,000 for sv_SE's 226,000 words); such a word gets that word's
// frequency. Ranking takes the frequencies as a guide, not as a check, so
// that is the price of a file a quarter of the size of the words.
//
// A frequency is kept as one of 32 levels, 21 centibels apart from 149
// ("är", the most frequent Swedish word, 10^-1.49 of running words) to 800
// (10^-8, the rarest word wordfreq lists): a level is a factor of 1.6,
// finer than a ranking can use.
//
// Layout (integers little-endian):
//   0   8 bytes  magic "STAVFREQ"
//   8   u32      version, 1
//   12  u8       r: the bits of a gap's remainder, at most 31
//   13  3 bytes  zero
//   16  u32      n: the number of entries, at most kMostEntries
//   20  u32      s: the bytes of the bit stream
//   24  ceil(n / 64) index entries of 8 bytes: the block's first key (u32)
//                and the bit its entries start at in the stream (u32)
//   then the stream, s bytes, and nothing after it.
// The stream holds the entries in increasing order of key, 64 a block
// (fewer in the last), bits taken from each byte's lowest bit up. A block's
// first entry is its level (5 bits), its key being the index's; every other
// entry is its key's distance from the previous key, less one, as a Rice
// code (q zero bits, a one bit, then the r low bits, where q is the rest
// shifted right by r and at most kLongestRun), then its level. The blocks
// follow each other without a gap, and the last ends in the stream's last
// byte, whose bits after it are zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stavkoll::format {

inline constexpr char kFrequencyMagic[] = "STAVFREQ";  // 8 bytes without the NUL
inline constexpr std::uint32_t kFrequencyVersion = 1;
inline constexpr std::size_t kFrequencyHeaderBytes = 24;
inline constexpr std::size_t kFrequencyBlock = 64;
inline constexpr unsigned kLevelBits = 5;
inline constexpr int kMostFrequentCentibels = 149;
inline constexpr int kCentibelsPerLevel = 21;
inline constexpr unsigned kMostRemainderBits = 31;
// The longest unary run of a gap: the writer picks a remainder width that
// keeps every gap's run within it, and a longer run is damage. A bit read
// sees 57 bits at once, so the run, its end and the rest of a gap never
// need a second look at the first word.
inline constexpr unsigned kLongestRun = 48;
// Sixteen times sv_SE's table, and a bound on what a damaged header can
// make the loader allocate (5 MB of index).
inline constexpr std::uint32_t kMostEntries = 1u << 22;

// The key of a word (its bytes as given: lower-case Windows-1252 for the
// speller). The same on every platform, as the file is.
std::uint32_t FrequencyKey(std::string_view word);

// The frequency the file keeps for centibels: its level's, the nearest one
// (centibels below 149 are 149, above 800 are 800).
int StoredCentibels(int centibels);

struct FrequencyEntry {
  std::string word;  // lower-case Windows-1252
  int centibels;     // 10^(-centibels/100) per running word
};

// The file for entries, in any order. Two entries with one key (the same
// word twice, or two words whose hashes meet) become one, with the higher
// frequency. Fails only when there are more than kMostEntries keys, with
// error saying so.
std::optional<std::string> EncodeFrequencyFile(const std::vector<FrequencyEntry>& entries,
                                               std::string& error);

// A frequency file decoded and checked in full, held in memory: the
// lookups read only what the check has gone through.
class FrequencyTable {
 public:
  // Checks every byte of a file. Fails with error "not a word frequency
  // file" (no magic), a message naming the version it cannot read, or
  // "damaged at byte N" with what is wrong there; error does not name the
  // file, which the caller knows.
  static std::optional<FrequencyTable> Decode(std::string_view bytes, std::string& error);

  // The stored centibels of word's key, 0 when no entry has it.
  int Centibels(std::string_view word) const { return CentibelsOfKey(FrequencyKey(word)); }
  int CentibelsOfKey(std::uint32_t key) const;

  std::size_t Size() const { return size_; }
  std::size_t HeapBytes() const;

  // Every entry as (key, stored centibels) in increasing key order, for
  // tests that compare lookups with a model.
  std::vector<std::pair<std::uint32_t, int>> Entries() const;

 private:
  FrequencyTable() = default;

  // Decodes block b, calling visit(key, level) for each entry until it
  // returns false. Only on a checked table.
  template <typename Visit>
  void WalkBlock(std::size_t b, Visit visit) const;

  std::uint32_t size_ = 0;
  unsigned remainderBits_ = 0;
  std::vector<std::uint32_t> firstKeys_;
  std::vector<std::uint32_t> starts_;
  // The stream with 8 zero bytes behind it, so that a read of 64 bits at
  // any bit of the stream stays inside.
  std::vector<std::uint8_t> stream_;
};

}  // namespace stavkoll::format
