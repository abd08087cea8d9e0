// Hunspell with Debian's sv_SE dictionary, in process, through libhunspell's
// C++ class. The dictionary declares SET UTF-8, so it is given UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "message_text.h"

class Hunspell;

namespace bench {

class HunspellChecker {
 public:
  HunspellChecker();
  ~HunspellChecker();
  HunspellChecker(const HunspellChecker&) = delete;
  HunspellChecker& operator=(const HunspellChecker&) = delete;

  // Loads aff and dic; false when either cannot be read (Hunspell itself
  // does not say, so the files are checked first).
  bool Open(const std::string& aff, const std::string& dic, std::string* error);
  void Close();

  bool Check(const BenchWord& word) const;
  int CountSuggestions(const BenchWord& word) const;
  std::vector<std::string> Suggest(const BenchWord& word) const;

  static const std::string& Spelling(const BenchWord& word) { return word.utf8; }

 private:
  std::unique_ptr<Hunspell> hunspell_;
};

}  // namespace bench
