// Entries with ending lists, shared by both word-list kinds: the entry
// "bil\x01ar\x01en" stands for bil, bilar and bilen.
#pragma once

namespace stavkoll::dictionary {

// Compares the rest of a word with the ending list of an entry. entry points
// at the entry's first 0x01 (or its NUL when it has no endings); both strings
// end with a NUL and the entry's walk never passes its NUL. 0 when rest is
// empty or one of the endings; otherwise negative (the entry sorts before the
// word, so the search goes on towards later entries).
int MatchEndings(const unsigned char* entry, const unsigned char* rest);

}  // namespace stavkoll::dictionary
