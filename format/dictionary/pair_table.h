// The byte-pair table of one block of compressed word data. Every byte value
// is a code: a literal that stands for itself, or a pair of two codes that
// stands for their expansions one after the other. The table is 768 bytes:
// first and second of code c at 2c and 2c + 1, then for each code the index
// of the first NUL in its expansion (kNoNul when it holds none).
//
// The same functions serve the library's search and the dictionary compiler,
// so that a dictionary is written exactly as it will be read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace stavkoll::dictionary::pairs {

inline constexpr std::size_t kTableSize = 768;
inline constexpr std::size_t kNulPositions = 512;
inline constexpr unsigned char kNoNul = 0xFF;
// The expansion stack of a list; a table that needs more is refused.
inline constexpr std::uint32_t kStackSize = 2048;
// The longest expansion a table may give one code. Well-formed tables stay far
// below (the NUL of a code must lie within its first 255 bytes, and codes
// without a NUL sit between two NULs of one short entry); the bound keeps
// every search of damaged data short, since 256 codes could otherwise expand
// one code to 2^255 bytes.
inline constexpr std::uint32_t kMaxExpansion = 4096;

inline bool IsLiteral(const unsigned char* table, unsigned char code) {
  return table[2 * code] == code;
}
inline unsigned char First(const unsigned char* table, unsigned char code) {
  return table[2 * code];
}
inline unsigned char Second(const unsigned char* table, unsigned char code) {
  return table[2 * code + 1];
}
inline unsigned char NulPosition(const unsigned char* table, unsigned char code) {
  return table[kNulPositions + code];
}

// Reads a run-length coded pair description from bytes[0..limit-1] into the
// first 512 bytes of table (every code not described stays a literal).
// Returns the number of bytes consumed, or 0 when the description ends early
// or its groups pass code 255.
std::uint32_t ReadPairTable(const unsigned char* bytes, std::uint32_t limit, unsigned char* table);

// Writes the description of table's pairs that ReadPairTable reads back.
// out must hold kMaxDescription bytes; returns the number written.
inline constexpr std::size_t kMaxDescription = 768;  // a group byte and two bytes a code
std::size_t WritePairDescription(const unsigned char* table, unsigned char* out);

// Fills the NUL positions of table from its pairs. False when the table is
// unfit for searching: a cycle, an expansion deeper than kStackSize or longer
// than kMaxExpansion, a code with more than one NUL, or a first NUL at index
// 255 or later (which one byte cannot describe).
[[nodiscard]] bool CompleteNulPositions(unsigned char* table);

// Appends the expansion of code to out[size..capacity-1] with stack
// (kStackSize bytes) as scratch. Returns the new size; stops early when out
// is full or the stack would overflow, so it always ends.
std::size_t ExpandCode(const unsigned char* table, unsigned char code, unsigned char* stack,
                       unsigned char* out, std::size_t size, std::size_t capacity);

// Codes s[0..n-1] in place with the pairs of table, from code 255 down to 0,
// each pair in one left-to-right pass. Returns the coded length.
std::size_t EncodeWord(const unsigned char* table, unsigned char* s, std::size_t n);

}  // namespace stavkoll::dictionary::pairs
