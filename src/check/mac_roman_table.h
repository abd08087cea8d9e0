// Windows-1252 to Mac OS Roman, for dictionaries whose words are stored in the
// Mac character set ("WB" files). Characters without a counterpart become
// 0x01, the byte that opens an ending list, so they never match a letter.
#pragma once

namespace stavkoll::check {

extern const unsigned char kMacRomanTable[256];

// The byte that marks a Windows-1252 character with no Mac Roman counterpart.
inline constexpr unsigned char kNoMacRoman = 0x01;

// Mac OS Roman to Windows-1252, the inverse of the table, for the words and
// alphabet of a "WB" file on their way into Windows-1252: 0 for the Mac bytes
// that Windows-1252 cannot hold (the Apple logo, the math signs, the fi
// ligature...), 0 for 0. Of two Windows-1252 bytes with one Mac
// counterpart (the hyphen and the soft hyphen) the lower one is given.
unsigned char WindowsFromMacRoman(unsigned char macRoman);

}  // namespace stavkoll::check
