/* A host linked as Microsoft's linker links it: compiled for the MSVC ABI and
 * linked by lld-link against stavkoll.lib and stavkoll-speller.lib, with no C
 * runtime at all (the entry point is this function). The exit status tells
 * what went wrong: 0 when the speller knows "datanätverk", suggests for
 * "datanätvrek", and the library, through its own import library, sees the
 * dictionary the speller opened (one state in the process). */
#include "stavkoll.h"
#include "stavkoll_speller.h"

int HostMain(void);

int HostMain(void) {
  StavkollSpeller* speller = 0;
  if (StavkollSpellerOpen(0, 0, &speller) != STAVKOLL_OK) return 10;
  int32_t correct = 0;
  if (StavkollSpellerCheck(speller, "datan\xC3\xA4tverk", &correct) != STAVKOLL_OK) return 11;
  if (correct != 1) return 12;
  char** list = 0;
  size_t count = 0;
  if (StavkollSpellerSuggestList(speller, "datan\xC3\xA4tvrek", &list, &count) != STAVKOLL_OK) {
    return 13;
  }
  if (count == 0 || list[count] != 0) return 14;
  StavkollSpellerFreeList(list);
  uint32_t found = 0;
  /* "hus" in Windows-1252 and UTF-8 alike. */
  if (TRVFindWord("hus", &found) != TRV_OK || found == 0) return 15;
  if (StavkollSpellerClose(speller) != STAVKOLL_OK) return 16;
  return 0;
}
