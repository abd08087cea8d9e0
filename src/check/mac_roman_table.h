// Windows-1252 to Mac OS Roman, for dictionaries whose words are stored in the
// Mac character set ("WB" files). Characters without a counterpart become
// 0x01, the byte that opens an ending list, so they never match a letter.
#pragma once

namespace stavkoll::check {

extern const unsigned char kMacRomanTable[256];

// The byte that marks a Windows-1252 character with no Mac Roman counterpart.
inline constexpr unsigned char kNoMacRoman = 0x01;

}  // namespace stavkoll::check
