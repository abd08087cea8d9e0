#include "dictionary/entry_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "dictionary/file_format.h"
#include "dictionary/prefix_key.h"

namespace stavkoll::dictionary {
namespace {

// Decoded text may take this many bytes a code in an indexed block (the
// default dictionary's take 3.7); more is damaged data, whose decoding
// would cost up to 4 KiB a code.
constexpr std::uint32_t kMaxTextPerCode = 32;

// The number of leading bytes a and b have in common, below limit; both
// may be read 8 bytes past limit.
std::uint32_t CommonPrefix(const unsigned char* a, const unsigned char* b, std::uint32_t limit) {
  std::uint32_t i = 0;
  for (; i < limit; i += 8) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) {
      const std::uint64_t d = x ^ y;
      const int byte = std::endian::native == std::endian::little ? std::countr_zero(d) / 8
                                                                   : std::countl_zero(d) / 8;
      return std::min(limit, i + static_cast<std::uint32_t>(byte));
    }
  }
  return limit;
}

// Whether a[0..n-1] holds an ending mark; a may be read 8 bytes past n.
bool HoldsEndingMark(const unsigned char* a, std::uint32_t n) {
  if constexpr (std::endian::native != std::endian::little) {
    return std::memchr(a, format::kEndingMark, n) != nullptr;
  }
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  for (std::uint32_t i = 0; i < n; i += 8) {
    std::uint64_t x;
    std::memcpy(&x, a + i, 8);
    x ^= kOnes;  // a mark becomes a zero byte
    std::uint64_t zeros = (x - kOnes) & ~x & kHighs;
    // Only the bytes below n count. A borrow can mark a byte above a real
    // mark as well, never one below it, so the answer stays right.
    if (n - i < 8) zeros &= (std::uint64_t{1} << (8 * (n - i))) - 1;
    if (zeros != 0) return true;
  }
  return false;
}

// Unsigned byte order of a[0..na-1] and b[0..nb-1], a prefix first. The
// strings compared are endings and parts of stems, a few bytes long: a loop
// is cheaper than a call.
int CompareBytes(const unsigned char* a, std::uint32_t na, const unsigned char* b,
                 std::uint32_t nb) {
  const std::uint32_t n = na < nb ? na : nb;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return na < nb ? -1 : (na > nb ? 1 : 0);
}

// Whether entry b may follow entry a (both without their NUL, not empty,
// readable 8 bytes past their ends) in a regular block: b's stem sorts
// after a's and after every word that a stands for.
bool Follows(const unsigned char* a, std::uint32_t na, const unsigned char* b, std::uint32_t nb,
             bool withEndings) {
  const std::uint32_t d = CommonPrefix(a, b, std::min(na, nb));
  if (!withEndings) return d == na ? na < nb : (d < nb && a[d] < b[d]);
  // The bytes both share hold no ending mark, or the stems would be equal.
  if (HoldsEndingMark(a, d)) return false;
  if (d == nb) return false;                        // b is a's stem, or a part of it
  if (d == na) return b[d] != format::kEndingMark;  // a is a stem without endings
  if (b[d] == format::kEndingMark) return false;    // b's stem is a part of a's
  if (a[d] != format::kEndingMark) return a[d] < b[d];
  // a's stem is a prefix of b's: each ending must sort before the rest of
  // b's stem.
  std::uint32_t stemEnd = d;
  while (stemEnd < nb && b[stemEnd] != format::kEndingMark) ++stemEnd;
  for (std::uint32_t i = d; i < na;) {
    const std::uint32_t begin = i + 1;  // behind the ending mark
    std::uint32_t end = begin;
    while (end < na && a[end] != format::kEndingMark) ++end;
    if (CompareBytes(a + begin, end - begin, b + d, stemEnd - d) >= 0) return false;
    i = end;
  }
  return true;
}

// Scratch space of the build, kept from block to block.
struct WalkBuffers {
  std::vector<unsigned char> text;
  std::vector<std::uint32_t> codeStarts;  // where each code's expansion begins in text
};

// Decodes one block, checks that it is regular and appends its kept
// entries.
class BlockWalk {
 public:
  BlockWalk(const unsigned char* codes, const EntryIndex::BlockSource& block, bool withEndings,
            WalkBuffers& buffers, std::vector<std::uint64_t>& keys,
            std::vector<std::uint16_t>& starts)
      : codes_(codes), block_(block), withEndings_(withEndings), buffers_(buffers), keys_(keys),
        starts_(starts) {}

  // False when the block is not regular.
  bool Run() {
    const std::uint32_t first = block_.first;
    const std::uint32_t codeCount = block_.last - first + 1;
    if (!block_.expansions.Flat() || codeCount > EntryIndex::kMaxCodes) return false;
    std::uint32_t size = 0;
    if (!Decode(codeCount, &size)) return false;
    const unsigned char* text = buffers_.text.data();

    // Bytes in front of the first code's NUL belong to no entry the search
    // sees; the entry behind each NUL ends at the next one.
    std::uint32_t begin = 0;
    if (const unsigned char nul = block_.nulPositions[codes_[first]]; nul != pairs::kNoNul) {
      begin = std::uint32_t{nul} + 1;
    }
    while (begin < size) {
      const void* nul = std::memchr(text + begin, 0, size - begin);
      if (nul == nullptr) return false;  // bytes behind the last NUL: an entry without its end
      const auto end = static_cast<std::uint32_t>(static_cast<const unsigned char*>(nul) - text);
      if (!Close(text + begin, end - begin, begin)) return false;
      begin = end + 1;
    }
    return true;
  }

 private:
  // Copies the expansions of the block's codes one after the other into
  // buffers_.text, noting where each begins. False when the text grows
  // beyond kMaxTextPerCode bytes a code.
  bool Decode(std::uint32_t codeCount, std::uint32_t* size) {
    const std::uint32_t maxText = kMaxTextPerCode * codeCount;
    // Room for one more expansion behind the limit, and for the bytes a
    // copy may move behind it.
    const std::size_t room = std::size_t{maxText} + pairs::kMaxExpansion + CodeExpansions::kReadSlack;
    if (buffers_.text.size() < room) buffers_.text.resize(room);
    if (buffers_.codeStarts.size() < codeCount) buffers_.codeStarts.resize(codeCount);
    // Everything the loop reads in locals: the copies write bytes, which
    // could otherwise alias the members and have them read anew each time.
    unsigned char* const text = buffers_.text.data();
    std::uint32_t* const codeStarts = buffers_.codeStarts.data();
    const unsigned char* const codes = codes_ + block_.first;
    const CodeExpansions::Block expansions = block_.expansions;
    std::uint32_t at = 0;
    for (std::uint32_t i = 0; i < codeCount; ++i) {
      const unsigned char code = codes[i];
      const std::uint32_t length = expansions.Length(code);
      const unsigned char* bytes = expansions.Data(code);
      // Bytes behind the expansion are copied, or set, as well: the
      // comparisons of entries read 8 bytes past their ends.
      std::memcpy(text + at, bytes, CodeExpansions::kReadSlack);
      if (length > CodeExpansions::kReadSlack) {
        std::memcpy(text + at, bytes, length);
        std::memset(text + at + length, 0, CodeExpansions::kReadSlack);
      }
      codeStarts[i] = at;
      at += length;
      if (at > maxText) return false;
    }
    *size = at;
    return true;
  }

  // Where the entry whose first byte stands at offset in the text begins.
  EntryIndex::Start StartAt(std::uint32_t offset) {
    const std::uint32_t* starts = buffers_.codeStarts.data();
    const std::uint32_t count = block_.last - block_.first + 1;
    // The samples come in text order: search from the code of the last one.
    const std::uint32_t* code = std::upper_bound(starts + lastCode_, starts + count, offset) - 1;
    lastCode_ = static_cast<std::uint32_t>(code - starts);
    return EntryIndex::Start{block_.first + lastCode_, *code != offset};
  }

  bool Close(const unsigned char* entry, std::uint32_t length, std::uint32_t offset) {
    if (length == 0 || length > EntryIndex::kMaxEntryBytes) return false;
    if (withEndings_ && entry[0] == format::kEndingMark) return false;
    if (entries_ > 0 && !Follows(previous_, previousLength_, entry, length, withEndings_)) return false;
    if (entries_ % EntryIndex::kStride == 0) {
      // The entry is followed by its NUL in the text.
      keys_.push_back(PrefixKey(entry, withEndings_ ? format::kEndingMark : 0));
      const EntryIndex::Start start = StartAt(offset);
      const std::uint32_t relative = start.pos - block_.first;
      starts_.push_back(static_cast<std::uint16_t>(relative | (start.afterNul ? 0x8000u : 0u)));
    }
    ++entries_;
    previous_ = entry;
    previousLength_ = length;
    return true;
  }

  const unsigned char* codes_;
  const EntryIndex::BlockSource& block_;
  bool withEndings_;
  WalkBuffers& buffers_;
  std::vector<std::uint64_t>& keys_;
  std::vector<std::uint16_t>& starts_;
  const unsigned char* previous_ = nullptr;
  std::uint32_t previousLength_ = 0;
  std::size_t entries_ = 0;
  std::uint32_t lastCode_ = 0;
};

}  // namespace

void EntryIndex::Clear() {
  keys_.reset();
  starts_.reset();
  blocks_.reset();
  keptCount_ = 0;
  count_ = 0;
}

bool EntryIndex::Build(const unsigned char* codes, const BlockSource* blocks, std::size_t count,
                       bool withEndings) {
  Clear();
  try {
    std::unique_ptr<BlockEntries[]> entries(new BlockEntries[count == 0 ? 1 : count]);
    WalkBuffers buffers;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint16_t> starts;
    for (std::size_t b = 0; b < count; ++b) {
      const BlockSource& block = blocks[b];
      BlockEntries& out = entries[b];
      out.firstKept = static_cast<std::uint32_t>(keys.size());
      out.firstCode = block.first;
      if (block.last < block.first) {
        out.kept = 0;  // no codes, no entries
        continue;
      }
      BlockWalk walk(codes, block, withEndings, buffers, keys, starts);
      if (walk.Run()) {
        out.kept = static_cast<std::uint32_t>(keys.size()) - out.firstKept;
      } else {
        keys.resize(out.firstKept);
        starts.resize(out.firstKept);
      }
    }
    keys_.reset(new std::uint64_t[keys.empty() ? 1 : keys.size()]);
    starts_.reset(new std::uint16_t[keys.empty() ? 1 : keys.size()]);
    std::copy(keys.begin(), keys.end(), keys_.get());
    std::copy(starts.begin(), starts.end(), starts_.get());
    keptCount_ = keys.size();
    blocks_ = std::move(entries);
    count_ = count;
  } catch (const std::bad_alloc&) {
    Clear();
    return false;
  }
  return true;
}

EntryIndex::Block EntryIndex::At(std::size_t b) const {
  Block out;
  if (b >= count_ || blocks_[b].kept == kNotIndexed) return out;
  out.keys_ = keys_.get() + blocks_[b].firstKept;
  out.starts_ = starts_.get() + blocks_[b].firstKept;
  out.count_ = blocks_[b].kept;
  out.first_ = blocks_[b].firstCode;
  return out;
}

std::size_t EntryIndex::Bytes() const {
  if (count_ == 0) return 0;
  return keptCount_ * (sizeof(std::uint64_t) + sizeof(std::uint16_t)) +
         count_ * sizeof(BlockEntries);
}

}  // namespace stavkoll::dictionary
