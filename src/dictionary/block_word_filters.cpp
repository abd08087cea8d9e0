#include "dictionary/block_word_filters.h"

#include <new>

#include "dictionary/entry_comparison.h"
#include "dictionary/file_format.h"

namespace stavkoll::dictionary {
namespace {

// FNV-1a over the bytes, so that a stem's state can be carried into each of
// its endings, and a final mix for the bits the filter takes.
class WordHash {
 public:
  void Add(unsigned char c) { h_ = (h_ ^ c) * 0x100000001B3u; }
  std::uint64_t Done() const {
    std::uint64_t h = h_;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53u;
    h ^= h >> 33;
    return h;
  }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325u;
};

}  // namespace

bool BlockWordFilters::Hash(const unsigned char* word, std::uint64_t* hash) {
  if (word[0] == 0) return false;
  // One test a byte for both the NUL and the ending mark, the two least.
  static_assert(format::kEndingMark == 1);
  WordHash h;
  const unsigned char* p = word;
  for (; *p > format::kEndingMark; ++p) h.Add(*p);
  if (*p == format::kEndingMark) return false;
  *hash = h.Done();
  return true;
}

bool BlockWordFilters::Reset(std::size_t count) {
  Clear();
  filters_.reset(new (std::nothrow) Filter[count == 0 ? 1 : count]);
  if (filters_ == nullptr) return false;
  count_ = count;
  return true;
}

void BlockWordFilters::Clear() {
  filters_.reset();
  count_ = 0;
}

std::size_t BlockWordFilters::Bytes() const {
  std::size_t n = count_ * sizeof(Filter);
  for (std::size_t i = 0; i < count_; ++i) n += filters_[i].words * sizeof(std::uint64_t);
  return n;
}

bool BlockWordFilters::MayHold(std::size_t b, std::uint64_t hash, const unsigned char* codes,
                               std::uint32_t first, std::uint32_t last,
                               const unsigned char* nulPositions, CodeExpansions::Block expansions,
                               EntryIndex::Start start, bool withEndings) {
  if (b >= count_) return true;
  Filter& f = filters_[b];
  if (f.state == State::Unmade) {
    Make(f, codes, first, last, nulPositions, expansions, start, withEndings);
  }
  return MayHoldMade(b, hash);
}

void BlockWordFilters::Make(Filter& f, const unsigned char* codes, std::uint32_t first,
                            std::uint32_t last, const unsigned char* nulPositions,
                            CodeExpansions::Block expansions, EntryIndex::Start start,
                            bool withEndings) {
  f.state = State::None;
  if (last < first || start.pos < first || start.pos > last) return;
  const std::uint64_t codeCount = std::uint64_t{last} - first + 1;
  const auto words = static_cast<std::uint32_t>((codeCount * kBitsPerCode + 63) / 64);
  std::unique_ptr<std::uint64_t[]> bits(new (std::nothrow) std::uint64_t[words]());
  if (bits == nullptr) return;
  auto keep = [&bits, words](const WordHash& h) {
    const std::uint64_t hash = h.Done();
    bits[WordOf(hash, words)] |= BitsOf(hash);
  };

  // One pass over the codes' expansions instead of an entry reader for each
  // entry: the index search reads an entry from its start to its NUL, the
  // next one from behind that NUL, so the entries it can read are the runs
  // between the NULs, each cut short only by the block's end or by
  // kMaxEntry; a run that reaches kMaxEntry leaves the block without a
  // filter. A run the search would step over (behind a second NUL in one
  // code) only adds words, which a filter may.
  const unsigned char stop = withEndings ? format::kEndingMark : 0;
  std::uint64_t budget = codeCount * kBytesPerCode;
  // The expansions' bytes of the run's codes so far, as the search's reader
  // counts them against kMaxEntry.
  std::uint64_t entryBytes = 0;
  WordHash h;     // the run's stem, or its stem and the ending so far
  WordHash stem;  // the run's stem, once an ending has begun
  bool inEnding = false;
  // The first code from behind its NUL when the first entry begins there.
  std::uint32_t skip = start.afterNul ? nulPositions[codes[start.pos]] + 1u : 0u;
  for (std::uint32_t q = start.pos; q <= last; ++q, skip = 0) {
    const unsigned char code = codes[q];
    const std::uint32_t length = expansions.Length(code);
    const unsigned char* p = expansions.Data(code);
    const unsigned char* end = p + length;
    p += skip;
    if (entryBytes >= kMaxEntry || length > budget) return;
    budget -= length;
    entryBytes += length;
    for (; p != end; ++p) {
      const unsigned char c = *p;
      if (c > stop) {
        h.Add(c);
        continue;
      }
      keep(h);
      if (c == 0) {
        h = WordHash();
        inEnding = false;
        entryBytes = p + 1 != end ? length : 0;
      } else if (inEnding) {
        h = stem;
      } else {
        stem = h;
        inEnding = true;
      }
    }
  }
  // A NUL as the block's last byte closes the last run; else the block's
  // end does, as the reader gives a NUL there.
  const unsigned char lastCode = codes[last];
  const std::uint32_t lastLength = expansions.Length(lastCode);
  if (lastLength == 0 || expansions.Data(lastCode)[lastLength - 1] != 0) keep(h);
  f.bits = std::move(bits);
  f.words = words;
  f.state = State::Made;
}

}  // namespace stavkoll::dictionary
