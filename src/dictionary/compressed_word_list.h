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
// The layout of the word data is dictionary/block_layout.h's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dictionary/block_word_filters.h"
#include "dictionary/code_expansions.h"
#include "dictionary/entry_index.h"
#include "dictionary/first_word_keys.h"
#include "dictionary/lookup_cache.h"
#include "dictionary/word_list.h"

namespace stavkoll::dictionary {

// One block of the list. Its codes are bytes firstOffset to lastOffset of the
// list's data block; a block without codes has lastOffset below firstOffset.
struct BlockIndexEntry {
  std::uint32_t lastOffset = 0;
  std::uint32_t firstOffset = 0;
  std::unique_ptr<unsigned char[]> pairTable;  // pairs::kTableSize bytes
  // The block's first entry: stored text (word-coded), or what the first codes
  // decode to up to the NUL or the first ending mark (stream-coded).
  std::unique_ptr<char[]> firstWord;
};

// Whether Load builds what the list keeps for speed. Without it a list
// answers as the format describes, by bisection alone: the reference that
// tests and fuzz targets hold the faster searches to.
enum class Speedups { Built, None };

class CompressedWordList final : public WordList {
 public:
  // wordCoded and withEndings are header bytes 11 and 12.
  CompressedWordList(std::uint32_t wordCoded, std::uint32_t withEndings,
                     Speedups speedups = Speedups::Built);
  ~CompressedWordList() override;

  // Never fails: damaged data gives wrong answers, and every search ends
  // without reading a code outside the block it searches.
  bool Contains(const char* word) override;
  // length is the whole word data; swapped reverses the code lengths.
  // NoMemory when memory runs out; Damaged when the data is malformed: it
  // ends inside a pair description, a code length or a first word, a
  // description passes code 255, a code length reaches behind the end, or a
  // table is unfit for searching (pairs::CompleteNulPositions). The codes
  // are moved together in place and the block shrunk to them.
  LoadResult Load(platform::MemoryHandle block, std::uint32_t length, bool swapped) override;
  platform::MemoryHandle DataBlock() const override { return nullptr; }
  std::uint32_t DataLength() const override { return 0; }
  bool SetData(const char*, std::uint32_t) override { return false; }

  std::size_t BlockCount() const { return blockIndex_.size(); }
  // The first word of block i (i below BlockCount()).
  const char* FirstWord(std::size_t i) const { return blockIndex_[i]->firstWord.get(); }
  // Heap bytes of the codes' expansions.
  std::size_t ExpansionBytes() const { return expansions_.Bytes(); }
  // The number of blocks whose entries are indexed.
  std::size_t IndexedBlockCount() const;
  // Heap bytes of the word filters made so far.
  std::size_t FilterBytes() const { return filters_.Bytes(); }

 private:
  static constexpr std::size_t kNoBlock = ~std::size_t{0};

  LoadResult LoadBlocks(unsigned char* data, std::uint32_t length, bool swapped);
  // Expands the codes of every stream-coded block; false when memory runs out.
  bool BuildExpansions();
  // Keys of the first words and the entry index; without memory for them
  // the list answers all the same, only slower.
  void BuildIndexes();
  // Makes block b the one searched.
  void SelectBlock(std::size_t b);
  // Contains without the cache: the choice of a block by its first word,
  // then the search of that block.
  bool Search(const unsigned char* word);
  // The block whose first word is the last one at most word, by the
  // keys; kNoBlock when word sorts before every block. *equal tells
  // whether that first word is word.
  std::size_t ChooseBlock(const unsigned char* word, bool* equal) const;
  // The same by bisection over the first words, for blocks out of order.
  std::size_t BisectBlocks(const unsigned char* word, bool* equal) const;
  bool FindIndexedWord(const EntryIndex::Block& entries, std::uint32_t last,
                       const unsigned char* word);
  // The comparison of the entry beginning at start with word, as
  // CompareEntryAt gives it; *at is the code it stopped in.
  int CompareEntryFrom(EntryIndex::Start start, std::uint32_t last, const unsigned char* word,
                       std::uint32_t* at) const;
  bool FindStreamWord(std::uint32_t first, std::uint32_t last, const unsigned char* word);
  int CompareEntryAt(std::uint32_t first, std::uint32_t last, std::uint32_t& pos,
                     std::uint32_t& next, const unsigned char* word);
  // The next position CompareEntryAt gives for an entry that begins in the
  // code at pos or behind it: from (at least the probed position, and no
  // further than the entry's NUL), or the code holding the entry's NUL when
  // that lies behind from (last when the block ends first).
  std::uint32_t EntryEnd(std::uint32_t pos, std::uint32_t from, std::uint32_t last) const;
  bool FindCodedWord(std::uint32_t first, std::uint32_t last, const unsigned char* word);

  std::vector<std::unique_ptr<BlockIndexEntry>> blockIndex_;
  platform::MemoryHandle block_ = nullptr;
  std::unique_ptr<unsigned char[]> expansionStack_;
  // For a block without expansions in expansions_: the latest one expanded.
  std::unique_ptr<unsigned char[]> scratch_;
  CodeExpansions expansions_;
  FirstWordKeys firstWordKeys_;
  EntryIndex entryIndex_;
  BlockWordFilters filters_;
  LookupCache cache_;
  std::uint32_t wordCoded_;
  std::uint32_t withEndings_;
  Speedups speedups_;
  // Set by Contains for the block it searches.
  const unsigned char* currentPairs_ = nullptr;
  const unsigned char* currentNulPositions_ = nullptr;
  CodeExpansions::Block currentExpansions_;
  const unsigned char* codes_ = nullptr;  // the locked data block during a search
};

// Decodes the first entry of a stream-coded block from codes[0..n-1] into
// out (at least kMaxFirstWord + 1 bytes, NUL-terminated): leading NULs are
// dropped, and the word ends at the NUL or ending mark behind its first
// byte. Writes "GSError1" to standard output when the word reaches
// kMaxFirstWord bytes and "GSError2" when its pairs nest more than 1000
// deep; the word is then the bytes decoded so far.
inline constexpr std::size_t kMaxFirstWord = 1000;
void DecodeFirstWord(const unsigned char* codes, std::uint32_t n, const unsigned char* table,
                     char* out);

}  // namespace stavkoll::dictionary
