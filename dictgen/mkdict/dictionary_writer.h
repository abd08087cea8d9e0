// Writes dictionary files the library opens: header, alphabet, word data.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "block_builder.h"
#include "charset.h"

namespace stavkoll::mkdict {

struct DictionaryOptions {
  bool compressed = true;
  Coding coding = Coding::Stream;
  bool withEndings = true;
  TextCharset charset = TextCharset::Windows1252;  // "WP"; Mac Roman makes "WB"
  std::string label;  // in the dictionary's character set, at most 64 bytes
  bool caseSensitive = false;
  std::size_t blockSize = 16384;  // bytes of entries per compressed block
};

// The whole file for words (sorted, unique, in the dictionary's character
// set). Compressed files need at least one word. progress, when set, gets
// the blocks done and their total while a compressed file is coded.
std::string BuildDictionary(const std::vector<std::string>& words, const DictionaryOptions& options,
                            const std::function<void(std::size_t, std::size_t)>& progress = {});

// The plain word data: every entry and its NUL; a single NUL for no entries.
std::string PlainWordData(const std::vector<std::string>& entries);

// The compressed word data: for each block its pair description, its code
// length in the file's byte order, its first word (word-coded) and its codes.
std::string CompressedWordData(const std::vector<EncodedBlock>& blocks, Coding coding,
                               bool bigEndian);

}  // namespace stavkoll::mkdict
