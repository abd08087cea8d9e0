/*
 * Drives the library through its C exports, with path_ serving both as the key for closing and as
 * the sign that a dictionary is open. Word queries pass only the word, not the path. Every
 * suggestion list is handed back to the library before the method returns. List alone bypasses the
 * exports and searches the library's registry.
 */
#include "stavkoll_checker.h"

#include <cstring>

#include "api/library_state.h"
#include "stavkoll.h"

namespace bench {
namespace {

// At file scope because the callback receives only the word and a flag; CountCheckedCandidates
// zeroes it before each request.
std::uint64_t checkedCandidates = 0;

// Answers as the engine's own lookup would with TRVFindWord: a word checked
// as written needs flag 1, a lower-case candidate any flag.
std::int32_t STAVKOLL_CALL CountingCheck(const char* word, std::int32_t asWritten) {
  ++checkedCandidates;
  std::uint32_t found = 0;
  TRVFindWord(word, &found);
  // A word found only lower-cased gives 0 when asWritten is set, 1 otherwise.
  return asWritten != 0 ? static_cast<std::int32_t>(found & TRV_FOUND_AS_WRITTEN) : found != 0;
}

}  // namespace

StavkollChecker::~StavkollChecker() { Close(); }

bool StavkollChecker::Open(const std::string& path, std::string* error) {
  Close();
  const ResultCode rc = TRVOpenDictionary(path.c_str());
  if (rc != TRV_OK) {
    *error = "TRVOpenDictionary(" + path + ") gave " + std::to_string(rc);
    return false;
  }
  path_ = path;
  return true;
}

void StavkollChecker::Close() {
  // An empty path means nothing is open, so a repeated Close makes no library call.
  if (!path_.empty()) TRVCloseDictionary(path_.c_str());
  path_.clear();
}

std::uint32_t StavkollChecker::FoundFlags(const std::string& cp1252) const {
  std::uint32_t found = 0;
  TRVFindWord(cp1252.c_str(), &found);
  return found;
}

bool StavkollChecker::Check(const BenchWord& word) const { return FoundFlags(word.cp1252) != 0; }

int StavkollChecker::CountSuggestions(const BenchWord& word) const {
  std::uint32_t status = 0;
  char* list = nullptr;
  TRVGetSuggestions(word.cp1252.c_str(), &status, &list);
  int n = 0;
  // Strings lie end to end and an empty one closes the list: "ab\0c\0\0" counts 2, a null list 0.
  for (const char* p = list; p != nullptr && *p != '\0'; p += std::strlen(p) + 1) ++n;
  TRVFreeSuggestions(&list);
  return n;
}

std::vector<std::string> StavkollChecker::Suggest(const BenchWord& word) const {
  std::vector<std::string> out;
  std::uint32_t status = 0;
  char* list = nullptr;
  TRVGetSuggestions(word.cp1252.c_str(), &status, &list);
  for (const char* p = list; p != nullptr && *p != '\0'; p += std::strlen(p) + 1) out.emplace_back(p);
  TRVFreeSuggestions(&list);
  return out;
}

std::uint64_t StavkollChecker::CountCheckedCandidates(const BenchWord& word) const {
  checkedCandidates = 0;
  std::uint32_t status = 0;
  char* list = nullptr;
  TRVGetSuggestionsCB(word.cp1252.c_str(), &status, &list, &CountingCheck, 0);
  TRVFreeSuggestions(&list);
  return checkedCandidates;
}

stavkoll::dictionary::WordList* StavkollChecker::List() const {
  stavkoll::LibraryState& lib = stavkoll::Library();
  for (std::int32_t i = 0;; ++i) {
    stavkoll::dictionary::DictionaryRecord* rec = lib.registry.At(i);
    if (rec == nullptr) return nullptr;
    if (std::strncmp(rec->path, path_.c_str(), sizeof(rec->path)) == 0) return rec->wordList.get();
  }
}

}  // namespace bench
