/*
 * Packs word frequencies into a compact bit stream and looks them up again without unpacking the
 * whole of it. EncodeFrequencyFile hashes each word to a 32-bit key, sorts the keys and stores
 * them in blocks: the index holds a block's first key and the bit where it starts, and the stream
 * holds the gaps to the later keys along with each key's level. FrequencyTable::Decode checks all
 * of this once, because WalkBlock, on which lookups and listings rest, reads without checks. Words
 * themselves are not stored, so two words with one key cannot be told apart.
 */
#include "frequency_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace stavkoll::format {
namespace {

constexpr int kLevels = 1 << kLevelBits;
constexpr std::uint64_t kLevelMask = kLevels - 1;
constexpr std::size_t kIndexEntryBytes = 8;
constexpr std::uint64_t kNoKey = std::uint64_t{1} << 32;  // above every key

// These routines only look at bytes in [p, p + width).
std::uint32_t ReadLE32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t ReadLE64(const std::uint8_t* p) {
  // One load where the machine is little-endian (x86, the Windows targets),
  // which a lookup does twice for each entry it passes.
  std::uint64_t value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, p, sizeof value);
  } else {
    for (int i = 7; i >= 0; --i) value = value << 8 | p[i];
  }
  return value;
}

void AppendLE32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

int LevelOf(int centibels) {
  // Adding half a level before dividing rounds to the nearest one: were levels 10 centibels apart,
  // 14 above the start would give 1 and 15 would give 2.
  const int level =
      (centibels - kMostFrequentCentibels + kCentibelsPerLevel / 2) / kCentibelsPerLevel;
  // Values below the start go to level 0 and very large ones to the last level, so a level fits in
  // kLevelBits bits.
  return std::clamp(centibels < kMostFrequentCentibels ? 0 : level, 0, kLevels - 1);
}

int CentibelsOfLevel(std::uint64_t level) {
  return kMostFrequentCentibels + static_cast<int>(level) * kCentibelsPerLevel;
}

// The 64 bits from bit pos of a stream that has 8 bytes to spare behind
// pos / 8; at least the low 57 of them are the stream's.
std::uint64_t Peek(const std::vector<std::uint8_t>& stream, std::uint64_t pos) {
  return ReadLE64(stream.data() + (pos >> 3)) >> (pos & 7);
}

class BitWriter {
 public:
  // Appends the low bits of value, lowest first, which is the order Peek reads them back in.
  // Put(5, 3) on an empty stream sets bits 0 and 2 of the first byte.
  void Put(std::uint64_t value, unsigned bits) {
    for (unsigned i = 0; i < bits; ++i, ++pos_) {
      if ((pos_ & 7) == 0) bytes_.push_back('\0');
      if (value >> i & 1) bytes_.back() = static_cast<char>(bytes_.back() | 1 << (pos_ & 7));
    }
  }
  std::uint64_t Position() const { return pos_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::uint64_t pos_ = 0;
};

// The remainder width that makes the stream shortest while keeping every
// gap's run within kLongestRun. keys are sorted and distinct.
unsigned BestRemainderBits(const std::vector<std::pair<std::uint32_t, int>>& keys) {
  unsigned best = kMostRemainderBits;
  std::uint64_t bestBits = std::numeric_limits<std::uint64_t>::max();
  for (unsigned r = 0; r <= kMostRemainderBits; ++r) {
    std::uint64_t bits = 0;
    bool fits = true;
    for (std::size_t i = 1; i < keys.size() && fits; ++i) {
      // The first key of a block stands whole in the index and costs no gap bits.
      if (i % kFrequencyBlock == 0) continue;
      const std::uint64_t rest = (keys[i].first - keys[i - 1].first - 1u) >> r;
      fits = rest <= kLongestRun;
      // A gap takes rest zeros, a closing 1 and r low bits. Level bits are left out, as they are
      // the same for each width.
      bits += rest + 1 + r;
    }
    if (fits && bits < bestBits) {
      best = r;
      bestBits = bits;
    }
  }
  return best;
}

}  // namespace

std::uint32_t FrequencyKey(std::string_view word) {
  // FNV-1a, then MurmurHash3's finaliser, which spreads the last bytes'
  // changes into the top bits the key keeps.
  std::uint64_t h = 0xcbf29ce484222325u;
  for (const char c : word) {
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed and give
    // other keys there.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3u;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdu;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53u;
  h ^= h >> 33;
  return static_cast<std::uint32_t>(h >> 32);
}

// Rounds a value as a file does, by going to its level and back; a lookup gives this for a word
// whose key no other word shares.
int StoredCentibels(int centibels) {
  return CentibelsOfLevel(static_cast<std::uint64_t>(LevelOf(centibels)));
}

std::optional<std::string> EncodeFrequencyFile(const std::vector<FrequencyEntry>& entries,
                                               std::string& error) {
  std::vector<std::pair<std::uint32_t, int>> keys;
  keys.reserve(entries.size());
  for (const FrequencyEntry& e : entries)
    keys.emplace_back(FrequencyKey(e.word), LevelOf(e.centibels));
  // The lowest level first within a key, so the first of each key is kept.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first == b.first; }),
             keys.end());
  if (keys.size() > kMostEntries) {
    error = "more than " + std::to_string(kMostEntries) + " words";
    return std::nullopt;
  }

  const unsigned r = BestRemainderBits(keys);
  BitWriter stream;
  std::string index;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i % kFrequencyBlock == 0) {
      AppendLE32(index, keys[i].first);
      // The start is counted in bits, since blocks follow one another without padding.
      AppendLE32(index, static_cast<std::uint32_t>(stream.Position()));
    } else {
      // Keys are distinct, so the difference is at least 1 and is stored less 1. From key 100 to
      // 120 that leaves 19; with r = 2 it becomes four zeros, a 1 and the low bits 3, and Decode
      // gets back (4 << 2 | 3) + 1 = 20.
      const std::uint64_t gap = keys[i].first - keys[i - 1].first - 1u;
      stream.Put(0, static_cast<unsigned>(gap >> r));
      stream.Put(1, 1);
      stream.Put(gap & ((std::uint64_t{1} << r) - 1), r);
    }
    stream.Put(static_cast<std::uint64_t>(keys[i].second), kLevelBits);
  }

  std::string out(kFrequencyMagic, 8);
  AppendLE32(out, kFrequencyVersion);
  out.push_back(static_cast<char>(r));
  out.append(3, '\0');
  AppendLE32(out, static_cast<std::uint32_t>(keys.size()));
  AppendLE32(out, static_cast<std::uint32_t>(stream.Bytes().size()));
  out += index;
  out += stream.Bytes();
  return out;
}

std::optional<FrequencyTable> FrequencyTable::Decode(std::string_view bytes, std::string& error) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  const auto damaged = [&error](std::uint64_t at, const char* what) {
    error = "damaged at byte " + std::to_string(at) + ": " + what;
    return std::nullopt;
  };
  if (size < 8 || std::memcmp(p, kFrequencyMagic, 8) != 0) {
    error = "not a word frequency file";
    return std::nullopt;
  }
  if (size < kFrequencyHeaderBytes) return damaged(size, "the header is cut short");
  const std::uint32_t version = ReadLE32(p + 8);
  if (version != kFrequencyVersion) {
    error = "a word frequency file of version " + std::to_string(version) +
            ", which this program cannot read";
    return std::nullopt;
  }
  FrequencyTable table;
  table.remainderBits_ = p[12];
  if (table.remainderBits_ > kMostRemainderBits)
    return damaged(12, "the remainder width is too large");
  if (p[13] != 0 || p[14] != 0 || p[15] != 0) return damaged(13, "a reserved byte is not zero");
  table.size_ = ReadLE32(p + 16);
  if (table.size_ > kMostEntries) return damaged(16, "too many entries");
  const std::uint64_t streamBytes = ReadLE32(p + 20);
  // Rounds up, so a partly filled last block counts too: were blocks 4 entries long, 10 entries
  // would give (10 + 3) / 4 = 3.
  const std::uint64_t blocks = (std::uint64_t{table.size_} + kFrequencyBlock - 1) / kFrequencyBlock;
  const std::uint64_t streamStart = kFrequencyHeaderBytes + blocks * kIndexEntryBytes;
  const std::uint64_t end = streamStart + streamBytes;
  // The size must match exactly, and is tested before the vectors are sized, so a false count in
  // the header cannot ask for more memory than the file accounts for.
  if (size < end) return damaged(size, "the file is cut short");
  if (size > end) return damaged(end, "data after the end");

  // Each is at most the file's size now, so fits a size_t.
  const auto blockCount = static_cast<std::size_t>(blocks);
  const auto streamSize = static_cast<std::size_t>(streamBytes);
  table.firstKeys_.resize(blockCount);
  table.starts_.resize(blockCount);
  for (std::size_t b = 0; b < blockCount; ++b) {
    table.firstKeys_[b] = ReadLE32(p + kFrequencyHeaderBytes + b * kIndexEntryBytes);
    table.starts_[b] = ReadLE32(p + kFrequencyHeaderBytes + b * kIndexEntryBytes + 4);
  }
  table.stream_.reserve(streamSize + 8);
  table.stream_.assign(p + static_cast<std::size_t>(streamStart), p + size);
  // The 8 zero bytes behind the stream let Peek load 8 bytes even from its last one.
  table.stream_.resize(streamSize + 8, 0);

  // Every block decoded once, with every read checked against the stream's
  // end; the lookups then trust what they find.
  const std::uint64_t streamBits = streamBytes * 8;
  const unsigned r = table.remainderBits_;
  const std::uint64_t entryBits = std::uint64_t{r} + kLevelBits;
  std::uint64_t pos = 0;
  for (std::size_t b = 0; b < blockCount; ++b) {
    const std::uint64_t indexAt = kFrequencyHeaderBytes + b * kIndexEntryBytes;
    // Lookups jump straight to this start, so it has to equal the bit that decoding from the front
    // has reached; for the first block that is 0.
    if (table.starts_[b] != pos)
      return damaged(indexAt + 4, "a block does not start where the last ended");
    const std::uint64_t nextKey = b + 1 < blockCount ? table.firstKeys_[b + 1] : kNoKey;
    if (table.firstKeys_[b] >= nextKey) return damaged(indexAt + 8, "the blocks are out of order");
    const std::size_t count =
        std::min<std::size_t>(kFrequencyBlock, table.size_ - b * kFrequencyBlock);
    if (pos + kLevelBits > streamBits)
      return damaged(streamStart + pos / 8, "the stream is cut short");
    pos += kLevelBits;
    std::uint64_t key = table.firstKeys_[b];
    for (std::size_t i = 1; i < count; ++i) {
      const std::uint64_t at = streamStart + pos / 8;
      if (pos >= streamBits) return damaged(at, "the stream is cut short");
      const unsigned run = static_cast<unsigned>(std::countr_zero(Peek(table.stream_, pos)));
      // Tested before the remainder is read, so a run that reaches into the zero padding is
      // refused as cut short.
      if (pos + run + 1 + entryBits > streamBits) return damaged(at, "the stream is cut short");
      if (run > kLongestRun) return damaged(at, "a gap is overlong");
      pos += run + 1;
      const std::uint64_t low = Peek(table.stream_, pos) & ((std::uint64_t{1} << r) - 1);
      pos += entryBits;
      key += (std::uint64_t{run} << r | low) + 1;
      // Staying below the next block's first key is what lets CentibelsOfKey settle on a single
      // block. Each step adds at least 1, so keys also rise within the block.
      if (key >= nextKey) return damaged(at, "the keys are out of order");
    }
  }
  if ((pos + 7) / 8 != streamBytes)
    return damaged(streamStart + (pos + 7) / 8, "data after the last entry");
  // The last byte may be partly used: with pos at 21, bits 5 to 7 of byte 2 must be zero.
  if (pos % 8 != 0 && (table.stream_[static_cast<std::size_t>(pos / 8)] >> (pos % 8)) != 0) {
    return damaged(streamStart + pos / 8, "data after the last entry");
  }
  return table;
}

// Decodes block b from its start and hands each key and level to visit until that returns false or
// the block ends. b must be below the number of blocks.
template <typename Visit>
void FrequencyTable::WalkBlock(std::size_t b, Visit visit) const {
  const std::size_t count = std::min<std::size_t>(kFrequencyBlock, size_ - b * kFrequencyBlock);
  const unsigned r = remainderBits_;
  const std::uint64_t lowMask = (std::uint64_t{1} << r) - 1;
  std::uint64_t pos = starts_[b];
  std::uint64_t key = firstKeys_[b];
  if (!visit(key, Peek(stream_, pos) & kLevelMask)) return;
  pos += kLevelBits;
  for (std::size_t i = 1; i < count; ++i) {
    const unsigned run = static_cast<unsigned>(std::countr_zero(Peek(stream_, pos)));
    pos += run + 1;
    // One load serves both fields: the remainder is in the low r bits and the level right above
    // it.
    const std::uint64_t bits = Peek(stream_, pos);
    pos += r + kLevelBits;
    key += (std::uint64_t{run} << r | (bits & lowMask)) + 1;
    if (!visit(key, bits >> r & kLevelMask)) return;
  }
}

int FrequencyTable::CentibelsOfKey(std::uint32_t key) const {
  // Finds the first block that starts above key; the one before it is the only place key can be. A
  // key below the first block's, or an empty table, gives 0.
  const auto after = std::upper_bound(firstKeys_.begin(), firstKeys_.end(), key);
  if (after == firstKeys_.begin()) return 0;
  int found = 0;
  WalkBlock(static_cast<std::size_t>(after - firstKeys_.begin() - 1),
            [key, &found](std::uint64_t k, std::uint64_t level) {
              if (k == key) found = CentibelsOfLevel(level);
              // Keys ascend, so the walk ends at key or at the first one past it.
              return k < key;
            });
  return found;
}

std::size_t FrequencyTable::HeapBytes() const {
  return firstKeys_.capacity() * sizeof(std::uint32_t) +
         starts_.capacity() * sizeof(std::uint32_t) + stream_.capacity();
}

// Lists the keys in ascending order, block after block, with centibels as rounded by their levels.
std::vector<std::pair<std::uint32_t, int>> FrequencyTable::Entries() const {
  std::vector<std::pair<std::uint32_t, int>> entries;
  entries.reserve(size_);
  for (std::size_t b = 0; b < firstKeys_.size(); ++b) {
    WalkBlock(b, [&entries](std::uint64_t key, std::uint64_t level) {
      entries.emplace_back(static_cast<std::uint32_t>(key), CentibelsOfLevel(level));
      return true;
    });
  }
  return entries;
}

}  // namespace stavkoll::format
