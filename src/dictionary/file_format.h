// The dictionary file: a 126-byte header, the alphabet, the word data. The
// header's 32-bit fields stand at offsets that are not multiples of 4, so the
// header is only ever read and written as bytes through these helpers.
#pragma once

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

}  // namespace stavkoll::dictionary::format
