// The order of a stream-coded entry against a word, for any reader of the
// entry's bytes (StreamEntryReader reads them from a block's codes).
//
// A reader gives Byte() (0 behind the entry's end), Step() to the next
// byte, and MatchRest(rest): MatchEndings (match_endings.h) of the ending
// list it stands at against the rest of the word. The comparisons never step behind a 0.
#pragma once

#include <cstdint>

#include "dictionary/file_format.h"

namespace stavkoll::dictionary {

// The longest entry a stream search collects (longer ones are compared by
// their first 32 KiB). Well-formed entries are a few hundred bytes at most;
// the bound matters for damaged data whose codes never reach a NUL, which
// would otherwise be read to the block's end on every probe.
inline constexpr std::uint32_t kMaxEntry = std::uint32_t{1} << 15;

// Unsigned byte order of two NUL-terminated strings.
inline int CompareStrings(const unsigned char* a, const unsigned char* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return static_cast<int>(*a) - static_cast<int>(*b);
}

// The same order for an entry without an ending list.
template <typename Reader>
int CompareEntryBytes(Reader& e, const unsigned char* w) {
  for (;;) {
    const unsigned char a = e.Byte();
    if (a == 0 || a != *w) return static_cast<int>(a) - static_cast<int>(*w);
    e.Step();
    ++w;
  }
}

// An entry (stem and ending list) against a word, as the plain list compares:
// 0 when the word is the stem or the stem with one of its endings.
template <typename Reader>
int CompareEntryWithEndings(Reader& e, const unsigned char* w) {
  if (*w == 0) return e.Byte();
  for (;;) {
    const unsigned char a = e.Byte();
    if (a != *w) return static_cast<int>(a) - static_cast<int>(*w);
    e.Step();
    ++w;
    if (e.Byte() == format::kEndingMark) return e.MatchRest(w);
    if (*w == 0) return e.Byte();
  }
}

}  // namespace stavkoll::dictionary
