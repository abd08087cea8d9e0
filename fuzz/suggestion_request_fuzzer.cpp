// Property: a suggestion request for any word, with any set of words the
// host knows, never crashes or reads outside a buffer, and hands out a list
// that holds only words the host accepted (in a case form of a known word),
// each once.
//
// Input: byte 0 holds the capitals flag (bit 0); the rest is NUL-separated:
// the word first, then the words the host's check accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "api/library_state.h"
#include "platform/ansi_case.h"
#include "stavkoll.h"

namespace {

std::set<std::string> hostWords;

int32_t STAVKOLL_CALL HostCheck(const char* word, int32_t) {
  return hostWords.count(word) != 0 ? 1 : 0;
}

std::string Lower(std::string text) {
  stavkoll::platform::CharLowerBuffA(text.data(), static_cast<std::uint32_t>(text.size()));
  return text;
}

// A suggestion stands for a word the host accepted as written, or in lower
// case and then given the capitals of the typed word.
bool Accepted(const std::string& suggestion) {
  if (hostWords.count(suggestion) != 0) return true;
  const std::string lower = Lower(suggestion);
  for (const std::string& w : hostWords) {
    if (Lower(w) == lower) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int32_t capitals = data[0] & 1;
  std::vector<std::string> parts(1);
  for (std::size_t i = 1; i < size && i < 4096; ++i) {
    if (data[i] == 0) {
      parts.emplace_back();
    } else {
      parts.back().push_back(static_cast<char>(data[i]));
    }
  }
  hostWords.clear();
  for (std::size_t i = 1; i < parts.size(); ++i) hostWords.insert(parts[i]);

  static const bool ready = [] {
    // The first close makes the engine reachable; then every letter and
    // accent of the rules is admitted.
    TRVCloseDictionary(nullptr);
    stavkoll::Library().suggestionEngine->Initialize(
        "abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6\xE1\xE0\xE2\xE6\xE7\xE9\xE8\xEA\xEB\xEE"
        "\xED\xF2\xF3\xF4\xF5\xF8\xFB\xFC\xFA\xFF\xF1-' ");
    return true;
  }();
  (void)ready;

  uint32_t status = 0;
  char* list = nullptr;
  const ResultCode rc = TRVGetSuggestionsCB(parts[0].c_str(), &status, &list, &HostCheck, capitals);
  if (rc != TRV_OK || (list != nullptr) != (status == TRV_SUGGEST_FOUND)) std::abort();
  // A '#' inside an accepted word cannot be told apart from the separator.
  bool separable = true;
  for (const std::string& w : hostWords) separable &= w.find('#') == std::string::npos;
  std::set<std::string> seen;
  for (const char* p = list; separable && p != nullptr && *p != '\0';) {
    const char* hash = std::strchr(p, '#');
    if (hash == nullptr) std::abort();
    const std::string suggestion(p, hash);
    if (!Accepted(suggestion) || !seen.insert(suggestion).second) std::abort();
    p = hash + 1;
  }
  TRVFreeSuggestions(&list);
  return 0;
}
