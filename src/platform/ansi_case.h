// Letter case in the ANSI code page (Windows-1252): A to Z, the accented
// letters such as Å, Ä, Ö, É and the few others the code page holds. Every
// other byte is left as it is. All case work of the library goes through here.
#pragma once

#include <cstdint>

namespace stavkoll::platform {

unsigned char CharLowerA(unsigned char c);
unsigned char CharUpperA(unsigned char c);
// Convert length bytes of text in place.
void CharLowerBuffA(char* text, std::uint32_t length);
void CharUpperBuffA(char* text, std::uint32_t length);
// Copies length bytes of text to out as CharLowerBuffA converts them; true
// when any byte changed. The word check's one pass over a word.
bool CharLowerCopyA(const char* text, char* out, std::uint32_t length);

}  // namespace stavkoll::platform
