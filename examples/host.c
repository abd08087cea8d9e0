/* host DICTIONARY WORD...: checks each word, prints suggestions for unknown
 * ones. Words go to the library as they are: Windows-1252 bytes. */
#include <stdio.h>
#include <string.h>

#include "stavkoll.h"

int main(int argc, char** argv) {
  int unknown = 0;
  if (argc < 2 || TRVOpenDictionary(argv[1]) != TRV_OK) return 2;
  for (int i = 2; i < argc; ++i) {
    uint32_t found = 0; /* TRV_FOUND_AS_WRITTEN or TRV_FOUND_LOWER_CASED */
    if (TRVFindWord(argv[i], &found) == TRV_OK && found != 0) {
      printf("%s: known\n", argv[i]);
      continue;
    }
    unknown = 1;
    printf("%s: unknown\n", argv[i]);
    uint32_t status = 0;
    char* list = NULL; /* NUL-separated, closed by an empty string */
    if (TRVGetSuggestions(argv[i], &status, &list) == TRV_OK && status == TRV_SUGGEST_FOUND) {
      for (const char* p = list; *p != '\0'; p += strlen(p) + 1) printf("  %s\n", p);
    }
    TRVFreeSuggestions(&list); /* the list is the library's to free */
  }
  TRVCloseDictionary(NULL); /* NULL closes every dictionary */
  return unknown;
}
