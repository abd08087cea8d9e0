// The exports that open, close and describe dictionaries.
#include <cstring>

#include "api/export_guard.h"
#include "api/library_state.h"
#include "userdict/user_dictionary.h"

using stavkoll::Library;
using stavkoll::api::Guarded;
using stavkoll::dictionary::DictionaryRecord;

namespace {

// Decides which route a path takes: the user dictionary has its own open and close functions,
// other paths go to the registry. The match is byte for byte, so another spelling of the same
// file's path counts as a registry path.
bool IsUserDictionaryPath(const char* path) {
  const auto& user = Library().userDictionary;
  return user.initialised && std::strcmp(path, user.path) == 0;
}

// Fills info from rec; the text fields are NUL-padded to their ends.
[[nodiscard]] ResultCode Describe(const DictionaryRecord* rec, DictionaryInfo* info) {
  // A null from the registry's look-ups ends here as an argument error, so the three info exports
  // below need no check of their own.
  if (rec == nullptr || info == nullptr) return TRV_ERR_ARGUMENT;
  // Zeroed before filling, so a member not assigned below reaches the host as 0 rather than as
  // leftover bytes.
  std::memset(info, 0, sizeof *info);
  std::strncpy(info->path, rec->path, sizeof info->path);
  std::strncpy(info->label, rec->label, sizeof info->label);
  info->caseSensitive = rec->caseSensitive;
  info->compressed = rec->compressed;
  info->withEndings = rec->withEndings;
  return TRV_OK;
}

}  // namespace

extern "C" {

STAVKOLL_API ResultCode STAVKOLL_CALL TRVOpenDictionary(const char* path) {
  return Guarded([&]() -> ResultCode {
    if (path == nullptr) return TRV_ERR_NOT_REGISTERED;
    auto& lib = Library();
    if (IsUserDictionaryPath(path)) {
      return stavkoll::userdict::OpenUserDictionary(lib.userDictionary, lib.registry);
    }
    return lib.registry.Open(path);
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVCloseDictionary(const char* path) {
  return Guarded([&]() -> ResultCode {
    auto& lib = Library();
    // Null means every dictionary. The user's goes first and through its own function, which is
    // also handed the user's words; if that fails, its result is returned and CloseAll is not
    // reached.
    if (path == nullptr) {
      if (lib.userDictionary.initialised && lib.userDictionary.open) {
        const ResultCode r = stavkoll::userdict::CloseUserDictionary(
            lib.userDictionary, lib.registry, lib.userWords);
        if (r != TRV_OK) return r;
      }
      return lib.registry.CloseAll();
    }
    // Unlike the branch above, open is not tested here: a user dictionary that is initialised but
    // not open is left for CloseUserDictionary to answer.
    if (IsUserDictionaryPath(path)) {
      return stavkoll::userdict::CloseUserDictionary(lib.userDictionary, lib.registry,
                                                     lib.userWords);
    }
    return lib.registry.Close(path);
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetDictionaryInfo(int32_t index, DictionaryInfo* info) {
  return Guarded([&] { return Describe(Library().registry.At(index), info); });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetDictionaryInfoByPath(const char* path,
                                                                DictionaryInfo* info) {
  return Guarded([&] { return Describe(Library().registry.FindByPath(path), info); });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetDictionaryInfoByLabel(const char* label,
                                                                 DictionaryInfo* info) {
  return Guarded([&] { return Describe(Library().registry.FindByLabel(label), info); });
}

}  // extern "C"
