// The user dictionary's part of the library state, as the userdict code
// takes it: the exports pass this in rather than the userdict code reaching
// for the library-wide objects itself.
#pragma once

#include "api/library_state.h"
#include "userdict/user_dictionary.h"

namespace stavkoll::api {

inline userdict::UserDictionaryContext LibraryUserDictionary() {
  LibraryState& lib = Library();
  return userdict::UserDictionaryContext{lib.userDictionary, lib.userWords, lib.registry};
}

}  // namespace stavkoll::api
