// The words of dictionary files on their way into the user's word list for
// a save: the words of the user dictionary's record, and the words that
// another process has saved into the file since the record was loaded.
//
// Words leave here in Windows-1252, the text of every file the library
// writes: the Mac Roman words of a "WB" file are converted, since written
// unchanged under a "WP" header its å (0x8C) would read as Œ.
#pragma once

#include "dictionary/dictionary_record.h"
#include "stavkoll.h"
#include "userdict/user_word_list.h"

namespace stavkoll::userdict {

// Brings the words of record's data block into words, in WordBefore order: a
// word also in the list is dropped, a word the block holds twice is inserted
// twice. record may be null (no file words). 0; 1 when memory runs out; 2
// when the record has no data block or a word of a "WB" record has a
// character that Windows-1252 lacks. On failure the list is unchanged.
[[nodiscard]] ResultCode MergeFileWords(const dictionary::DictionaryRecord* record, UserWordList& words);

// The file at path (at most 255 bytes; links are followed) as it is on disk
// now (the caller holds its ReplacementTarget, so nobody replaces it
// meanwhile): when it is not the
// file that record was loaded from (record null: no file was loaded), its
// words are merged into words as MergeFileWords merges a record's, so that
// a save keeps what another process saved since. Nothing to merge when the
// file is the loaded one, is missing, or holds no word data. 0; 1 when memory
// runs out; 2 when the file cannot be read, is damaged, is not a plain word
// list or cannot be merged: writing over it would lose its words, so the
// save must stop.
[[nodiscard]] ResultCode MergeWordsSavedElsewhere(const dictionary::DictionaryRecord* record, const char* path,
                                    UserWordList& words);

}  // namespace stavkoll::userdict
