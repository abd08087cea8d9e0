// The library-wide state: one of each for the life of the loaded library.
// Members are built in declaration order and destroyed in reverse, so the
// registry closes every dictionary first (refreshing the engine's alphabet
// one last time), then the user's words go, and the engine goes last.
#pragma once

#include "dictionary/dictionary_registry.h"
#include "suggest/rule_suggestion_engine.h"
#include "userdict/user_dictionary_state.h"
#include "userdict/user_word_list.h"

namespace stavkoll {

struct LibraryState {
  LibraryState();

  suggest::RuleSuggestionEngine engine;
  userdict::UserWordList userWords;
  userdict::UserDictionaryState userDictionary;
  dictionary::DictionaryRegistry registry;
  // Set by the first open or close of a dictionary, which initializes the
  // engine's rules; until then a request for suggestions fails.
  bool dictionaryOpenedOnce = false;
};

LibraryState& Library();

// Collects the lower-case alphabet of the open dictionaries and hands it to
// the engine; the registry calls it after every load and close. False when
// the engine's rules could not be rebuilt (memory ran out): the rules in
// force are then as they were.
[[nodiscard]] bool RefreshAlphabet();

}  // namespace stavkoll
