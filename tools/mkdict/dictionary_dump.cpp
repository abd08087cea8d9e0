/*
 * Turns the bytes of a dictionary file back into a sorted list of distinct words, still in the
 * file's charset. ReadDictionaryWords checks the header, takes byte order and charset from the
 * magic, and hands the word data to AddEntries directly or through ReadCompressed, which expands
 * it block by block. Entries with grouped endings are written out as full words on the way.
 * Failures come back as false with a message in error.
 */
#include "dictionary_dump.h"

#include <algorithm>
#include <cstring>

#include "dictionary/file_format.h"
#include "dictionary/pair_table.h"
#include "ending_grouper.h"

namespace stavkoll::mkdict {
namespace {

namespace format = dictionary::format;
namespace pairs = dictionary::pairs;

// Splits text at its NULs into the non-empty entries.
void AddEntries(const std::string& text, bool endings, std::vector<std::string>& words) {
  // "apa\0bil\0" gives the entries at 0 to 3 and 4 to 7, then start is 8 and the loop ends. A last
  // entry without NUL still counts, and NULs in a row add nothing.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) {
      const std::string entry = text.substr(start, end - start);
      if (endings) {
        for (std::string& w : ExpandEntry(entry)) words.push_back(std::move(w));
      } else {
        words.push_back(entry);
      }
    }
    start = end + 1;
  }
}

// A block is a pair description, a 32-bit code length, with word coding a first word and its NUL,
// then the codes. read never passes length, which keeps the unsigned differences below from
// wrapping.
bool ReadCompressed(const unsigned char* data, std::uint32_t length, bool swapped, bool wordCoded,
                    bool endings, std::vector<std::string>& words, std::string& error) {
  unsigned char table[pairs::kTableSize];
  unsigned char stack[pairs::kStackSize];
  std::vector<unsigned char> expansion(pairs::kMaxExpansion);
  std::uint32_t read = 0;
  for (std::size_t block = 0; read < length; ++block) {
    const std::uint32_t described = pairs::ReadPairTable(data + read, length - read, table);
    // For the ten bytes of the "apa" test fixture the description takes 2, which leaves 8 for the
    // length field and the codes. A description of 0 bytes counts as cut short.
    if (described == 0 || length - read - described < 4) {
      error = "block " + std::to_string(block) + ": pair description or code length cut short";
      return false;
    }
    read += described;
    std::uint32_t n = format::ReadLE32(data + read);
    if (swapped) n = format::SwapLong(n);
    read += 4;
    if (!pairs::CompleteNulPositions(table)) {
      error = "block " + std::to_string(block) + ": unusable pair table";
      return false;
    }
    if (wordCoded) {
      // This bounded search has to come before the string below is built, as that constructor
      // reads up to the next NUL without knowing where the data ends.
      const void* nul = std::memchr(data + read, 0, length - read);
      if (nul == nullptr) {
        error = "block " + std::to_string(block) + ": first word cut short";
        return false;
      }
      const std::string first(reinterpret_cast<const char*>(data + read));
      if (!first.empty()) words.push_back(first);
      read += static_cast<std::uint32_t>(first.size()) + 1;
    }
    // Compared with the rest instead of adding n to read, since a huge n would wrap the 32-bit sum
    // and pass.
    if (n > length - read) {
      error = "block " + std::to_string(block) + ": codes reach behind the end";
      return false;
    }
    std::string text;
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::size_t size =
          pairs::ExpandCode(table, data[read + i], stack, expansion.data(), 0, expansion.size());
      text.append(reinterpret_cast<const char*>(expansion.data()), size);
    }
    // Text is split per block, so an entry cannot run on into the next one. Word-coded text is
    // never expanded for endings, whatever the header flag says.
    AddEntries(text, endings && !wordCoded, words);
    read += n;
  }
  return true;
}

}  // namespace

bool ReadDictionaryWords(const std::string& bytes, DumpedWords& out, std::string& error) {
  if (bytes.size() < format::kHeaderLength) {
    error = "shorter than a dictionary header";
    return false;
  }
  const auto* file = reinterpret_cast<const unsigned char*>(bytes.data());
  // The comparison runs to a NUL, so the two letters must be followed by a zero byte.
  const bool swapped = std::strcmp(bytes.c_str(), "WB") == 0;
  if (!swapped && std::strcmp(bytes.c_str(), "WP") != 0) {
    error = "not a dictionary file (no \"WP\" or \"WB\" magic)";
    return false;
  }
  auto field = [&](std::uint32_t at) {
    const std::uint32_t v = format::ReadLE32(file + at);
    return swapped ? format::SwapLong(v) : v;
  };
  const std::uint32_t dataOffset = field(format::kWordDataOffset);
  // A word data length of 0 is refused for compressed files too, although their blocks are read up
  // to the end of the file and not up to that length.
  if (field(format::kHeaderLengthField) != format::kHeaderLength ||
      field(format::kWordDataLength) == 0 || dataOffset < format::kHeaderLength) {
    error = "damaged dictionary header";
    return false;
  }
  if (dataOffset > bytes.size()) {
    error = "the file ends before its word data";
    return false;
  }
  // From here on a failure can leave out partly filled; the earlier ones leave it untouched.
  out.charset = swapped ? TextCharset::MacRoman : TextCharset::Windows1252;
  out.words.clear();
  const auto size = static_cast<std::uint32_t>(bytes.size() - dataOffset);
  const unsigned char* data = file + dataOffset;
  if (file[format::kCompressed] == 0) {
    // Plain lists always read 0x01 as the start of an ending.
    const std::uint32_t length = std::min(field(format::kWordDataLength), size);
    AddEntries(std::string(reinterpret_cast<const char*>(data), length), true, out.words);
  } else if (!ReadCompressed(data, size, swapped, file[format::kWordCoded] != 0,
                             file[format::kWithEndings] != 0, out.words, error)) {
    return false;
  }
  // unique drops only neighbours that are equal, so the sort must come first.
  std::sort(out.words.begin(), out.words.end());
  out.words.erase(std::unique(out.words.begin(), out.words.end()), out.words.end());
  return true;
}

}  // namespace stavkoll::mkdict
