// Entries with ending lists, shared by both word-list kinds: the entry
// "bil\x01ar\x01en" stands for bil, bilar and bilen.
#pragma once

#include "dictionary/file_format.h"

namespace stavkoll::dictionary {

// Compares the rest of a word with the ending list of an entry. entry points
// at the entry's first 0x01 (or its NUL when it has no endings); both strings
// end with a NUL and the entry's walk never passes its NUL. 0 when rest is
// empty or one of the endings; otherwise negative (the entry sorts before the
// word, so the search goes on towards later entries).
int MatchEndings(const unsigned char* entry, const unsigned char* rest);

// The same walk over an entry read byte by byte: e gives Byte() (0 at the
// entry's end) and Step(), and stands at the first 0x01. Compressed lists
// read their entries from the codes this way, without collecting them.
template <typename Reader>
int MatchEndingsOf(Reader& e, const unsigned char* rest) {
  if (e.Byte() == 0) return rest[0] == 0 ? 0 : -static_cast<int>(rest[0]);
  const unsigned char* r = rest;
  while (e.Byte() != 0) {
    if (e.Byte() == format::kEndingMark && *r == 0) return 0;  // the stem alone, or a whole ending
    if (e.Byte() == *r) {
      e.Step();
      ++r;
      continue;
    }
    // This ending does not match: go on with the next one.
    while (e.Byte() != 0 && e.Byte() != format::kEndingMark) e.Step();
    if (e.Byte() == format::kEndingMark) e.Step();
    r = rest;
  }
  return *r == 0 ? 0 : -static_cast<int>(rest[0]);
}

}  // namespace stavkoll::dictionary
