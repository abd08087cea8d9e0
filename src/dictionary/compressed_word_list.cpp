/*
 * Answers whether a word is in a list whose entries stay pair-compressed in memory. Load checks
 * the blocks, packs their codes together at the front of the memory block it owns, and then builds
 * optional aids for faster search. Contains asks the cache first and otherwise calls Search, which
 * picks the one block whose first word is at most the word and searches only there. That last step
 * compares codes, uses the entry index behind a Bloom filter, or bisects the code stream. The
 * block searches read codes_ and the current block's tables, so SelectBlock and the memory lock
 * must come first.
 */
#include "dictionary/compressed_word_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "dictionary/block_layout.h"
#include "dictionary/entry_comparison.h"
#include "dictionary/file_format.h"
#include "dictionary/flat_entry_reader.h"
#include "dictionary/pair_table.h"
#include "dictionary/prefix_key.h"
#include "dictionary/stream_entry_reader.h"

namespace stavkoll::dictionary {
// Expands codes only until the first entry's stem is complete, and leaves it NUL-terminated in
// out, which needs room for kMaxFirstWord + 1 bytes. Zero codes give an empty string.
void DecodeFirstWord(const unsigned char* codes, std::uint32_t n, const unsigned char* table,
                     char* out) {
  constexpr std::size_t kStackLimit = 1000;
  unsigned char stack[kStackLimit + 2];
  std::size_t top = 0;
  std::size_t size = 0;
  std::uint32_t read = 0;
  for (;;) {
    unsigned char x;
    if (top > 0) {
      // Pending parts of a pair come before the next code of the block, so the bytes appear in
      // text order.
      x = stack[--top];
    } else if (read < n) {
      x = codes[read++];
    } else {
      break;
    }
    if (!pairs::IsLiteral(table, x)) {
      // With top at 1000 the two pushes below still fit and fill the array's 1002 places exactly;
      // a larger top stops the expansion and keeps the bytes decoded so far.
      if (top > kStackLimit) {
        std::puts("GSError2");
        break;
      }
      // The second part goes on first, so that the first part is popped and expanded before it.
      stack[top++] = pairs::Second(table, x);
      stack[top++] = pairs::First(table, x);
      continue;
    }
    // Leading NULs belong to no entry: codes expanding to NUL, c, a, t, NUL give "cat".
    if (size == 0 && x == 0) continue;
    if (size == kMaxFirstWord) {
      std::puts("GSError1");
      break;
    }
    out[size++] = static_cast<char>(x);
    // The stem ends at its NUL or at the mark before its endings, and that byte is dropped again.
    // As size must be 2 or more, a mark that is the very first byte is kept as text.
    if (size >= 2 && (x == 0 || x == format::kEndingMark)) {
      --size;
      break;
    }
  }
  out[size] = 0;
}

// Loading, index building and searching all branch on these values, so they must be the same for
// all three.
CompressedWordList::CompressedWordList(std::uint32_t wordCoded, std::uint32_t withEndings,
                                       Speedups speedups)
    : wordCoded_(wordCoded), withEndings_(withEndings), speedups_(speedups) {}

CompressedWordList::~CompressedWordList() { platform::GlobalFree(block_); }

// Takes ownership of block whatever the result, and frees the one held before. After any result
// but Built the list has no blocks, and Contains answers false.
LoadResult CompressedWordList::Load(platform::MemoryHandle block, std::uint32_t length,
                                    bool swapped) {
  platform::GlobalFree(block_);
  block_ = block;
  // Everything derived from the old block goes before the new one is read, so a failed load leaves
  // no cached answer or index of the former list.
  blockIndex_.clear();
  expansions_.Clear();
  firstWordKeys_.Clear();
  entryIndex_.Clear();
  filters_.Clear();
  cache_.Clear();
  if (block_ == nullptr) return LoadResult::Damaged;
  expansionStack_.reset(new (std::nothrow) unsigned char[pairs::kStackSize]);
  scratch_.reset(new (std::nothrow) unsigned char[pairs::kMaxExpansion]);
  if (expansionStack_ == nullptr || scratch_ == nullptr) return LoadResult::NoMemory;
  auto* data = static_cast<unsigned char*>(platform::GlobalLock(block_));
  LoadResult result = LoadResult::Built;
  try {
    result = LoadBlocks(data, length, swapped);
  } catch (const std::bad_alloc&) {
    result = LoadResult::NoMemory;
  }
  std::uint32_t used = 0;
  // The last block's end is the end of all packed codes: blocks of 5 and 3 codes end at offset 7,
  // so used is 8 and 9 bytes are kept below.
  if (result == LoadResult::Built && !blockIndex_.empty()) {
    used = blockIndex_.back()->lastOffset + 1;
  }
  platform::GlobalUnlock(block_);
  // The expansions must exist before BuildIndexes, which hands them to the entry index. Unlike the
  // other aids, running out of memory here fails the load.
  if (result == LoadResult::Built && !BuildExpansions()) result = LoadResult::NoMemory;
  if (result != LoadResult::Built) {
    blockIndex_.clear();
    return result;
  }
  // Without memory for these the list answers all the same, only slower.
  // The cache grows with the list: 64 slots a block, 16384 for the default
  // dictionary's 268 blocks.
  if (speedups_ == Speedups::Built) {
    if (!cache_.Reset(64 * blockIndex_.size())) cache_.Clear();
    BuildIndexes();
  }
  // The codes stay where they are; a failed shrink keeps the larger block.
  if (platform::MemoryHandle smaller = platform::GlobalReAlloc(block_, used + 1)) {
    block_ = smaller;
  }
  return LoadResult::Built;
}

// Reads block after block at read and moves the codes down to write, dropping the headers and
// tables between them. Offsets kept in the index are therefore positions in the packed codes, not
// in the file.
LoadResult CompressedWordList::LoadBlocks(unsigned char* data, std::uint32_t length, bool swapped) {
  std::uint32_t read = 0;
  std::uint32_t write = 0;
  char firstWord[kMaxFirstWord + 1];
  while (read < length) {
    std::unique_ptr<BlockIndexEntry> entry(new (std::nothrow) BlockIndexEntry);
    if (entry == nullptr) return LoadResult::NoMemory;
    entry->pairTable.reset(new (std::nothrow) unsigned char[pairs::kTableSize]);
    if (entry->pairTable == nullptr) return LoadResult::NoMemory;
    unsigned char* table = entry->pairTable.get();

    format::BlockLayout layout;
    if (format::ReadBlockLayout(data, length, read, swapped, wordCoded_ != 0, table, &layout) !=
        format::BlockFault::kNone) {
      return LoadResult::Damaged;
    }
    const std::uint32_t n = layout.codeCount;
    read = layout.codesAt;

    const char* text = firstWord;
    std::size_t textLength = layout.firstWordLength;
    if (wordCoded_ != 0) {
      // Word-coded blocks carry their first word as plain text; for the others it is decoded from
      // the codes.
      text = reinterpret_cast<const char*>(data + layout.firstWordAt);
    } else {
      DecodeFirstWord(data + read, n, table, firstWord);
      textLength = std::strlen(firstWord);
    }
    entry->firstWord.reset(new (std::nothrow) char[textLength + 1]);
    if (entry->firstWord == nullptr) return LoadResult::NoMemory;
    // The copy has to come before the codes are moved, since the move may overwrite the place in
    // data where text points.
    std::memcpy(entry->firstWord.get(), text, textLength);
    entry->firstWord[textLength] = 0;

    if (n == 0) {
      // With write at 5, an empty block gets first 6 and last 5. Raising first instead of lowering
      // last keeps the unsigned offset from wrapping when write is 0.
      entry->firstOffset = write + 1;  // no codes: last below first
      entry->lastOffset = write;
    } else {
      entry->firstOffset = write;
      entry->lastOffset = write + n - 1;
    }
    // Source and target can overlap when the gap between them is smaller than n, hence memmove.
    std::memmove(data + write, data + read, n);
    write += n;
    read += n;
    blockIndex_.push_back(std::move(entry));
  }
  return LoadResult::Built;
}

bool CompressedWordList::BuildExpansions() {
  // Word-coded searches compare codes unexpanded; the reference search
  // expands on the stack.
  if (wordCoded_ != 0 || speedups_ == Speedups::None) return true;
  std::unique_ptr<const unsigned char*[]> tables(
      new (std::nothrow) const unsigned char*[std::max<std::size_t>(blockIndex_.size(), 1)]);
  if (tables == nullptr) return false;
  for (std::size_t i = 0; i < blockIndex_.size(); ++i) tables[i] = blockIndex_[i]->pairTable.get();
  return expansions_.Build(tables.get(), blockIndex_.size());
}

// Each step that runs out of memory simply returns, and Search takes the slower path for whatever
// is absent.
void CompressedWordList::BuildIndexes() {
  const std::size_t count = blockIndex_.size();
  std::unique_ptr<const unsigned char*[]> firstWords(
      new (std::nothrow) const unsigned char*[std::max<std::size_t>(count, 1)]);
  if (firstWords == nullptr) return;
  for (std::size_t i = 0; i < count; ++i) {
    firstWords[i] = reinterpret_cast<const unsigned char*>(blockIndex_[i]->firstWord.get());
  }
  firstWordKeys_.Build(firstWords.get(), count);
  // Word-coded blocks have no expansions and are searched by their codes, so only the first-word
  // keys serve them.
  if (wordCoded_ != 0) return;

  std::unique_ptr<EntryIndex::BlockSource[]> sources(
      new (std::nothrow) EntryIndex::BlockSource[std::max<std::size_t>(count, 1)]);
  if (sources == nullptr) return;
  for (std::size_t i = 0; i < count; ++i) {
    const BlockIndexEntry& block = *blockIndex_[i];
    sources[i].first = block.firstOffset;
    sources[i].last = block.lastOffset;
    sources[i].nulPositions = block.pairTable.get() + pairs::kNulPositions;
    sources[i].expansions = expansions_.At(i);
  }
  const auto* codes = static_cast<const unsigned char*>(platform::GlobalLock(block_));
  // Filters are of use only to blocks with an entry index, so they are set up only after that was
  // built.
  if (entryIndex_.Build(codes, sources.get(), count, withEndings_ != 0) &&
      !filters_.Reset(count)) {
    filters_.Clear();
  }
  platform::GlobalUnlock(block_);
}

// The blocks not counted here are searched through FindStreamWord or FindCodedWord.
std::size_t CompressedWordList::IndexedBlockCount() const {
  std::size_t n = 0;
  for (std::size_t i = 0; i < blockIndex_.size(); ++i) n += entryIndex_.At(i).Indexed() ? 1 : 0;
  return n;
}

// Must run before any search or comparison in block b, which must be below the block count. The
// pointers lead into that block's pair table and stay valid only while blockIndex_ keeps it.
void CompressedWordList::SelectBlock(std::size_t b) {
  currentPairs_ = blockIndex_[b]->pairTable.get();
  currentNulPositions_ = currentPairs_ + pairs::kNulPositions;
  currentExpansions_ = expansions_.At(b);
}

// A lookup changes the cache, the selected block and codes_, so two calls on one list must not
// overlap.
bool CompressedWordList::Contains(const char* word) {
  if (blockIndex_.empty() || word == nullptr) return false;
  const auto* w = reinterpret_cast<const unsigned char*>(word);
  LookupCache::Probe probe;
  const LookupCache::Answer kept = cache_.Find(w, &probe);
  if (kept != LookupCache::Answer::Unknown) return kept == LookupCache::Answer::Present;
  const bool found = Search(w);
  // Absent words are kept as well as present ones; probe carries what Find worked out over to
  // Keep.
  cache_.Keep(probe, found);
  return found;
}

bool CompressedWordList::Search(const unsigned char* w) {
  bool equal = false;
  const std::size_t b = firstWordKeys_.Empty() ? BisectBlocks(w, &equal) : ChooseBlock(w, &equal);
  if (b == kNoBlock) return false;  // before the first block, and so before every block
  if (equal) return true;

  const BlockIndexEntry& block = *blockIndex_[b];
  if (block.lastOffset < block.firstOffset) return false;
  SelectBlock(b);
  // The codes are reached through the lock for this search only; codes_ is null again afterwards,
  // so the Find and Compare methods cannot be used outside it.
  codes_ = static_cast<const unsigned char*>(platform::GlobalLock(block_));
  bool found = false;
  if (wordCoded_ != 0) {
    found = FindCodedWord(block.firstOffset, block.lastOffset, w);
  } else if (const EntryIndex::Block entries = entryIndex_.At(b); entries.Indexed()) {
    std::uint64_t hash = 0;
    // The count is tested first because StartOf(0) needs an entry. A word that cannot be hashed is
    // never rejected and goes on to the full search.
    const bool rejected = entries.Count() > 0 && BlockWordFilters::Hash(w, &hash) &&
                          !filters_.MayHold(b, hash, codes_, block.firstOffset, block.lastOffset,
                                            currentNulPositions_, currentExpansions_,
                                            entries.StartOf(0), withEndings_ != 0);
    found = !rejected && FindIndexedWord(entries, block.lastOffset, w);
  } else {
    found = FindStreamWord(block.firstOffset, block.lastOffset, w);
  }
  platform::GlobalUnlock(block_);
  codes_ = nullptr;
  return found;
}

// Finds the last block whose first word is at most w, comparing strings only among blocks whose
// key equals the word's. Sets equal when w is itself a first word.
std::size_t CompressedWordList::ChooseBlock(const unsigned char* w, bool* equal) const {
  const std::uint64_t key = PrefixKey(w);
  std::size_t b = firstWordKeys_.CountAtMost(key);
  if (b > 0 && firstWordKeys_.At(b - 1) == key) {
    // First words that begin as the word does: their bytes decide.
    std::size_t lo = firstWordKeys_.CountBelow(key);
    // With keys 10, 20, 20, 30 and a word of key 20, lo is 1 and hi is 3. If the word sorts
    // between the two tied first words, lo ends at 2 and block 1 is chosen.
    std::size_t hi = b;
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      const int c = CompareStrings(w, reinterpret_cast<const unsigned char*>(
                                          blockIndex_[mid]->firstWord.get()));
      if (c == 0) {
        *equal = true;
        return mid;
      }
      if (c < 0) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    b = lo;
  }
  *equal = false;
  return b == 0 ? kNoBlock : b - 1;
}

// The same choice as ChooseBlock by string comparison alone. There must be at least one block, or
// hi would wrap.
std::size_t CompressedWordList::BisectBlocks(const unsigned char* w, bool* equal) const {
  auto compareFirst = [this, w](std::size_t i) {
    const char* firstWord = blockIndex_[i]->firstWord.get();
    return CompareStrings(w, reinterpret_cast<const unsigned char*>(firstWord));
  };
  *equal = false;
  std::size_t lo = 0;
  std::size_t hi = blockIndex_.size() - 1;
  std::size_t mid = blockIndex_.size() / 2;
  if (hi > 0) {
    do {
      const int c = compareFirst(mid);
      if (c == 0) {
        *equal = true;
        return mid;
      }
      if (c < 0) {
        // In this loop mid is at least 1 and above lo, so hi neither wraps nor falls below lo.
        hi = mid - 1;
      } else {
        lo = mid;
      }
      // Rounding up is what lets lo = mid make progress: with lo 0 and hi 1, mid is 1 and not 0
      // again.
      mid = (lo + hi + 1) / 2;
    } while (lo < hi);
  }
  // The loop can end on a block it has not compared, block 0 for instance, so the result needs
  // this last comparison.
  const int c = compareFirst(mid);
  if (c < 0) return kNoBlock;
  *equal = c == 0;
  return mid;
}

bool CompressedWordList::FindIndexedWord(const EntryIndex::Block& entries, std::uint32_t last,
                                         const unsigned char* w) {
  const std::uint64_t* keys = entries.Keys();
  const std::size_t count = entries.Count();
  const std::uint64_t key = PrefixKey(w);
  // The kept entries whose stems are at most the word: by the keys, and
  // where a key equals the word's, by the entries' bytes.
  std::size_t n = CountKeysAtMost(keys, count, key);
  if (n > 0 && keys[n - 1] == key) {
    // Only entries with the word's own key are undecided; those before them sort below the word
    // and those from n on above it.
    std::size_t lo = CountKeysBelow(keys, count, key);
    std::size_t hi = n;
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      std::uint32_t at = 0;
      const int r = CompareEntryFrom(entries.StartOf(mid), last, w, &at);
      if (r == 0) return true;
      if (r > 0) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    n = lo;
  }
  if (n == 0) return false;  // before the block's first entry

  // The word can only be in the last entry whose stem is at most the word:
  // the kept one, or one of the entries behind it up to the next kept one.
  EntryIndex::Start start = entries.StartOf(n - 1);
  const bool bounded = n < count;
  const EntryIndex::Start next = bounded ? entries.StartOf(n) : EntryIndex::Start{};
  for (;;) {
    // Even an entry whose key is below the word's needs the full comparison, since a stem such as
    // "walk" with an ending "ing" can still match "walking". It also yields the place from which
    // the next entry is sought.
    std::uint32_t at = 0;
    const int r = CompareEntryFrom(start, last, w, &at);
    // Entries are in order, so the first one that sorts after the word ends the search.
    if (r >= 0) return r == 0;
    // The entry's NUL is in the code the comparison stopped in or behind it,
    // never in the code holding the NUL in front of the entry.
    const std::uint32_t from = at > start.pos || !start.afterNul ? at : start.pos + 1;
    if (!NextEntryStart(codes_, from, last, currentNulPositions_, currentExpansions_, &start)) {
      return false;
    }
    // In blocks out of order the next kept entry need not sort after the word.
    if (bounded && start.pos >= next.pos && (start.pos > next.pos || start.afterNul == next.afterNul)) {
      // Equal positions with different afterNul are two entries: one starts at the front of the
      // code, the next behind the NUL inside it, and the first must still be compared.
      return false;
    }
  }
}

// Negative when the entry sorts before the word, positive when after it, 0 on a match. at receives
// the code where reading stopped.
int CompressedWordList::CompareEntryFrom(EntryIndex::Start start, std::uint32_t last,
                                         const unsigned char* w, std::uint32_t* at) const {
  FlatEntryReader e(codes_, last, currentNulPositions_, currentExpansions_, start);
  const int r = CompareFlatEntry(e, w, withEndings_ != 0);
  *at = e.At();
  return r;
}

bool CompressedWordList::FindStreamWord(std::uint32_t first, std::uint32_t last,
                                        const unsigned char* word) {
  // Signed 64-bit bounds let hi become -1 when the entry found begins at code 0.
  std::int64_t lo = first;
  std::int64_t hi = last;
  while (lo <= hi) {
    const auto mid = static_cast<std::uint32_t>((lo + hi) / 2);
    std::uint32_t pos = mid;
    std::uint32_t next = mid + 1;
    const int r = CompareEntryAt(first, last, pos, next, word);
    if (r == 0) return true;
    if (r > 0) {
      // CompareEntryAt has moved pos back to the code in front of the entry, so all the entry's
      // codes are skipped at once: from mid 10 with pos 7, hi becomes 6.
      hi = static_cast<std::int64_t>(pos) - 1;
    } else {
      // Damaged data can leave next at mid; always move on.
      lo = std::max<std::int64_t>(next, static_cast<std::int64_t>(mid) + 1);
    }
  }
  return false;
}

// Compares the entry that code pos lies in, or the one starting there if that code holds a NUL. On
// return pos is where the entry begins and next is where a search for later entries may go on.
int CompressedWordList::CompareEntryAt(std::uint32_t first, std::uint32_t last,
                                       std::uint32_t& pos, std::uint32_t& next,
                                       const unsigned char* word) {
  const unsigned char* nuls = currentNulPositions_;
  const std::uint32_t p0 = pos;
  while (nuls[codes_[pos]] == pairs::kNoNul && pos > first) --pos;
  const unsigned char nulAt = nuls[codes_[pos]];
  // k is the number of bytes to pass over in the code: for an expansion s, NUL, b the NUL is at 1,
  // so k is 2 and the entry begins at b. Without a NUL the walk stopped at the block's start and k
  // is 0.
  const std::uint32_t k = nulAt == pairs::kNoNul ? 0 : std::uint32_t{nulAt} + 1;

  const CodeSource source(currentExpansions_, currentPairs_, expansionStack_.get(), scratch_.get());
  StreamEntryReader e(source, codes_, last, kMaxEntry);
  if (k >= e.StartAt(pos)) {
    // The NUL closed the code: the entry begins with the next one.
    if (pos >= last) {
      // No entry follows the block's last NUL; answering 1 sends the search to the left.
      next = p0 + 1;
      return 1;
    }
    e.StartNextCode();
  } else {
    e.Skip(k);
  }
  next = p0 + 1;
  // A different first byte already decides the order, so the entry's end is not looked for and
  // next stays just behind the probed code.
  if (e.Byte() != word[0]) return e.Byte() < word[0] ? -1 : 1;

  const int r = withEndings_ != 0 ? CompareEntryWithEndings(e, word) : CompareEntryBytes(e, word);
  next = EntryEnd(pos, std::max(e.At(), p0), last);
  return r;
}

std::uint32_t CompressedWordList::EntryEnd(std::uint32_t pos, std::uint32_t from,
                                           std::uint32_t last) const {
  // The entry's NUL is in the first code behind pos that holds one.
  std::uint32_t next = from;
  // A NUL in code pos itself is the one in front of the entry, so it does not count as the end.
  if (next > pos && currentNulPositions_[codes_[next]] != pairs::kNoNul) return next;
  // The step limit bounds the walk where no NUL turns up; next is then merely the code reached.
  for (std::uint32_t taken = 0; next < last && taken < kMaxEntry; ++taken) {
    ++next;
    if (currentNulPositions_[codes_[next]] != pairs::kNoNul) break;
  }
  return next;
}

// Encodes the word with the block's own pairs and compares codes, so no entry is expanded. The
// bisection relies on entries sorted by code value.
bool CompressedWordList::FindCodedWord(std::uint32_t first, std::uint32_t last,
                                       const unsigned char* word) {
  // The terminating NUL is encoded too, because it may be part of a pair and marks where an entry
  // ends.
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(word)) + 1;
  for (std::size_t i = 0; i < n; ++i) {
    // A byte that this table uses as a pair code cannot stand for itself, so no entry here can
    // contain it as text.
    if (!pairs::IsLiteral(currentPairs_, word[i])) return false;
  }
  if (n == 1) return false;
  unsigned char small[256];
  std::unique_ptr<unsigned char[]> large;
  unsigned char* coded = small;
  if (n > sizeof small) {
    large.reset(new (std::nothrow) unsigned char[n]);
    if (large == nullptr) return false;
    coded = large.get();
  }
  std::memcpy(coded, word, n);
  // Encoding is done in place and m is the number of codes left: if one code stands for "at", the
  // 4 bytes of "cat" and its NUL can become 3.
  const std::size_t m = pairs::EncodeWord(currentPairs_, coded, n);

  std::int64_t lo = first;
  std::int64_t hi = last;
  while (lo <= hi) {
    const std::int64_t mid = (lo + hi) / 2;
    // p may run to first - 1, which is -1 for a block at offset 0, and the entry then begins at
    // first.
    std::int64_t p = mid;
    while (p >= first && currentNulPositions_[codes_[p]] == pairs::kNoNul) --p;
    // The entry's codes begin behind the code that closed the one before.
    int r = 1;
    for (std::int64_t q = p + 1, i = 0; q <= last; ++q, ++i) {
      if (static_cast<std::size_t>(i) == m) break;  // the entry is longer
      const unsigned char c = codes_[q];
      if (c != coded[i]) {
        r = c > coded[i] ? 1 : -1;
        break;
      }
      // All codes up to and including the one with the entry's NUL were equal, so the whole word
      // matches.
      if (currentNulPositions_[c] != pairs::kNoNul) return true;
      if (q == last) r = -1;  // the block ended inside the entry
    }
    if (r > 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return false;
}

}  // namespace stavkoll::dictionary
