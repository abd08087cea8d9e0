// The word list of prepared dictionaries: sorted entries cut into blocks,
// each block coded with a byte-pair table of its own (dictionary/pair_table.h).
// A lookup bisects the blocks' first words, then the codes of one block, and
// expands only the entries it compares. The list can be searched, not changed
// nor handed out.
//
// For speed, a stream-coded list also keeps, from load on: every code's
// expansion (code_expansions.h), so that an entry is read by pointer
// instead of being expanded on the stack; the top probes of each block's
// search (probe_memo.h); and the answers of recent lookups
// (lookup_cache.h). For the default Swedish dictionary (268 blocks) that
// is about 0.9 MB beside the 1.4 MB of codes, tables and first words.
//
// The layout of the word data is dictionary/block_layout.h's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dictionary/code_expansions.h"
#include "dictionary/lookup_cache.h"
#include "dictionary/probe_memo.h"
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

class CompressedWordList final : public WordList {
 public:
  // wordCoded and withEndings are header bytes 11 and 12.
  CompressedWordList(std::uint32_t wordCoded, std::uint32_t withEndings);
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
  // Heap bytes of what the list keeps for speed: the codes' expansions and
  // the answers of recent lookups.
  std::size_t ExpansionBytes() const { return expansions_.Bytes(); }
  std::size_t CacheBytes() const { return cache_.Bytes(); }
  std::size_t ProbeMemoBytes() const { return memo_.Bytes(); }

 private:
  LoadResult LoadBlocks(unsigned char* data, std::uint32_t length, bool swapped);
  // Expands the codes of every stream-coded block; false when memory runs out.
  bool BuildExpansions();
  // Keeps the top probes of every stream-coded block's search in memo_
  // (none when memory runs out).
  void BuildProbeMemo();
  // Fills node n of block b for a search between lo and hi, and its children.
  void KeepProbes(std::size_t b, std::size_t n, std::int64_t lo, std::int64_t hi,
                  std::uint32_t first, std::uint32_t last);
  // CompareEntryAt's result, pos and next from a kept node; false when its
  // kept bytes do not decide, and CompareEntryAt must run.
  bool CompareKept(const ProbeNode& node, const unsigned char* word, int* r, std::uint32_t* pos,
                   std::uint32_t* next) const;
  // Makes block b the one searched.
  void SelectBlock(std::size_t b);
  // Contains without the cache: the bisection over the blocks' first
  // words, then the search of one block.
  bool Search(const unsigned char* word);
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
  LookupCache cache_;
  ProbeMemo memo_;
  std::uint32_t wordCoded_;
  std::uint32_t withEndings_;
  // Set by Contains for the block it searches.
  const unsigned char* currentPairs_ = nullptr;
  const unsigned char* currentNulPositions_ = nullptr;
  CodeExpansions::Block currentExpansions_;
  std::size_t currentBlock_ = 0;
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
