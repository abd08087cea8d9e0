#include "dictionary/block_word_filters.h"

#include <new>

#include "dictionary/file_format.h"
#include "dictionary/flat_entry_reader.h"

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

std::uint32_t WordOf(std::uint64_t hash, std::uint32_t words) {
  return static_cast<std::uint32_t>(((hash & 0xFFFFFFFFu) * words) >> 32);
}

std::uint64_t BitsOf(std::uint64_t hash) {
  return std::uint64_t{1} << ((hash >> 32) & 63) | std::uint64_t{1} << ((hash >> 40) & 63);
}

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
  if (f.state != State::Made) return true;
  const std::uint64_t bits = BitsOf(hash);
  return (f.bits[WordOf(hash, f.words)] & bits) == bits;
}

void BlockWordFilters::Make(Filter& f, const unsigned char* codes, std::uint32_t first,
                            std::uint32_t last, const unsigned char* nulPositions,
                            CodeExpansions::Block expansions, EntryIndex::Start start,
                            bool withEndings) {
  f.state = State::None;
  if (last < first) return;
  const std::uint64_t codeCount = std::uint64_t{last} - first + 1;
  const auto words = static_cast<std::uint32_t>((codeCount * kBitsPerCode + 63) / 64);
  std::unique_ptr<std::uint64_t[]> bits(new (std::nothrow) std::uint64_t[words]());
  if (bits == nullptr) return;
  auto keep = [&bits, words](const WordHash& h) {
    const std::uint64_t hash = h.Done();
    bits[WordOf(hash, words)] |= BitsOf(hash);
  };

  std::uint64_t budget = codeCount * kBytesPerCode;
  for (;;) {
    FlatEntryReader e(codes, last, nulPositions, expansions, start);
    // Reads the bytes up to the next ending mark or the entry's end into h.
    auto take = [&e, &budget, withEndings](WordHash& h) {
      for (; e.Byte() != 0 && (!withEndings || e.Byte() != format::kEndingMark); e.Step()) {
        if (budget-- == 0) return false;
        h.Add(e.Byte());
      }
      return true;
    };
    WordHash stem;
    if (!take(stem)) return;
    keep(stem);
    while (withEndings && e.Byte() == format::kEndingMark) {
      if (budget-- == 0) return;
      e.Step();
      WordHash word = stem;
      if (!take(word)) return;
      keep(word);
    }
    // As the index search moves on: the entry's NUL is in the code the
    // reader stopped in or behind it, never in the code holding the NUL in
    // front of the entry.
    const std::uint32_t at = e.At();
    const std::uint32_t from = at > start.pos || !start.afterNul ? at : start.pos + 1;
    if (!NextEntryStart(codes, from, last, nulPositions, expansions, &start)) break;
  }
  f.bits = std::move(bits);
  f.words = words;
  f.state = State::Made;
}

}  // namespace stavkoll::dictionary
