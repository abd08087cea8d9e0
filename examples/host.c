/* A minimal host of the stavkoll library: opens a dictionary, checks the
 * words given on the command line and prints suggestions for unknown ones.
 *
 *   host DICTIONARY WORD...
 *
 * The library speaks Windows-1252; this example passes its arguments through
 * unchanged, so give it ASCII words (or a Windows-1252 terminal). Exits 0
 * when every word is known, 1 when one is not, 2 on an error. */
#include <stdio.h>
#include <string.h>

#include "stavkoll.h"

static void PrintSuggestions(const char* word) {
  uint32_t status = 0;
  char* list = NULL;
  if (TRVGetSuggestions(word, &status, &list) != TRV_OK) return;
  if (status == TRV_SUGGEST_FOUND) {
    /* NUL-separated, closed by an empty string. */
    const char* p;
    printf("  suggestions:");
    for (p = list; *p != '\0'; p += strlen(p) + 1) printf(" %s", p);
    printf("\n");
  }
  TRVFreeSuggestions(&list); /* the list belongs to the library */
}

int main(int argc, char** argv) {
  int i;
  int unknown = 0;
  ResultCode rc;
  if (argc < 2) {
    fprintf(stderr, "usage: host DICTIONARY WORD...\n");
    return 2;
  }
  rc = TRVOpenDictionary(argv[1]);
  if (rc != TRV_OK) {
    fprintf(stderr, "host: %s: cannot open the dictionary (result code %u)\n", argv[1],
            (unsigned)rc);
    return 2;
  }
  for (i = 2; i < argc; ++i) {
    uint32_t found = 0;
    if (TRVFindWord(argv[i], &found) != TRV_OK) {
      TRVCloseDictionary(NULL);
      return 2;
    }
    /* found: TRV_FOUND_AS_WRITTEN, or TRV_FOUND_LOWER_CASED for "Bil" when
     * "bil" is known; whether such capitals are right is the host's call. */
    if (found != 0) {
      printf("%s: known\n", argv[i]);
    } else {
      printf("%s: unknown\n", argv[i]);
      PrintSuggestions(argv[i]);
      unknown = 1;
    }
  }
  TRVCloseDictionary(NULL); /* NULL closes every dictionary */
  return unknown;
}
