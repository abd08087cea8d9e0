/* speller-host [WORD...]: checks each word with the speller (compounds, the
 * capitals of running text, ranked suggestions) and prints suggestions for
 * unknown ones; without words it checks "datanätverk" and "datanätvrek".
 * Words are UTF-8, as in the source: on Windows the command line is not, so
 * there the two words of the source are checked. */
#include <stdio.h>

#include "stavkoll_speller.h"

int main(int argc, char** argv) {
  static const char* const kWords[] = {"datan\xC3\xA4tverk", "datan\xC3\xA4tvrek"};
  const char* const* words = kWords;
  int count = 2;
#if !defined(_WIN32)
  if (argc > 1) {
    words = (const char* const*)(argv + 1);
    count = argc - 1;
  }
#else
  (void)argc;
  (void)argv;
#endif
  StavkollSpeller* speller = NULL;
  /* NULL: the default Swedish dictionary installed beside the library. */
  if (StavkollSpellerOpen(NULL, NULL, &speller) != STAVKOLL_OK) {
    char message[512];
    StavkollSpellerLastError(message, sizeof message);
    fprintf(stderr, "speller-host: %s\n", message);
    return 2;
  }
  int unknown = 0;
  for (int i = 0; i < count; ++i) {
    int32_t correct = 0;
    if (StavkollSpellerCheck(speller, words[i], &correct) == STAVKOLL_OK && correct) {
      printf("%s: known\n", words[i]);
      continue;
    }
    unknown = 1;
    printf("%s: unknown\n", words[i]);
    char** list = NULL; /* closed by a null pointer */
    size_t n = 0;
    if (StavkollSpellerSuggestList(speller, words[i], &list, &n) == STAVKOLL_OK) {
      for (size_t k = 0; k < n; ++k) printf("  %s\n", list[k]);
    }
    StavkollSpellerFreeList(list); /* the library's to free */
  }
  StavkollSpellerClose(speller);
  return unknown;
}
