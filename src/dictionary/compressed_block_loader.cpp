/*
 * Walks the word data with two cursors: read passes over each block's layout and codes, while
 * write marks the end of the codes already packed into the same buffer. Each block's layout is
 * read first, because it gives the code count and the pair table that decoding a stream-coded
 * first word needs. A block joins the index only once its word is copied and its codes are moved.
 */
#include "dictionary/compressed_block_loader.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "dictionary/block_layout.h"
#include "dictionary/file_format.h"
#include "dictionary/pair_table.h"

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
        std::fputs("GSError2\n", stderr);
        break;
      }
      // The second part goes below the first, so the first is popped and expanded next and bytes
      // come out in order. A push starts with top at most 1000, hence the two spare slots.
      stack[top++] = pairs::Second(table, x);
      stack[top++] = pairs::First(table, x);
      continue;
    }
    if (size == 0 && x == 0) continue;
    if (size == kMaxFirstWord) {
      std::fputs("GSError1\n", stderr);
      break;
    }
    out[size++] = static_cast<char>(x);
    // The terminator is already stored and counted, so it is taken off again: 'a' then NUL makes
    // size 2, then 1. A mark as first byte stays in the word.
    if (size >= 2 && (x == 0 || x == format::kEndingMark)) {
      --size;
      break;
    }
  }
  out[size] = 0;
}

LoadResult ReadBlocks(unsigned char* data, std::uint32_t length, bool swapped, bool wordCoded,
                      BlockIndex& blocks) {
  blocks.clear();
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
    if (format::ReadBlockLayout(data, length, read, swapped, wordCoded, table, &layout) !=
        format::BlockFault::kNone) {
      return LoadResult::Damaged;
    }
    const std::uint32_t n = layout.codeCount;
    read = layout.codesAt;

    const char* text = firstWord;
    std::size_t textLength = layout.firstWordLength;
    if (wordCoded) {
      text = reinterpret_cast<const char*>(data + layout.firstWordAt);
    } else {
      DecodeFirstWord(data + read, n, table, firstWord);
      textLength = std::strlen(firstWord);
    }
    entry->firstWord.reset(new (std::nothrow) char[textLength + 1]);
    if (entry->firstWord == nullptr) return LoadResult::NoMemory;
    std::memcpy(entry->firstWord.get(), text, textLength);
    entry->firstWord[textLength] = 0;

    // Counts of 3, 0 and 2 give offsets 0 to 2, 4 to 3 and 3 to 4. The general formula would wrap
    // below zero for an empty block at write 0.
    if (n == 0) {
      entry->firstOffset = write + 1;  // no codes: last below first
      entry->lastOffset = write;
    } else {
      entry->firstOffset = write;
      entry->lastOffset = write + n - 1;
    }
    // Source and target may overlap, and the move can overwrite the stored first word, so it comes
    // after the copy.
    std::memmove(data + write, data + read, n);
    write += n;
    read += n;
    blocks.push_back(std::move(entry));
  }
  return LoadResult::Built;
}

}  // namespace stavkoll::dictionary
