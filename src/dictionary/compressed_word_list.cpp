#include "dictionary/compressed_word_list.h"

#include <algorithm>
#include <new>

#include "dictionary/block_choice.h"
#include "dictionary/block_search.h"
#include "dictionary/pair_table.h"
#include "dictionary/prefix_key.h"
#include "platform/memory_shortage.h"

namespace stavkoll::dictionary {

// Loading, index building and searching all branch on these values, so they must be the same for
// all three.
CompressedWordList::CompressedWordList(std::uint32_t wordCoded, std::uint32_t withEndings,
                                       Speedups speedups)
    : wordCoded_(wordCoded), withEndings_(withEndings), speedups_(speedups) {}

LoadResult CompressedWordList::Load(platform::MemoryBlock block, std::uint32_t length,
                                    bool swapped) {
  block_ = std::move(block);
  blocks_.clear();
  expansions_.Clear();
  firstWordKeys_.Clear();
  entryIndex_.Clear();
  filters_.Clear();
  cache_.Clear();
  if (!block_) return LoadResult::Damaged;
  LoadResult result = LoadResult::NoMemory;
  std::uint32_t used = 0;
  {
    const platform::BlockLock data(block_.Get());
    const bool read = platform::Grows(
        [&] { result = ReadBlocks(data.Bytes(), length, swapped, wordCoded_ != 0, blocks_); });
    if (!read) result = LoadResult::NoMemory;
    if (result == LoadResult::Built && !blocks_.empty()) used = blocks_.back()->lastOffset + 1;
  }
  if (result == LoadResult::Built && !BuildExpansions()) result = LoadResult::NoMemory;
  if (result != LoadResult::Built) {
    blocks_.clear();
    return result;
  }
  // Without memory for these the list answers all the same, only slower.
  // The cache grows with the list: 64 slots a block, 16384 for the default
  // dictionary's 268 blocks.
  if (speedups_ == Speedups::Built) {
    if (!cache_.Reset(64 * blocks_.size())) cache_.Clear();
    BuildIndexes();
  }
  // The codes stay where they are; a failed shrink keeps the larger block.
  (void)block_.Resize(used + 1);
  return LoadResult::Built;
}

bool CompressedWordList::BuildExpansions() {
  // Word-coded searches compare codes unexpanded; the reference search
  // expands on the stack.
  if (wordCoded_ != 0 || speedups_ == Speedups::None) return true;
  std::unique_ptr<const unsigned char*[]> tables(
      new (std::nothrow) const unsigned char*[std::max<std::size_t>(blocks_.size(), 1)]);
  if (tables == nullptr) return false;
  for (std::size_t i = 0; i < blocks_.size(); ++i) tables[i] = blocks_[i]->pairTable.get();
  return expansions_.Build(tables.get(), blocks_.size());
}

void CompressedWordList::BuildIndexes() {
  const std::size_t count = blocks_.size();
  std::unique_ptr<const unsigned char*[]> firstWords(
      new (std::nothrow) const unsigned char*[std::max<std::size_t>(count, 1)]);
  if (firstWords == nullptr) return;
  for (std::size_t i = 0; i < count; ++i) {
    firstWords[i] = reinterpret_cast<const unsigned char*>(blocks_[i]->firstWord.get());
  }
  // Without keys (first words out of order, or no memory) blocks are
  // chosen by bisection.
  (void)firstWordKeys_.Build(firstWords.get(), count);
  if (wordCoded_ != 0) return;

  std::unique_ptr<EntryIndex::BlockSource[]> sources(
      new (std::nothrow) EntryIndex::BlockSource[std::max<std::size_t>(count, 1)]);
  if (sources == nullptr) return;
  for (std::size_t i = 0; i < count; ++i) {
    const BlockIndexEntry& block = *blocks_[i];
    sources[i].first = block.firstOffset;
    sources[i].last = block.lastOffset;
    sources[i].nulPositions = block.pairTable.get() + pairs::kNulPositions;
    sources[i].expansions = expansions_.At(i);
  }
  const platform::BlockLock codes(block_.Get());
  if (entryIndex_.Build(codes.Bytes(), sources.get(), count, withEndings_ != 0) &&
      !filters_.Reset(count)) {
    filters_.Clear();
  }
}

std::size_t CompressedWordList::IndexedBlockCount() const {
  std::size_t n = 0;
  for (std::size_t i = 0; i < blocks_.size(); ++i) n += entryIndex_.At(i).Indexed() ? 1 : 0;
  return n;
}

bool CompressedWordList::Contains(const char* word) {
  if (blocks_.empty() || word == nullptr) return false;
  const auto* w = reinterpret_cast<const unsigned char*>(word);
  LookupCache::Probe probe;
  const LookupCache::Answer kept = cache_.Find(w, &probe);
  if (kept != LookupCache::Answer::Unknown) return kept == LookupCache::Answer::Present;
  // The cache has read the first bytes of a word it may keep already.
  const bool found = Search(w, probe.Imaged() ? PrefixKeyOfBytes(probe.image[0]) : PrefixKey(w));
  cache_.Keep(probe, found);
  return found;
}

bool CompressedWordList::Search(const unsigned char* w, std::uint64_t key) {
  const BlockChoice choice = firstWordKeys_.Empty() ? BisectBlocks(blocks_, w)
                                                    : ChooseBlockByKeys(firstWordKeys_, blocks_, w, key);
  // Before the first block, and so before every block.
  if (choice.block == BlockChoice::kNoBlock) return false;
  if (choice.equal) return true;

  const std::size_t b = choice.block;
  const BlockIndexEntry& entry = *blocks_[b];
  if (entry.lastOffset < entry.firstOffset) return false;
  const EntryIndex::Block entries = wordCoded_ != 0 ? EntryIndex::Block{} : entryIndex_.At(b);
  // Most words a block does not hold end at its filter, before the search
  // is set up; only a block's first filter needs the block's data.
  std::uint64_t hash = 0;
  const bool filtered = entries.Indexed() && entries.Count() > 0 && BlockWordFilters::Hash(w, &hash);
  if (filtered && !filters_.Unmade(b) && !filters_.MayHoldMade(b, hash)) return false;

  const platform::BlockLock lock(block_.Get());
  const unsigned char* codes = lock.Bytes();
  const unsigned char* nulPositions = entry.pairTable.get() + pairs::kNulPositions;
  const CodeExpansions::Block expansions = expansions_.At(b);
  const bool withEndings = withEndings_ != 0;
  const BlockSearch search{codes,        entry.firstOffset, entry.lastOffset, entry.pairTable.get(),
                           nulPositions, expansions,        withEndings};
  if (wordCoded_ != 0) return FindCodedWord(search, w);
  if (!entries.Indexed()) return FindStreamWord(search, w);
  if (filtered && filters_.Unmade(b) &&
      !filters_.MayHold(b, hash, codes, entry.firstOffset, entry.lastOffset, nulPositions,
                        expansions, entries.StartOf(0), withEndings)) {
    return false;
  }
  return FindIndexedWord(search, entries, w, key);
}

}  // namespace stavkoll::dictionary
