// The user dictionary: which file takes the host's own words, setting it up,
// opening and closing it, and saving the words added in memory.
//
// TRVOpenDictionary and TRVCloseDictionary (src/api/dictionary_exports.cpp)
// call, with the members of stavkoll::Library():
//   OpenUserDictionary(lib.userDictionary, lib.registry)
//     for TRVOpenDictionary(path) when the user dictionary is set up and path
//     equals its path byte for byte;
//   CloseUserDictionary(lib.userDictionary, lib.registry, lib.userWords)
//     for TRVCloseDictionary(path) with the user path, and for
//     TRVCloseDictionary(nullptr) when the user dictionary is set up and
//     open, before CloseAll (a result other than 0 is returned at once).
// The other operations take a UserDictionaryContext; the exports make one
// with api::LibraryUserDictionary() (src/api/user_dictionary_context.h).
#pragma once

#include "dictionary/dictionary_record.h"
#include "dictionary/dictionary_registry.h"
#include "stavkoll.h"
#include "userdict/file_replacement.h"
#include "userdict/user_dictionary_state.h"
#include "userdict/user_word_list.h"

namespace stavkoll::userdict {

// What the user dictionary works on. The exports fill it from the library's
// state; tests give it objects of their own.
struct UserDictionaryContext {
  UserDictionaryState& state;
  UserWordList& words;
  dictionary::DictionaryRegistry& registry;
};

// TRVInitEditableDictionary. Saves an open user dictionary first (its result
// is not reported), then makes path the user dictionary, creating a missing
// file as an empty dictionary. 0; 2 when the file is not editable or cannot
// be loaded; 7 when a missing file cannot be created or path has more than
// 255 bytes (a cut path would name another file); 9 for a null path. A label
// of 64 bytes or more is cut to 63; null keeps the previous label.
[[nodiscard]] ResultCode InitEditableDictionary(const UserDictionaryContext& user, const char* path,
                                  const char* label);

// Opening the user dictionary (TRVOpenDictionary with the user path): 8 when
// it is open already; otherwise it counts as open from here on, even when
// the registry then fails to load the file, whose result is given.
[[nodiscard]] ResultCode OpenUserDictionary(UserDictionaryState& state, dictionary::DictionaryRegistry& registry);

// Closing the user dictionary without saving: 8 when it is not set up or not
// open; otherwise the added words are dropped and the result is that of the
// registry's Close of the user path (0, or 3 when it is not registered).
[[nodiscard]] ResultCode CloseUserDictionary(UserDictionaryState& state, dictionary::DictionaryRegistry& registry,
                               UserWordList& words);

// Merges the added words with the file's words, writes the file anew in
// WordBefore order and loads it again; the list is emptied only when all of
// that succeeded. 8 when not set up or not open.
//
// A save loses no word that another process saved: it holds the file's
// ReplacementTarget from the merge to the reload, and when the file on disk
// is no longer the one its record was loaded from, that file's words are
// merged as well (MergeWordsSavedElsewhere).
[[nodiscard]] ResultCode SaveEditableDictionary(const UserDictionaryContext& user);

// The save itself, without the state check (the data-block exports call it).
// When the user path is not registered but a file stands there, that file is
// opened first so that its words take part; one that does not load is left
// alone (2; 1 or 4 when memory or the registry's room ran out). A record that
// lost its words in a failed reload is loaded again first. 2 when the record
// has no data block, memory runs out while the words are merged, a "WB"
// word has a character that Windows-1252 lacks, or the file that another
// process saved meanwhile cannot be read (it is left alone); 1 when the
// word data cannot be allocated; 7 or 10 when the new file cannot be written
// (the old one then stays as it was); else the reload's or the registering
// open's result. On any failure the list keeps its words (after the merge:
// the file's words too) for the next save.
[[nodiscard]] ResultCode SaveUserDictionary(const UserDictionaryContext& user);

// Writes words as the user dictionary's file in target's place
// (ReplaceDictionaryFile), then reloads record, or registers the new file
// under the user path when record is null. With a record, the record's label
// is used in place of label.
[[nodiscard]] ResultCode WriteUserDictionary(const UserDictionaryContext& user,
                               dictionary::DictionaryRecord* record,
                               const ReplacementTarget& target, const char* label);

}  // namespace stavkoll::userdict
