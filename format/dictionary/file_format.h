// The dictionary file: a 126-byte header, the alphabet, the word data. This
// is the one description of the format in code: the library's loader and
// writer and the dictionary compiler (its writer, --dump and --check) all go
// through it. docs/format.md describes the same format for people.
//
// The header's 32-bit fields stand at offsets that are not multiples of 4, so
// the header is only ever read and written as bytes through these helpers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace stavkoll::dictionary::format {

inline constexpr std::uint32_t kHeaderLength = 126;

// Offsets into the header.
inline constexpr std::uint32_t kMagic = 0;             // "WP" or "WB", NUL
inline constexpr std::uint32_t kHeaderLengthField = 4;
inline constexpr std::uint32_t kVersionByte = 8;       // 2 in files we write
inline constexpr std::uint32_t kCompressed = 10;
inline constexpr std::uint32_t kWordCoded = 11;
inline constexpr std::uint32_t kWithEndings = 12;
inline constexpr std::uint32_t kWordDataOffset = 14;
inline constexpr std::uint32_t kWordDataLength = 18;
inline constexpr std::uint32_t kReserved22 = 22;
inline constexpr std::uint32_t kLabel = 26;
inline constexpr std::uint32_t kLabelLength = 64;
inline constexpr std::uint32_t kLabelEnd = 90;         // NUL behind a full label
inline constexpr std::uint32_t kCaseSensitive = 92;
inline constexpr std::uint32_t kAlphabetOffset = 96;
inline constexpr std::uint32_t kAlphabetLength = 100;
inline constexpr std::uint32_t kReserved104 = 104;

// The eight 32-bit fields, which a big-endian ("WB") file stores reversed.
inline constexpr std::uint32_t kWordFields[] = {kHeaderLengthField, kWordDataOffset,
                                                kWordDataLength,    kReserved22,
                                                kCaseSensitive,     kAlphabetOffset,
                                                kAlphabetLength,    kReserved104};

// The version byte of the files this system writes.
inline constexpr unsigned char kVersion = 2;

// The byte that opens each ending of an entry: stem 0x01 ending 0x01 ending.
inline constexpr unsigned char kEndingMark = 0x01;

inline std::uint32_t ReadLE32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void WriteLE32(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

inline std::uint32_t SwapLong(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// A 32-bit field of a header in host order (after CheckHeader).
inline std::uint32_t Field(const unsigned char* header, std::uint32_t offset) {
  return ReadLE32(header + offset);
}

// Reverses the bytes of the eight 32-bit header fields.
void SwapHeader(unsigned char* header);

// Accepts a "WP" or "WB" header (the magic compared as a NUL-terminated
// string: byte 3 does not matter) whose header length is 126, whose word
// data length is not 0 and whose word data starts behind the header. A "WB"
// header is swapped to host order in place and *swapped set; a refused one
// may be left swapped.
[[nodiscard]] bool CheckHeader(unsigned char* header, bool* swapped);

// What a new file's header says; the rest of the header is 0.
struct HeaderValues {
  bool bigEndian = false;  // "WB", text in Mac Roman
  bool compressed = false;
  bool wordCoded = false;
  bool withEndings = false;
  std::uint32_t caseSensitive = 0;
  // At most 64 bytes are taken, up to the first NUL; null for none.
  const char* label = nullptr;
  std::size_t labelLength = 0;
  std::uint32_t alphabetLength = 0;  // the alphabet follows the header
  std::uint32_t wordDataLength = 0;  // the word data follows the alphabet
};

// True when the size bytes from wordDataOffset to the file's end hold all the
// word data that a header in host order promises. A compressed list that is
// shorter was cut (between two blocks it would still load, and the words of
// the missing blocks would be unknown); a plain list is cut to the file.
bool WordDataComplete(const unsigned char* header, std::uint32_t size);

// Fills the kHeaderLength bytes of header, in the file's byte order.
void WriteHeader(const HeaderValues& values, unsigned char* header);

// The alphabet of a file: every distinct byte value 1 to 255 of its words,
// once each, ascending: "bar" and "drab" give "abdr".
struct Alphabet {
  unsigned char bytes[255];
  std::uint32_t length;
};

class AlphabetCollector {
 public:
  void Add(const unsigned char* bytes, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) seen_[bytes[i]] = true;
  }
  Alphabet Collected() const;

 private:
  bool seen_[256] = {};
};

// The alphabet of one block of bytes; length 0 or no byte above 0 gives the
// empty alphabet.
Alphabet CollectAlphabet(const unsigned char* block, std::uint32_t length);

}  // namespace stavkoll::dictionary::format
