// Letter case on Windows: the user32 ANSI character functions.
#include <windows.h>

#include <cstring>

#include "platform/ansi_case.h"

namespace stavkoll::platform {

// CharLowerA and CharUpperA take a single character in the low word of the
// pointer argument when its high word is zero.
unsigned char CharLowerA(unsigned char c) {
  return static_cast<unsigned char>(
      reinterpret_cast<UINT_PTR>(::CharLowerA(reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(c)))));
}

unsigned char CharUpperA(unsigned char c) {
  return static_cast<unsigned char>(
      reinterpret_cast<UINT_PTR>(::CharUpperA(reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(c)))));
}

void CharLowerBuffA(char* text, std::uint32_t length) { ::CharLowerBuffA(text, length); }

void CharUpperBuffA(char* text, std::uint32_t length) { ::CharUpperBuffA(text, length); }

bool CharLowerCopyA(const char* text, char* out, std::uint32_t length) {
  std::memcpy(out, text, length);
  ::CharLowerBuffA(out, length);
  return std::memcmp(out, text, length) != 0;
}

}  // namespace stavkoll::platform
