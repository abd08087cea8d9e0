// Word data blocks: a copy of a plain word list's data handed to the host, and
// a host's block written as an editable dictionary's new word data.
#pragma once

#include <cstdint>

#include "dictionary/dictionary_record.h"
#include "dictionary/dictionary_registry.h"
#include "stavkoll.h"
#include "userdict/user_dictionary.h"

namespace stavkoll::userdict {

// A copy of rec's word data for the host: *size gets the data length, *block
// that many bytes from the start of the list's data block and a NUL behind
// them, from platform::Allocate (given back with platform::Release). A record
// without a word list or data block (a compressed list) gives size 0 and the
// one NUL byte. The words of a "WB" record come out in Windows-1252, the
// host's text, so that a Set export takes them back unchanged. 0; 1 when the
// copy cannot be allocated; 2 when a "WB" record holds a character that
// Windows-1252 lacks; *block is null on a failure.
[[nodiscard]] ResultCode CopyDictionaryData(const dictionary::DictionaryRecord& rec, char** block,
                              std::uint32_t* size);

// TRVGetDictionaryDataByPath: 8 when no dictionary is open under path. A
// dictionary that lost its words in a failed reload is loaded again first
// (EnsureLoaded); the loader's result when that fails.
[[nodiscard]] ResultCode GetDictionaryDataByPath(const dictionary::DictionaryRegistry& registry,
                                   const char* path, char** block, std::uint32_t* size);

// TRVGetEditableDictionaryData: saves first, so that the block holds the words
// added since the last save. 8 when the user dictionary is not set up or not
// open; 7 when its record is not open; the save's result when it fails (the
// block would lack the added words; nothing is handed out).
[[nodiscard]] ResultCode GetEditableDictionaryData(const UserDictionaryContext& user, char** block,
                                     std::uint32_t* size);

// TRVSetEditableDictionaryData: the runs of non-NUL bytes of the size bytes
// become the user dictionary's words (sorted, repeats kept, merged with words
// still in the list), saved at once. 8 when not set up or not open; 7 when its
// record is not open; 2 when its word list refuses the block; the result of a
// failed save (the first one, which would otherwise leave the old words in
// the list to be mixed into the new ones, or the one that writes the block).
[[nodiscard]] ResultCode SetEditableDictionaryData(const UserDictionaryContext& user, const char* bytes,
                                     std::uint32_t size);

// TRVSetDictionaryDataByPath: the size bytes become the word data of the
// dictionary open under path and of its file, byte for byte (with a NUL
// behind them when they do not end with one). A dictionary that lost its
// words in a failed reload is loaded again first. 3 when none is open under path;
// 9 when it is not editable; 2 when its word list refuses the block; else
// WriteDictionaryData's result.
[[nodiscard]] ResultCode SetDictionaryDataByPath(const dictionary::DictionaryRegistry& registry,
                                   const char* path, const char* bytes, std::uint32_t size);

// Writes rec's data block as rec's file (ReplaceDictionaryFile) and loads the
// file again. 0, also when the reload fails (rec then holds no word list until
// it is opened again); 9 when there is no data block; 1 when memory runs out;
// 7 or 10 when the file cannot be written: it is then as it was, and rec holds
// its words again.
[[nodiscard]] ResultCode WriteDictionaryData(dictionary::DictionaryRecord& rec,
                               const dictionary::DictionaryRegistry& registry);

}  // namespace stavkoll::userdict
