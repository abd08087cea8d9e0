// The suggestion engine as the exports see it.
#pragma once

#include <cstdint>

#include "stavkoll.h"

namespace stavkoll::suggest {

enum SuggestStatus : std::uint32_t {
  kSuggestionsFound = TRV_SUGGEST_FOUND,
  kNoSuggestions = TRV_SUGGEST_NONE,
  kBadLength = TRV_SUGGEST_BAD_LENGTH,
  kWordKnown = TRV_SUGGEST_KNOWN,
  // Never shown to the host: memory for a stored candidate could not be had.
  // The result list is then empty and the engine is ready for the next
  // request; the exports answer TRV_ERR_NO_MEMORY.
  kNoMemory = 0,
};

// The library's own word check: the found flags of TRVFindWord for text.
using WordCheck = std::uint32_t (*)(const char* text);

class SuggestionEngine {
 public:
  // Rebuilds the spelling rules for the lower-case alphabet of the open
  // dictionaries (a set of bytes, NUL-terminated). 1; 0 when memory ran
  // out, and the rules in force are then as they were.
  virtual std::int32_t Initialize(const char* alphabet) = 0;
  // One request with the host's check (may be null) and the capitals flag.
  virtual SuggestStatus SuggestWithCallback(const char* word, CheckCallback callback,
                                            std::int32_t capitals) = 0;
  virtual SuggestStatus Suggest(const char* word) = 0;
  virtual std::int32_t GetSuggestionCount() = 0;
  // With a null buffer: the bytes that suggestion index needs (its length and
  // the NUL). With a buffer: copies it there. 0 for an index out of range.
  virtual std::int32_t GetSuggestion(char* buffer, std::int32_t index) = 0;

 protected:
  ~SuggestionEngine() = default;
};

}  // namespace stavkoll::suggest
