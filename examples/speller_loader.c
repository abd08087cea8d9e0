/* speller-loader: the speller's DLL loaded at run time, as a host does that
 * must start without it (LoadLibrary and GetProcAddress, no import library).
 * Checks "datanätverk" and "datanätvrek" and prints the suggestions for the
 * unknown one; exit status 0 when the first is known and the second is not. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "stavkoll_speller.h"

typedef StavkollResult(STAVKOLL_SPELLER_CALL* OpenFunction)(const char*, const char*,
                                                            StavkollSpeller**);
typedef StavkollResult(STAVKOLL_SPELLER_CALL* CheckFunction)(StavkollSpeller*, const char*,
                                                             int32_t*);
typedef StavkollResult(STAVKOLL_SPELLER_CALL* SuggestFunction)(StavkollSpeller*, const char*,
                                                               char*, size_t, size_t*);
typedef StavkollResult(STAVKOLL_SPELLER_CALL* CloseFunction)(StavkollSpeller*);

/* void (*)(void) converts to and from any function pointer type. */
typedef void (*AnyFunction)(void);

int main(void) {
  HMODULE dll = LoadLibraryA("stavkoll-speller.dll");
  if (dll == NULL) {
    fprintf(stderr, "speller-loader: cannot load stavkoll-speller.dll (error %lu)\n",
            (unsigned long)GetLastError());
    return 2;
  }
  OpenFunction openSpeller = (OpenFunction)(AnyFunction)GetProcAddress(dll, "StavkollSpellerOpen");
  CheckFunction checkWord = (CheckFunction)(AnyFunction)GetProcAddress(dll, "StavkollSpellerCheck");
  SuggestFunction suggestFor =
      (SuggestFunction)(AnyFunction)GetProcAddress(dll, "StavkollSpellerSuggest");
  CloseFunction closeSpeller = (CloseFunction)(AnyFunction)GetProcAddress(dll, "StavkollSpellerClose");
  if (openSpeller == NULL || checkWord == NULL || suggestFor == NULL || closeSpeller == NULL) {
    fprintf(stderr, "speller-loader: stavkoll-speller.dll lacks an export\n");
    return 2;
  }
  StavkollSpeller* speller = NULL;
  if (openSpeller(NULL, NULL, &speller) != STAVKOLL_OK) {
    fprintf(stderr, "speller-loader: no speller (is share/stavkoll/sv_SE.dic beside bin/?)\n");
    return 2;
  }
  static const char* const kWords[] = {"datan\xC3\xA4tverk", "datan\xC3\xA4tvrek"};
  int32_t correct[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    checkWord(speller, kWords[i], &correct[i]);
    printf("%s: %s\n", kWords[i], correct[i] ? "known" : "unknown");
    if (correct[i]) continue;
    char list[4096]; /* NUL-separated, closed by an empty string */
    if (suggestFor(speller, kWords[i], list, sizeof list, NULL) == STAVKOLL_OK) {
      for (const char* p = list; *p != '\0'; p += strlen(p) + 1) printf("  %s\n", p);
    }
  }
  closeSpeller(speller);
  FreeLibrary(dll);
  return correct[0] && !correct[1] ? 0 : 1;
}
