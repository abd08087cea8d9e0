// The word check export.
#include "api/export_guard.h"
#include "api/library_state.h"
#include "check/word_lookup.h"

extern "C" STAVKOLL_API ResultCode STAVKOLL_CALL TRVFindWord(const char* word, uint32_t* found) {
  return stavkoll::api::Guarded([&]() -> ResultCode {
    // The order matters: once found is known to be usable it is cleared, so a null word still
    // leaves 0 in it.
    if (found == nullptr) return TRV_ERR_ARGUMENT;
    *found = 0;
    if (word == nullptr) return TRV_ERR_ARGUMENT;
    auto& lib = stavkoll::Library();
    return stavkoll::check::FindWord(lib.registry, lib.userWords, word, found);
  });
}
