// Windows-1252 letter case as the Win32 ANSI character functions apply it:
// A-Z, the Latin-1 letters À-Þ (not ×), and the four pairs of the 0x80 row
// (Š š, Œ œ, Ž ž, Ÿ ÿ). ß, µ, ƒ and every non-letter have no partner.
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/ansi_case.h"

namespace stavkoll::platform {
namespace {

struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};

  constexpr CaseTables() {
    for (int c = 0; c < 256; ++c) lower[c] = upper[c] = static_cast<unsigned char>(c);
    auto pair = [this](int capital, int small) {
      lower[capital] = static_cast<unsigned char>(small);
      upper[small] = static_cast<unsigned char>(capital);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c) {
      if (c != 0xD7) pair(c, c + 0x20);
    }
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x8E, 0x9E);
    pair(0x9F, 0xFF);
  }
};

// Made by the compiler, so that no call asks whether they are made yet.
constexpr CaseTables kTables;

const CaseTables& Tables() { return kTables; }

}  // namespace

unsigned char CharLowerA(unsigned char c) { return Tables().lower[c]; }

unsigned char CharUpperA(unsigned char c) { return Tables().upper[c]; }

void CharLowerBuffA(char* text, std::uint32_t length) {
  const auto& t = Tables().lower;
  for (std::uint32_t i = 0; i < length; ++i) {
    text[i] = static_cast<char>(t[static_cast<unsigned char>(text[i])]);
  }
}

bool CharLowerCopyA(const char* text, char* out, std::uint32_t length) {
  const auto& t = Tables().lower;
  // Eight ASCII bytes at a time (nearly every word the checks ask about):
  // a byte has A-Z when adding 0x80 - 'A' sets its top bit and adding
  // 0x80 - 'Z' - 1 does not; below 0x80 no sum carries into the next byte.
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kTops = kOnes * 0x80;
  std::uint64_t capitals = 0;
  std::uint32_t i = 0;
  for (; i + 8 <= length; i += 8) {
    std::uint64_t x;
    std::memcpy(&x, text + i, 8);
    if ((x & kTops) != 0) break;
    const std::uint64_t upper = ((x + kOnes * (0x80 - 'A')) ^ (x + kOnes * (0x80 - 'Z' - 1))) & kTops;
    x |= upper >> 2;
    capitals |= upper;
    std::memcpy(out + i, &x, 8);
  }
  unsigned changed = capitals != 0 ? 1 : 0;
  for (; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out[i] = static_cast<char>(t[c]);
    changed |= t[c] ^ c;
  }
  return changed != 0;
}

void CharUpperBuffA(char* text, std::uint32_t length) {
  const auto& t = Tables().upper;
  for (std::uint32_t i = 0; i < length; ++i) {
    text[i] = static_cast<char>(t[static_cast<unsigned char>(text[i])]);
  }
}

}  // namespace stavkoll::platform
