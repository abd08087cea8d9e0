#include "dictionary/compressed_word_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "dictionary/block_layout.h"
#include "dictionary/entry_comparison.h"
#include "dictionary/file_format.h"
#include "dictionary/pair_table.h"
#include "dictionary/stream_entry_reader.h"

namespace stavkoll::dictionary {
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
      x = stack[--top];
    } else if (read < n) {
      x = codes[read++];
    } else {
      break;
    }
    if (!pairs::IsLiteral(table, x)) {
      if (top > kStackLimit) {
        std::puts("GSError2");
        break;
      }
      stack[top++] = pairs::Second(table, x);
      stack[top++] = pairs::First(table, x);
      continue;
    }
    if (size == 0 && x == 0) continue;
    if (size == kMaxFirstWord) {
      std::puts("GSError1");
      break;
    }
    out[size++] = static_cast<char>(x);
    if (size >= 2 && (x == 0 || x == format::kEndingMark)) {
      --size;
      break;
    }
  }
  out[size] = 0;
}

CompressedWordList::CompressedWordList(std::uint32_t wordCoded, std::uint32_t withEndings)
    : wordCoded_(wordCoded), withEndings_(withEndings) {}

CompressedWordList::~CompressedWordList() { platform::GlobalFree(block_); }

LoadResult CompressedWordList::Load(platform::MemoryHandle block, std::uint32_t length,
                                    bool swapped) {
  platform::GlobalFree(block_);
  block_ = block;
  blockIndex_.clear();
  expansions_.Clear();
  cache_.Clear();
  memo_.Clear();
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
  if (result == LoadResult::Built && !blockIndex_.empty()) {
    used = blockIndex_.back()->lastOffset + 1;
  }
  platform::GlobalUnlock(block_);
  if (result == LoadResult::Built && !BuildExpansions()) result = LoadResult::NoMemory;
  if (result != LoadResult::Built) {
    blockIndex_.clear();
    return result;
  }
  // Without memory for these the list answers all the same, only slower.
  // The cache grows with the list: 32 slots a block, 8192 for the default
  // dictionary's 268 blocks.
  if (!cache_.Reset(32 * blockIndex_.size())) cache_.Clear();
  BuildProbeMemo();
  // The codes stay where they are; a failed shrink keeps the larger block.
  if (platform::MemoryHandle smaller = platform::GlobalReAlloc(block_, used + 1)) {
    block_ = smaller;
  }
  return LoadResult::Built;
}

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
      text = reinterpret_cast<const char*>(data + layout.firstWordAt);
    } else {
      DecodeFirstWord(data + read, n, table, firstWord);
      textLength = std::strlen(firstWord);
    }
    entry->firstWord.reset(new (std::nothrow) char[textLength + 1]);
    if (entry->firstWord == nullptr) return LoadResult::NoMemory;
    std::memcpy(entry->firstWord.get(), text, textLength);
    entry->firstWord[textLength] = 0;

    if (n == 0) {
      entry->firstOffset = write + 1;  // no codes: last below first
      entry->lastOffset = write;
    } else {
      entry->firstOffset = write;
      entry->lastOffset = write + n - 1;
    }
    std::memmove(data + write, data + read, n);
    write += n;
    read += n;
    blockIndex_.push_back(std::move(entry));
  }
  return LoadResult::Built;
}

bool CompressedWordList::BuildExpansions() {
  if (wordCoded_ != 0) return true;  // word-coded searches compare codes unexpanded
  std::unique_ptr<const unsigned char*[]> tables(
      new (std::nothrow) const unsigned char*[std::max<std::size_t>(blockIndex_.size(), 1)]);
  if (tables == nullptr) return false;
  for (std::size_t i = 0; i < blockIndex_.size(); ++i) tables[i] = blockIndex_[i]->pairTable.get();
  return expansions_.Build(tables.get(), blockIndex_.size());
}

void CompressedWordList::BuildProbeMemo() {
  if (wordCoded_ != 0 || !memo_.Reset(blockIndex_.size())) return;
  codes_ = static_cast<const unsigned char*>(platform::GlobalLock(block_));
  for (std::size_t b = 0; b < blockIndex_.size(); ++b) {
    const BlockIndexEntry& block = *blockIndex_[b];
    if (block.lastOffset < block.firstOffset) continue;
    SelectBlock(b);
    KeepProbes(b, 1, block.firstOffset, block.lastOffset, block.firstOffset, block.lastOffset);
  }
  platform::GlobalUnlock(block_);
  codes_ = nullptr;
}

void CompressedWordList::KeepProbes(std::size_t b, std::size_t n, std::int64_t lo,
                                    std::int64_t hi, std::uint32_t first, std::uint32_t last) {
  ProbeNode* node = memo_.Node(b, n);
  if (node == nullptr || lo > hi) return;
  // What CompareEntryAt does up to its first comparison.
  const auto mid = static_cast<std::uint32_t>((lo + hi) / 2);
  std::uint32_t pos = mid;
  while (currentNulPositions_[codes_[pos]] == pairs::kNoNul && pos > first) --pos;
  const unsigned char nulAt = currentNulPositions_[codes_[pos]];
  const std::uint32_t k = nulAt == pairs::kNoNul ? 0 : std::uint32_t{nulAt} + 1;
  const CodeSource source(currentExpansions_, currentPairs_, expansionStack_.get(), scratch_.get());
  StreamEntryReader e(source, codes_, last, kMaxEntry);
  node->probe = mid;
  node->pos = pos;
  if (k >= e.StartAt(pos)) {
    if (pos >= last) {
      node->kind = ProbeNode::kBehindBlock;
      KeepProbes(b, 2 * n, lo, static_cast<std::int64_t>(pos) - 1, first, last);
      return;
    }
    e.StartNextCode();
  } else {
    e.Skip(k);
  }
  node->kind = ProbeNode::kEntry;
  std::size_t i = 0;
  for (; i < ProbeNode::kKept && e.Byte() != 0; ++i, e.Step()) node->bytes[i] = e.Byte();
  node->length = static_cast<unsigned char>(i);
  node->complete = e.Byte() == 0 ? 1 : 0;
  node->next = EntryEnd(pos, std::max(e.At(), mid), last);
  KeepProbes(b, 2 * n, lo, static_cast<std::int64_t>(pos) - 1, first, last);
  KeepProbes(b, 2 * n + 1, std::max<std::int64_t>(node->next, std::int64_t{mid} + 1), hi, first,
             last);
}

bool CompressedWordList::CompareKept(const ProbeNode& node, const unsigned char* word, int* r,
                                     std::uint32_t* pos, std::uint32_t* next) const {
  *pos = node.pos;
  *next = node.probe + 1;
  if (node.kind == ProbeNode::kBehindBlock) {
    *r = 1;
    return true;
  }
  KeptEntryReader e(node);
  const unsigned char b0 = e.Byte();
  if (e.Overrun()) return false;
  if (b0 != word[0]) {
    *r = b0 < word[0] ? -1 : 1;
    return true;
  }
  *r = withEndings_ != 0 ? CompareEntryWithEndings(e, word) : CompareEntryBytes(e, word);
  if (e.Overrun()) return false;
  *next = node.next;
  return true;
}

void CompressedWordList::SelectBlock(std::size_t b) {
  currentBlock_ = b;
  currentPairs_ = blockIndex_[b]->pairTable.get();
  currentNulPositions_ = currentPairs_ + pairs::kNulPositions;
  currentExpansions_ = expansions_.At(b);
}

bool CompressedWordList::Contains(const char* word) {
  if (blockIndex_.empty() || word == nullptr) return false;
  const auto* w = reinterpret_cast<const unsigned char*>(word);
  std::size_t pair = 0;
  const LookupCache::Answer kept = cache_.Find(w, &pair);
  if (kept != LookupCache::Answer::Unknown) return kept == LookupCache::Answer::Present;
  const bool found = Search(w);
  cache_.Keep(pair, w, found);
  return found;
}

bool CompressedWordList::Search(const unsigned char* w) {
  auto compareFirst = [this, w](std::size_t i) {
    const char* firstWord = blockIndex_[i]->firstWord.get();
    return CompareStrings(w, reinterpret_cast<const unsigned char*>(firstWord));
  };
  std::size_t lo = 0;
  std::size_t hi = blockIndex_.size() - 1;
  std::size_t mid = blockIndex_.size() / 2;
  if (hi > 0) {
    do {
      const int c = compareFirst(mid);
      if (c == 0) return true;
      if (c < 0) {
        hi = mid - 1;
      } else {
        lo = mid;
      }
      mid = (lo + hi + 1) / 2;
    } while (lo < hi);
  }
  const int c = compareFirst(mid);
  if (c < 0) return false;  // before this block, and so before every block
  if (c == 0) return true;

  const BlockIndexEntry& block = *blockIndex_[mid];
  if (block.lastOffset < block.firstOffset) return false;
  SelectBlock(mid);
  codes_ = static_cast<const unsigned char*>(platform::GlobalLock(block_));
  const bool found = wordCoded_ != 0 ? FindCodedWord(block.firstOffset, block.lastOffset, w)
                                     : FindStreamWord(block.firstOffset, block.lastOffset, w);
  platform::GlobalUnlock(block_);
  codes_ = nullptr;
  return found;
}

bool CompressedWordList::FindStreamWord(std::uint32_t first, std::uint32_t last,
                                        const unsigned char* word) {
  std::int64_t lo = first;
  std::int64_t hi = last;
  std::size_t n = 1;  // the node of the probe tree this probe stands at
  while (lo <= hi) {
    const auto mid = static_cast<std::uint32_t>((lo + hi) / 2);
    std::uint32_t pos = mid;
    std::uint32_t next = mid + 1;
    int r = 0;
    const ProbeNode* kept = memo_.Node(currentBlock_, n);
    if (kept == nullptr || kept->kind == ProbeNode::kNone || kept->probe != mid ||
        !CompareKept(*kept, word, &r, &pos, &next)) {
      pos = mid;
      r = CompareEntryAt(first, last, pos, next, word);
    }
    if (r == 0) return true;
    if (r > 0) {
      hi = static_cast<std::int64_t>(pos) - 1;
      n = 2 * n;
    } else {
      // Damaged data can leave next at mid; always move on.
      lo = std::max<std::int64_t>(next, static_cast<std::int64_t>(mid) + 1);
      n = 2 * n + 1;
    }
  }
  return false;
}

int CompressedWordList::CompareEntryAt(std::uint32_t first, std::uint32_t last,
                                       std::uint32_t& pos, std::uint32_t& next,
                                       const unsigned char* word) {
  const unsigned char* nuls = currentNulPositions_;
  const std::uint32_t p0 = pos;
  while (nuls[codes_[pos]] == pairs::kNoNul && pos > first) --pos;
  const unsigned char nulAt = nuls[codes_[pos]];
  const std::uint32_t k = nulAt == pairs::kNoNul ? 0 : std::uint32_t{nulAt} + 1;

  const CodeSource source(currentExpansions_, currentPairs_, expansionStack_.get(), scratch_.get());
  StreamEntryReader e(source, codes_, last, kMaxEntry);
  if (k >= e.StartAt(pos)) {
    // The NUL closed the code: the entry begins with the next one.
    if (pos >= last) {
      next = p0 + 1;
      return 1;
    }
    e.StartNextCode();
  } else {
    e.Skip(k);
  }
  next = p0 + 1;
  if (e.Byte() != word[0]) return e.Byte() < word[0] ? -1 : 1;

  const int r = withEndings_ != 0 ? CompareEntryWithEndings(e, word) : CompareEntryBytes(e, word);
  next = EntryEnd(pos, std::max(e.At(), p0), last);
  return r;
}

std::uint32_t CompressedWordList::EntryEnd(std::uint32_t pos, std::uint32_t from,
                                           std::uint32_t last) const {
  // The entry's NUL is in the first code behind pos that holds one.
  std::uint32_t next = from;
  if (next > pos && currentNulPositions_[codes_[next]] != pairs::kNoNul) return next;
  for (std::uint32_t taken = 0; next < last && taken < kMaxEntry; ++taken) {
    ++next;
    if (currentNulPositions_[codes_[next]] != pairs::kNoNul) break;
  }
  return next;
}

bool CompressedWordList::FindCodedWord(std::uint32_t first, std::uint32_t last,
                                       const unsigned char* word) {
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(word)) + 1;
  for (std::size_t i = 0; i < n; ++i) {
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
  const std::size_t m = pairs::EncodeWord(currentPairs_, coded, n);

  std::int64_t lo = first;
  std::int64_t hi = last;
  while (lo <= hi) {
    const std::int64_t mid = (lo + hi) / 2;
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
