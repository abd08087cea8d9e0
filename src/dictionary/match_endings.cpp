#include "dictionary/match_endings.h"

#include "dictionary/file_format.h"

namespace stavkoll::dictionary {

int MatchEndings(const unsigned char* entry, const unsigned char* rest) {
  if (*entry == 0) return rest[0] == 0 ? 0 : -static_cast<int>(rest[0]);
  const unsigned char* r = rest;
  const unsigned char* e = entry;
  while (*e != 0) {
    if (*e == format::kEndingMark && *r == 0) return 0;  // the stem alone, or a whole ending
    if (*e == *r) {
      ++e;
      ++r;
      continue;
    }
    // This ending does not match: go on with the next one.
    while (*e != 0 && *e != format::kEndingMark) ++e;
    if (*e == format::kEndingMark) ++e;
    r = rest;
  }
  return *r == 0 ? 0 : -static_cast<int>(rest[0]);
}

}  // namespace stavkoll::dictionary
