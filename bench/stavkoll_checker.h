// stavkoll through its exports, as a host calls it, with the default Swedish
// dictionary; words in Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "message_text.h"

namespace stavkoll::dictionary {
class WordList;
}

namespace bench {

class StavkollChecker {
 public:
  StavkollChecker() = default;
  ~StavkollChecker();
  StavkollChecker(const StavkollChecker&) = delete;
  StavkollChecker& operator=(const StavkollChecker&) = delete;

  // TRVOpenDictionary; false with the result code.
  bool Open(const std::string& path, std::string* error);
  void Close();
  const std::string& Path() const { return path_; }

  // TRVFindWord: known when either found flag is set (as a host that accepts
  // a capitalised word at the start of a sentence).
  bool Check(const BenchWord& word) const;
  // TRVFindWord's found flags.
  std::uint32_t FoundFlags(const std::string& cp1252) const;
  // TRVGetSuggestions and TRVFreeSuggestions; the number of suggestions.
  int CountSuggestions(const BenchWord& word) const;
  // The suggestions in the engine's order, in Windows-1252.
  std::vector<std::string> Suggest(const BenchWord& word) const;
  // The number of candidates one request has checked: the request runs
  // through TRVGetSuggestionsCB with a callback that counts and answers as
  // TRVFindWord does.
  std::uint64_t CountCheckedCandidates(const BenchWord& word) const;

  // The word list of the open dictionary, for timing its Contains alone;
  // null when the dictionary has none.
  stavkoll::dictionary::WordList* List() const;

  static const std::string& Spelling(const BenchWord& word) { return word.cp1252; }

 private:
  std::string path_;
};

}  // namespace bench
