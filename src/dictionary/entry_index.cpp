#include "dictionary/entry_index.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "dictionary/file_format.h"
#include "dictionary/flat_entry_reader.h"
#include "dictionary/prefix_key.h"
#include "platform/memory_shortage.h"

namespace stavkoll::dictionary {
namespace {

// Finds the kept entries of one block: its first entry, then at every
// kCodeStride-th code the entry behind the first NUL at or after it.
class BlockWalk {
 public:
  BlockWalk(const unsigned char* codes, const EntryIndex::BlockSource& block, bool withEndings,
            std::vector<std::uint64_t>& keys, std::vector<std::uint16_t>& starts)
      : codes_(codes), nulPositions_(block.nulPositions), expansions_(block.expansions),
        first_(block.first), last_(block.last), withEndings_(withEndings), keys_(keys),
        starts_(starts) {}

  // False when the block cannot be indexed.
  [[nodiscard]] bool Run() {
    if (!expansions_.Flat() || last_ - first_ + 1 > EntryIndex::kMaxCodes) return false;
    // Bytes in front of the first code's NUL belong to no entry the search
    // sees.
    std::uint32_t from = first_;  // where the next NUL is looked for
    EntryIndex::Start start{first_, false};
    if (HasNul(first_)) {
      if (!Behind(first_, &start)) return true;  // no entry at all
      from = first_ + 1;
    }
    Keep(start);
    for (std::uint32_t point = first_ + EntryIndex::kCodeStride; point <= last_;
         point += EntryIndex::kCodeStride) {
      std::uint32_t q = std::max(point, from);
      while (q <= last_ && !HasNul(q)) ++q;
      if (q > last_ || !Behind(q, &start)) break;
      Keep(start);
      from = q + 1;
      if (from > last_) break;
    }
    return true;
  }

 private:
  bool HasNul(std::uint32_t pos) const { return nulPositions_[codes_[pos]] != pairs::kNoNul; }

  // The entry behind the NUL of the code at pos; false when the block ends
  // there.
  bool Behind(std::uint32_t pos, EntryIndex::Start* next) const {
    const unsigned char code = codes_[pos];
    if (std::uint32_t{nulPositions_[code]} + 1 < expansions_.Length(code)) {
      *next = EntryIndex::Start{pos, true};
      return true;
    }
    if (pos == last_) return false;
    *next = EntryIndex::Start{pos + 1, false};
    return true;
  }

  // Keeps the entry's start and the key of its stem.
  void Keep(EntryIndex::Start start) {
    FlatEntryReader e(codes_, last_, nulPositions_, expansions_, start);
    const unsigned char stop = withEndings_ ? format::kEndingMark : 0;
    unsigned char head[kPrefixKeyBytes + 1] = {};
    for (unsigned i = 0; i < kPrefixKeyBytes && e.Byte() != 0 && e.Byte() != stop; ++i, e.Step()) {
      head[i] = e.Byte();
    }
    keys_.push_back(PrefixKey(head));
    const std::uint32_t relative = start.pos - first_;
    starts_.push_back(static_cast<std::uint16_t>(relative | (start.afterNul ? 0x8000u : 0u)));
  }

  const unsigned char* codes_;
  const unsigned char* nulPositions_;
  CodeExpansions::Block expansions_;
  std::uint32_t first_;
  std::uint32_t last_;
  bool withEndings_;
  std::vector<std::uint64_t>& keys_;
  std::vector<std::uint16_t>& starts_;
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
  const bool built = platform::Grows([&] { BuildOrThrow(codes, blocks, count, withEndings); });
  if (!built) Clear();
  return built;
}

void EntryIndex::BuildOrThrow(const unsigned char* codes, const BlockSource* blocks,
                              std::size_t count, bool withEndings) {
  std::unique_ptr<BlockEntries[]> entries(new BlockEntries[count == 0 ? 1 : count]);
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
    BlockWalk walk(codes, block, withEndings, keys, starts);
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
}

std::size_t EntryIndex::Bytes() const {
  if (count_ == 0) return 0;
  return keptCount_ * (sizeof(std::uint64_t) + sizeof(std::uint16_t)) +
         count_ * sizeof(BlockEntries);
}

}  // namespace stavkoll::dictionary
