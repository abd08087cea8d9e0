/* The public header is plain C: this file only has to compile as C. */
#include <stddef.h>

#include "stavkoll.h"

_Static_assert(offsetof(DictionaryInfo, path) == 0, "path at 0");
_Static_assert(offsetof(DictionaryInfo, label) == 256, "label at 256");
_Static_assert(offsetof(DictionaryInfo, caseSensitive) == 320, "caseSensitive at 320");
_Static_assert(offsetof(DictionaryInfo, compressed) == 324, "compressed at 324");
_Static_assert(offsetof(DictionaryInfo, withEndings) == 328, "withEndings at 328");

int stavkoll_header_is_c(void);
int stavkoll_header_is_c(void) {
  ResultCode (*open)(const char*) = TRVOpenDictionary;
  return open != NULL && TRV_ERR_ACCESS_DENIED == 10;
}
