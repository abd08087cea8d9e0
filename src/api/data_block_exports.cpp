// The exports that hand out and take in word data blocks.
#include "api/export_guard.h"
#include "api/user_dictionary_context.h"
#include "platform/memory_block.h"
#include "userdict/data_blocks.h"

using stavkoll::api::Guarded;
using stavkoll::api::LibraryUserDictionary;

extern "C" {

// The path goes on unchecked, null included, so the answer to a bad path is the registry lookup's
// and not this export's.
STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetDictionaryDataByPath(const char* path, char** data,
                                                                uint32_t* size) {
  return Guarded([&]() -> ResultCode {
    // Both pointers are tested before either is written, so a call with one null pointer leaves
    // the other output as it was. Past this test both are cleared, and a failure thrown before the
    // block is ready leaves null and 0.
    if (data == nullptr || size == nullptr) return TRV_ERR_ARGUMENT;
    *data = nullptr;
    *size = 0;
    return stavkoll::userdict::GetDictionaryDataByPath(stavkoll::Library().registry, path, data,
                                                       size);
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetEditableDictionaryData(char** data, uint32_t* size) {
  return Guarded([&]() -> ResultCode {
    if (data == nullptr || size == nullptr) return TRV_ERR_ARGUMENT;
    *data = nullptr;
    *size = 0;
    return stavkoll::userdict::GetEditableDictionaryData(LibraryUserDictionary(), data, size);
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVSetEditableDictionaryData(const char* data,
                                                                  uint32_t size) {
  return Guarded([&]() -> ResultCode {
    // A null pointer is refused whatever the size, so even a block of size 0 needs a pointer that
    // is not null.
    if (data == nullptr) return TRV_ERR_ARGUMENT;
    return stavkoll::userdict::SetEditableDictionaryData(LibraryUserDictionary(), data, size);
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVSetDictionaryDataByPath(const char* path,
                                                                const char* data, uint32_t size) {
  return Guarded([&]() -> ResultCode {
    if (data == nullptr) return TRV_ERR_ARGUMENT;
    return stavkoll::userdict::SetDictionaryDataByPath(stavkoll::Library().registry, path, data,
                                                       size);
  });
}

// Takes the pointer by value, so the host's own variable still holds the old address afterwards
// and must not be used or passed in again. Null gives TRV_ERR_FAILED here, where the other exports
// of data blocks answer a null pointer with TRV_ERR_ARGUMENT.
STAVKOLL_API ResultCode STAVKOLL_CALL TRVDeleteDictionaryData(char* data) {
  return Guarded([&]() -> ResultCode {
    if (data == nullptr) return TRV_ERR_FAILED;
    stavkoll::platform::Release(data);
    return TRV_OK;
  });
}

}  // extern "C"
