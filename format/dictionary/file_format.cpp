/*
 * Checks, fills and byte-swaps dictionary headers, and gathers the distinct bytes that make up an
 * alphabet. Fields are handled as little-endian: reading swaps a WB header before testing its
 * fields, and writing fills them all first and swaps last. The one SwapHeader serves both
 * directions, since reversing the bytes twice restores them.
 */
#include "dictionary/file_format.h"

#include <cstring>

namespace stavkoll::dictionary::format {

void SwapHeader(unsigned char* header) {
  for (std::uint32_t offset : kWordFields) {
    WriteLE32(header + offset, SwapLong(Field(header, offset)));
  }
}

bool CheckHeader(unsigned char* header, bool* swapped) {
  const char* magic = reinterpret_cast<const char*>(header + kMagic);
  if (magic[0] == 'W' && magic[1] == 'B' && magic[2] == '\0') {
    *swapped = true;
    SwapHeader(header);
  } else if (magic[0] == 'W' && magic[1] == 'P' && magic[2] == '\0') {
    *swapped = false;
  } else {
    return false;
  }
  // Unswapped, a WB file's header length of 126 would read as 0x7E000000 and be refused below.
  if (Field(header, kWordDataLength) == 0) return false;
  if (Field(header, kWordDataOffset) < kHeaderLength) return false;
  return Field(header, kHeaderLengthField) == kHeaderLength;
}

bool WordDataComplete(const unsigned char* header, std::uint32_t size) {
  // Short plain lists pass here too; only a compressed one is held to its promised length.
  return header[kCompressed] == 0 || Field(header, kWordDataLength) <= size;
}

void WriteHeader(const HeaderValues& values, unsigned char* header) {
  std::memset(header, 0, kHeaderLength);
  header[kMagic] = 'W';
  header[kMagic + 1] = values.bigEndian ? 'B' : 'P';
  header[kVersionByte] = kVersion;
  header[kCompressed] = values.compressed ? 1 : 0;
  header[kWordCoded] = values.wordCoded ? 1 : 0;
  header[kWithEndings] = values.withEndings ? 1 : 0;
  WriteLE32(header + kHeaderLengthField, kHeaderLength);
  // The alphabet comes between header and word data, so 30 alphabet bytes put the word data at
  // 156.
  WriteLE32(header + kWordDataOffset, kHeaderLength + values.alphabetLength);
  WriteLE32(header + kWordDataLength, values.wordDataLength);
  if (values.label != nullptr) {
    // A label of 64 bytes fills the field; byte 90 still ends it.
    for (std::size_t i = 0; i < kLabelLength && i < values.labelLength && values.label[i] != '\0';
         ++i) {
      header[kLabel + i] = static_cast<unsigned char>(values.label[i]);
    }
  }
  WriteLE32(header + kCaseSensitive, values.caseSensitive);
  WriteLE32(header + kAlphabetOffset, kHeaderLength);
  WriteLE32(header + kAlphabetLength, values.alphabetLength);
  if (values.bigEndian) SwapHeader(header);
}

Alphabet AlphabetCollector::Collected() const {
  Alphabet alphabet{};
  // Starting at 1 leaves NUL out even when Add has seen it, and the 255 values left just fit
  // bytes.
  for (unsigned value = 1; value < 256; ++value) {
    if (seen_[value]) alphabet.bytes[alphabet.length++] = static_cast<unsigned char>(value);
  }
  return alphabet;
}

Alphabet CollectAlphabet(const unsigned char* block, std::uint32_t length) {
  AlphabetCollector collector;
  collector.Add(block, length);
  return collector.Collected();
}

}  // namespace stavkoll::dictionary::format
