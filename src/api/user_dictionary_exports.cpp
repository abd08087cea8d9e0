// The exports of the user dictionary and of new dictionary files.
#include <cstring>

#include "api/export_guard.h"
#include "api/user_dictionary_context.h"
#include "check/word_lookup.h"
#include "userdict/dictionary_writer.h"
#include "userdict/user_dictionary.h"

using stavkoll::api::Guarded;
using stavkoll::api::LibraryUserDictionary;

extern "C" {

STAVKOLL_API ResultCode STAVKOLL_CALL TRVInitEditableDictionary(const char* path,
                                                               const char* label) {
  return Guarded([&] {
    return stavkoll::userdict::InitEditableDictionary(LibraryUserDictionary(), path, label);
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVSaveEditableDictionary(void) {
  return Guarded([] { return stavkoll::userdict::SaveEditableDictionary(LibraryUserDictionary()); });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVCreateDictionary(const DictionaryInfo* info) {
  return Guarded([&]() -> ResultCode {
    if (info == nullptr) return TRV_ERR_ARGUMENT;
    // A path that fills its field has no end inside it; cutting it would
    // name another file.
    if (std::memchr(info->path, '\0', sizeof info->path) == nullptr) return TRV_ERR_CANNOT_CREATE;
    // The label may fill its field without a NUL. The buffer is one byte longer and zeroed, so the
    // copy always ends in a NUL and a full label keeps its last character, while a path that fills
    // its field is refused above.
    char label[sizeof info->label + 1] = {};
    std::memcpy(label, info->label, sizeof info->label);
    return stavkoll::userdict::CreateDictionary(stavkoll::Library().registry, info->path, label);
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVAddWord(const char* word) {
  return Guarded([&]() -> ResultCode {
    const stavkoll::userdict::UserDictionaryContext user = LibraryUserDictionary();
    // The state is tested before the word, so a null word gives TRV_ERR_STATE as long as no user
    // dictionary is open.
    if (!user.state.initialised || !user.state.open) return TRV_ERR_STATE;
    if (word == nullptr) return TRV_ERR_ARGUMENT;
    // Words of the user dictionary can stand in two places: the word list of its registry record
    // and user.words. The record is looked up so that a word it already holds is refused instead
    // of being added a second time.
    const stavkoll::dictionary::DictionaryRecord* rec = user.registry.FindByPath(user.state.path);
    if (rec == nullptr) return TRV_ERR_FAILED;
    if (stavkoll::check::DictionaryContains(*rec, word)) return TRV_ERR_FAILED;
    // A missing record, a word already known and an addition that fails all give TRV_ERR_FAILED,
    // so the host cannot tell them apart by the result.
    return user.words.Add(word) ? TRV_OK : TRV_ERR_FAILED;
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVRemoveWord(const char* word) {
  return Guarded([&]() -> ResultCode {
    const stavkoll::userdict::UserDictionaryContext user = LibraryUserDictionary();
    if (!user.state.initialised || !user.state.open) return TRV_ERR_STATE;
    if (word == nullptr) return TRV_ERR_ARGUMENT;
    // Works on user.words alone; the word list of the registry record, which TRVAddWord consults,
    // plays no part here.
    return user.words.Remove(word) ? TRV_OK : TRV_ERR_FAILED;
  });
}

}  // extern "C"
