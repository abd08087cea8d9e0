// Reads a dictionary file into a record: header, alphabet, word data.
#pragma once

#include "dictionary/dictionary_record.h"
#include "stavkoll.h"

namespace stavkoll::dictionary {

// Loads rec.path into rec, which holds no word list. 0, or 5 when the file
// cannot be opened, 2 when it is damaged or short or its word list refuses
// the data (a truncated compressed list), 1 only when memory runs out.
// refreshAlphabet runs after a success; when it fails, 1 (the spelling rules
// are as they were, and the caller drops rec). rec.loadedStamp is the opened
// file's.
// Every way out closes the file; a failure after the header leaves rec
// without a word list.
[[nodiscard]] ResultCode LoadDictionary(DictionaryRecord& rec, bool (*refreshAlphabet)());

}  // namespace stavkoll::dictionary
