// The speller layer behind a C boundary (stavkoll_speller.h): argument
// checks, one lock, and every failure turned into a result code. What a word
// is and whether it is right stays with the façade (speller.h), so that this
// library answers as the command-line checker does.
#include "stavkoll_speller.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "c_speller_state.h"
#include "dictionary_location.h"
#include "host_words.h"
#include "result_codes.h"
#include "speller.h"

struct StavkollSpeller {
  stavkoll::speller::Speller speller;
  std::string personal;  // the personal list's path, for messages
};

namespace stavkoll::speller::c_interface {
namespace {

// Within the lock: the speller that Open handed out, or null.
StavkollSpeller* openSpeller = nullptr;

// Runs body under the lock; an exception becomes a result code, and its
// message the last error.
template <class Body>
StavkollResult Guarded(Body&& body) noexcept {
  try {
    const std::lock_guard<std::mutex> lock(StateLock());
    try {
      return body();
    } catch (const std::bad_alloc&) {
      SetLastError("out of memory");
      return STAVKOLL_ERR_NO_MEMORY;
    } catch (const std::exception& e) {
      // Still within the catch: the exception, and its message, live.
      SetLastError(e.what());
      return STAVKOLL_ERR_FAILED;
    }
  } catch (const std::bad_alloc&) {
    // Also the message that could not be kept.
    return STAVKOLL_ERR_NO_MEMORY;
  } catch (...) {
    return STAVKOLL_ERR_FAILED;
  }
}

// The word of a call, or nothing when it is null or not UTF-8.
bool WordArgument(const char* word, std::string_view& out) {
  if (word == nullptr) return false;
  out = std::string_view(word, std::strlen(word));
  if (!IsUtf8(out)) {
    SetLastError("a word that is not UTF-8");
    return false;
  }
  return true;
}

bool IsOpen(const StavkollSpeller* speller) {
  if (speller != nullptr && speller == openSpeller) return true;
  SetLastError(speller == nullptr ? "no speller" : "a speller that is not open");
  return false;
}

// Opens the dictionary with what lies beside it: compounds and frequencies.
StavkollResult OpenDictionaryAt(Speller& speller, const std::string& path) {
  const ResultCode rc = speller.OpenDictionary(path);
  // Opened already by the host through stavkoll.h, which shares the
  // library's state: open, which is all that was asked.
  if (rc != TRV_OK && rc != TRV_ERR_ALREADY_OPEN) {
    SetLastError(path + ": cannot open the dictionary: " + DescribeResult(rc));
    // The loader's "no memory" is also a word list that cannot be built
    // from the file's data.
    return rc == TRV_ERR_FAILED || rc == TRV_ERR_NO_MEMORY ? STAVKOLL_ERR_DAMAGED
                                                             : STAVKOLL_ERR_NO_DICTIONARY;
  }
  std::string error;
  if (!speller.UseCompoundDataBeside(path, error) || !speller.UseFrequenciesBeside(path, error)) {
    SetLastError(error);
    return STAVKOLL_ERR_DAMAGED;
  }
  return STAVKOLL_OK;
}

// The suggestions for a word of a call; empty for text no word is that long.
std::vector<std::string> SuggestionsFor(const Speller& speller, std::string_view word) {
  if (word.empty() || word.size() > kLongestWord) return {};
  return speller.Suggest(word);
}

}  // namespace
}  // namespace stavkoll::speller::c_interface

using namespace stavkoll::speller;
using namespace stavkoll::speller::c_interface;

extern "C" {

StavkollResult StavkollSpellerOpen(const char* dictionary, const char* personal,
                                   StavkollSpeller** speller) {
  if (speller == nullptr) return STAVKOLL_ERR_ARGUMENT;
  *speller = nullptr;
  return Guarded([&]() -> StavkollResult {
    for (const char* path : {dictionary, personal}) {
      if (path != nullptr && (*path == '\0' || !IsUtf8(path))) {
        SetLastError("a path that is empty or not UTF-8");
        return STAVKOLL_ERR_ARGUMENT;
      }
    }
    if (openSpeller != nullptr) {
      SetLastError("a speller is open already in this process; close it first");
      return STAVKOLL_ERR_BUSY;
    }
    std::string path = dictionary != nullptr ? std::string(dictionary) : FindDefaultDictionary();
    if (path.empty()) {
      SetLastError("the default Swedish dictionary is missing (looked for " +
                   JoinedForMessage(DefaultDictionaryCandidates()) + ")");
      return STAVKOLL_ERR_NO_DICTIONARY;
    }
    auto opened = std::make_unique<StavkollSpeller>();
    if (const StavkollResult rc = OpenDictionaryAt(opened->speller, path); rc != STAVKOLL_OK) {
      return rc;
    }
    if (personal != nullptr) {
      const ResultCode rc = opened->speller.UsePersonalDictionary(personal);
      if (rc != TRV_OK) {
        SetLastError(std::string(personal) +
                     ": cannot use the personal dictionary: " + DescribeResult(rc));
        return STAVKOLL_ERR_PERSONAL;
      }
      opened->personal = personal;
    }
    openSpeller = opened.release();
    *speller = openSpeller;
    return STAVKOLL_OK;
  });
}

StavkollResult StavkollSpellerClose(StavkollSpeller* speller) {
  if (speller == nullptr) return STAVKOLL_OK;
  return Guarded([&]() -> StavkollResult {
    if (!IsOpen(speller)) return STAVKOLL_ERR_ARGUMENT;
    // Forgotten first: should the library's closing fail, the handle is
    // still not left open behind a host that cannot close it again.
    openSpeller = nullptr;
    delete speller;
    return STAVKOLL_OK;
  });
}

StavkollResult StavkollSpellerCheck(StavkollSpeller* speller, const char* word,
                                    int32_t* correct) {
  if (correct == nullptr) return STAVKOLL_ERR_ARGUMENT;
  *correct = 0;
  return Guarded([&]() -> StavkollResult {
    std::string_view text;
    if (!IsOpen(speller) || !WordArgument(word, text)) return STAVKOLL_ERR_ARGUMENT;
    if (text.empty()) {
      SetLastError("an empty word");
      return STAVKOLL_ERR_ARGUMENT;
    }
    *correct = IsCorrectWord(speller->speller, text) ? 1 : 0;
    return STAVKOLL_OK;
  });
}

StavkollResult StavkollSpellerSuggest(StavkollSpeller* speller, const char* word, char* buffer,
                                      size_t size, size_t* needed) {
  if (needed != nullptr) *needed = 0;
  if (buffer == nullptr && size > 0) return STAVKOLL_ERR_ARGUMENT;
  if (size > 0) buffer[0] = '\0';
  if (size > 1) buffer[1] = '\0';
  return Guarded([&]() -> StavkollResult {
    std::string_view text;
    if (!IsOpen(speller) || !WordArgument(word, text)) return STAVKOLL_ERR_ARGUMENT;
    const std::vector<std::string> suggestions = SuggestionsFor(speller->speller, text);
    std::size_t total = 1;
    for (const std::string& s : suggestions) total += s.size() + 1;
    if (needed != nullptr) *needed = total;
    if (size < total) return STAVKOLL_ERR_BUFFER_TOO_SMALL;
    char* p = buffer;
    for (const std::string& s : suggestions) {
      std::memcpy(p, s.c_str(), s.size() + 1);
      p += s.size() + 1;
    }
    *p = '\0';
    return STAVKOLL_OK;
  });
}

StavkollResult StavkollSpellerSuggestList(StavkollSpeller* speller, const char* word,
                                          char*** list, size_t* count) {
  if (count != nullptr) *count = 0;
  if (list == nullptr || count == nullptr) return STAVKOLL_ERR_ARGUMENT;
  *list = nullptr;
  return Guarded([&]() -> StavkollResult {
    std::string_view text;
    if (!IsOpen(speller) || !WordArgument(word, text)) return STAVKOLL_ERR_ARGUMENT;
    const std::vector<std::string> suggestions = SuggestionsFor(speller->speller, text);
    // One block, the pointers first and the strings behind them, so that
    // one free gives it all back.
    const std::size_t pointers = (suggestions.size() + 1) * sizeof(char*);
    std::size_t bytes = pointers;
    for (const std::string& s : suggestions) bytes += s.size() + 1;
    void* block = std::malloc(bytes);
    if (block == nullptr) {
      SetLastError("out of memory");
      return STAVKOLL_ERR_NO_MEMORY;
    }
    char** array = static_cast<char**>(block);
    char* p = static_cast<char*>(block) + pointers;
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      array[i] = p;
      std::memcpy(p, suggestions[i].c_str(), suggestions[i].size() + 1);
      p += suggestions[i].size() + 1;
    }
    array[suggestions.size()] = nullptr;
    *list = array;
    *count = suggestions.size();
    return STAVKOLL_OK;
  });
}

StavkollResult StavkollSpellerFreeList(char** list) {
  std::free(list);
  return STAVKOLL_OK;
}

StavkollResult StavkollSpellerAddWord(StavkollSpeller* speller, const char* word) {
  return Guarded([&]() -> StavkollResult {
    std::string_view text;
    if (!IsOpen(speller) || !WordArgument(word, text)) return STAVKOLL_ERR_ARGUMENT;
    Speller& s = speller->speller;
    const ResultCode rc = s.AddWord(text);
    if (rc == TRV_ERR_ARGUMENT) {
      // Also a word that the library's own format cannot hold: it is known
      // until the speller is closed, but it cannot be kept.
      SetLastError("not a word to add: empty, a blank inside, or a character that the personal "
                   "dictionary's format cannot hold");
      return STAVKOLL_ERR_ARGUMENT;
    }
    if (rc != TRV_OK) {
      const std::string file = speller->personal.empty() ? "" : speller->personal + ": ";
      SetLastError(file + "cannot add the word: " + DescribeResult(rc));
      return STAVKOLL_ERR_PERSONAL;
    }
    if (!s.HasPersonalDictionary()) return STAVKOLL_OK;
    const ResultCode saved = s.SavePersonalDictionary();
    if (saved != TRV_OK) {
      const std::string& reason = s.LastSaveError();
      SetLastError(reason.empty() ? speller->personal + ": cannot save the personal dictionary: " +
                                        DescribeResult(saved)
                                  : reason);
      return STAVKOLL_ERR_PERSONAL;
    }
    return STAVKOLL_OK;
  });
}

StavkollResult StavkollSpellerLastError(char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return STAVKOLL_ERR_ARGUMENT;
  buffer[0] = '\0';
  try {
    const std::lock_guard<std::mutex> lock(StateLock());
    return CopyCut(LastError(), buffer, size) ? STAVKOLL_OK : STAVKOLL_ERR_BUFFER_TOO_SMALL;
  } catch (...) {
    return STAVKOLL_ERR_FAILED;
  }
}

}  // extern "C"
