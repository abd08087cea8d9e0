// The word list of prepared dictionaries: sorted entries cut into blocks,
// each block coded with a byte-pair table of its own (dictionary/pair_table.h).
// A lookup bisects the blocks' first words, then the codes of one block, and
// expands only the entries it compares. The list can be searched, not changed
// nor handed out.
//
// For speed the list also keeps, from load on: the keys of the blocks'
// first words (first_word_keys.h), to choose a block without following
// pointers; for stream-coded blocks every code's expansion
// (code_expansions.h), so that an entry is read by pointer instead of being
// expanded on the stack, and where their entries begin (entry_index.h), so
// that a lookup bisects entries instead of code positions; and the answers
// of recent lookups (lookup_cache.h). For the default Swedish dictionary
// (268 blocks) that is about 1.25 MB beside the 1.4 MB of codes, tables
// and first words. Each indexed block also gets a filter of its words the
// first time a lookup comes to it (block_word_filters.h), about 0.3 MB once
// every block has been searched.
//
// The layout of the word data is dictionary/block_layout.h's. A lookup
// goes through the cache, then chooses its block (block_choice.h) and
// searches it (block_search.h); the load reads the blocks
// (compressed_block_loader.h) and then builds the speedups.
#pragma once

#include <cstdint>
#include <memory>

#include "dictionary/block_word_filters.h"
#include "dictionary/code_expansions.h"
#include "dictionary/compressed_block_loader.h"
#include "dictionary/entry_index.h"
#include "dictionary/first_word_keys.h"
#include "dictionary/lookup_cache.h"
#include "dictionary/word_list.h"

namespace stavkoll::dictionary {

// Whether Load builds what the list keeps for speed. Without it a list
// answers as the format describes, by bisection alone: the reference that
// tests and fuzz targets hold the faster searches to.
enum class Speedups { Built, None };

class CompressedWordList final : public WordList {
 public:
  // wordCoded and withEndings are header bytes 11 and 12.
  CompressedWordList(std::uint32_t wordCoded, std::uint32_t withEndings,
                     Speedups speedups = Speedups::Built);

  // Never fails: damaged data gives wrong answers, and every search ends
  // without reading a code outside the block it searches.
  bool Contains(const char* word) override;
  // length is the whole word data; swapped reverses the code lengths.
  // NoMemory when memory runs out; Damaged when the data is malformed: it
  // ends inside a pair description, a code length or a first word, a
  // description passes code 255, a code length reaches behind the end, or a
  // table is unfit for searching (pairs::CompleteNulPositions). The codes
  // are moved together in place and the block shrunk to them.
  [[nodiscard]] LoadResult Load(platform::MemoryBlock block, std::uint32_t length,
                                bool swapped) override;
  platform::MemoryHandle DataBlock() const override { return nullptr; }
  std::uint32_t DataLength() const override { return 0; }
  [[nodiscard]] bool SetData(const char*, std::uint32_t) override { return false; }

  std::size_t BlockCount() const { return blocks_.size(); }
  // The first word of block i (i below BlockCount()).
  const char* FirstWord(std::size_t i) const { return blocks_[i]->firstWord.get(); }
  // Heap bytes of the codes' expansions.
  std::size_t ExpansionBytes() const { return expansions_.Bytes(); }
  // The number of blocks whose entries are indexed.
  std::size_t IndexedBlockCount() const;
  // Heap bytes of the word filters made so far.
  std::size_t FilterBytes() const { return filters_.Bytes(); }

 private:
  // Expands the codes of every stream-coded block; false when memory runs out.
  [[nodiscard]] bool BuildExpansions();
  // Keys of the first words and the entry index; without memory for them
  // the list answers all the same, only slower.
  void BuildIndexes();
  // Contains without the cache: the choice of a block by its first word,
  // then the search of that block. key is the word's PrefixKey.
  bool Search(const unsigned char* word, std::uint64_t key);

  BlockIndex blocks_;
  platform::MemoryBlock block_;
  CodeExpansions expansions_;
  FirstWordKeys firstWordKeys_;
  EntryIndex entryIndex_;
  BlockWordFilters filters_;
  LookupCache cache_;
  std::uint32_t wordCoded_;
  std::uint32_t withEndings_;
  Speedups speedups_;
};

}  // namespace stavkoll::dictionary
