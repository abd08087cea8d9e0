// TEMPORARY: declarations of exports that are not yet in stavkoll.h on main.
// Delete once they land.
#pragma once
#include "stavkoll.h"
#ifdef __cplusplus
extern "C" {
#endif
STAVKOLL_API ResultCode STAVKOLL_CALL TRVFindWord(const char* word, uint32_t* found);
STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetSuggestions(const char* word, uint32_t* status,
                                                       char** list);
STAVKOLL_API ResultCode STAVKOLL_CALL TRVFreeSuggestions(char** list);
STAVKOLL_API ResultCode STAVKOLL_CALL TRVInitEditableDictionary(const char* path,
                                                               const char* label);
STAVKOLL_API ResultCode STAVKOLL_CALL TRVSaveEditableDictionary(void);
STAVKOLL_API ResultCode STAVKOLL_CALL TRVAddWord(const char* word);
#ifdef __cplusplus
}
#endif
