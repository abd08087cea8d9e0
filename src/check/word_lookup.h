// Deciding whether a word is known: every open dictionary in registry order,
// then the user's own words.
#pragma once

#include <cstdint>

#include "dictionary/dictionary_record.h"
#include "dictionary/dictionary_registry.h"
#include "stavkoll.h"
#include "userdict/user_word_list.h"

namespace stavkoll::check {

// The found flags (TRV_FOUND_AS_WRITTEN, TRV_FOUND_LOWER_CASED) of word, given
// its lower-cased copy. Stops as soon as both flags are set.
std::uint32_t CheckWord(const dictionary::DictionaryRegistry& registry,
                        const userdict::UserWordList& userWords, const char* lower,
                        const char* word);

// True when rec's word list holds word (Windows-1252), converting it to Mac
// Roman first for a "WB" dictionary. A record without a word list holds
// nothing; so does one for which a long word's buffer cannot be had.
bool DictionaryContains(const dictionary::DictionaryRecord& rec, const char* word);

// TRVFindWord's work: 0, or 1 when a long word's buffer cannot be had (found
// is then 0). Allocates nothing for words of up to 255 bytes.
[[nodiscard]] ResultCode FindWord(const dictionary::DictionaryRegistry& registry,
                    const userdict::UserWordList& userWords, const char* word,
                    std::uint32_t* found);

}  // namespace stavkoll::check
