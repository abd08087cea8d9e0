// Writing dictionary files: the plain "WP" format that every file the library
// writes has. How a written file takes its place on disk is
// userdict/file_replacement.h.
#pragma once

#include <cstdint>

#include "dictionary/dictionary_record.h"
#include "dictionary/dictionary_registry.h"
#include "platform/file_replacement.h"
#include "stavkoll.h"

namespace stavkoll::userdict {

// Writes header, alphabet (none when alphabetLength is 0) and the length bytes
// of data into the new file of a replacement, each with a write of its own.
// label may be null; at most 64 of its bytes are written. False when a write
// fails or is short; the file then holds an unknown part of the bytes.
[[nodiscard]] bool WriteDictionaryFile(const unsigned char* data, std::uint32_t length,
                                       platform::NewFile& file, const char* label,
                                       std::uint32_t alphabetLength,
                                       const unsigned char* alphabet);

// TRVCreateDictionary on a path and label already checked to fit their fields:
// 6 when a dictionary is open under path, 8 when one with the label (ignoring
// the case of A to Z) is open; otherwise WriteEmptyDictionary, replacing a
// file there. The new file is not opened.
[[nodiscard]] ResultCode CreateDictionary(const dictionary::DictionaryRegistry& registry, const char* path,
                            const char* label);

// Drops rec's word list and loads rec's file into it again; the loader's
// result. After a success the engine's alphabet is refreshed through the
// registry; after a failure rec holds no word list.
[[nodiscard]] ResultCode ReloadDictionary(dictionary::DictionaryRecord& rec,
                            const dictionary::DictionaryRegistry& registry);

// A record whose reload failed holds no word list although its file loaded
// in full before (it is still marked editable): loads it again, so that its
// words are neither handed out as empty nor left out of a save. 0 when rec
// holds a word list afterwards or never had one to lose; else the loader's
// result.
[[nodiscard]] ResultCode EnsureLoaded(dictionary::DictionaryRecord& rec,
                        const dictionary::DictionaryRegistry& registry);

}  // namespace stavkoll::userdict
