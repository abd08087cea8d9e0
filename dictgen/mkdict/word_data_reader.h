// The compiler's reading of a dictionary file: the header checked as the
// library's loader checks it, and the word data decoded entry by entry. The
// ground that --dump and --check share; both read the layout through the
// library's own format code (dictionary/file_format.h, block_layout.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/pair_table.h"

namespace stavkoll::mkdict {

// The word data of a dictionary file whose header was accepted. data points
// into the bytes given to OpenWordData, which must outlive it.
struct WordData {
  const unsigned char* data = nullptr;  // from the word data's offset to the file's end
  std::uint32_t size = 0;
  std::uint32_t plainLength = 0;        // plain files: the header's length, cut to size
  bool swapped = false;                 // "WB"
  bool compressed = false;
  bool wordCoded = false;
  bool withEndings = false;
  // The header's alphabet; empty when it lies outside the file.
  std::string alphabet;
};

// False, with error set, when bytes are not a dictionary file this system
// reads: a header the library's loader refuses, or a file that ends before
// its word data.
bool OpenWordData(const std::string& bytes, WordData& out, std::string& error);

// The entries of a plain file: the text between its NULs, leading NULs
// dropped; closed is false when the last entry has no NUL behind it.
struct PlainEntries {
  std::vector<std::string> entries;
  bool closed = true;
};
PlainEntries ReadPlainEntries(const WordData& words);

// One compressed block, decoded.
struct DecodedBlock {
  std::uint32_t at = 0;    // offset in the word data
  std::uint32_t end = 0;   // where the next block starts
  // Stream-coded: the entries between the NULs of the codes' text, leading
  // NULs dropped. Word-coded: the stored first word, then each coded form's
  // text without its NUL, in the order stored.
  std::vector<std::string> entries;
  // Word-coded: the code bytes of each form (entries[i + 1]).
  std::vector<std::string> forms;
  bool closed = true;  // the last entry (form) has its NUL
  unsigned char table[dictionary::pairs::kTableSize];
};

// Decodes the block at offset at (below words.size). False, with error set,
// when its layout is damaged; the block's entries are then unknown.
bool DecodeBlock(const WordData& words, std::uint32_t at, DecodedBlock& out, std::string& error);

}  // namespace stavkoll::mkdict
