// Aspell with its Swedish dictionary (aspell-sv), in process, through the C
// API of libaspell. The dictionary is given UTF-8 ("encoding" utf-8); Aspell
// converts to the dictionary's ISO-8859-1 itself. Suggestion mode is Aspell's
// default ("normal").
#pragma once

#include <string>
#include <vector>

#include "message_text.h"

struct AspellSpeller;

namespace bench {

class AspellChecker {
 public:
  AspellChecker() = default;
  ~AspellChecker();
  AspellChecker(const AspellChecker&) = delete;
  AspellChecker& operator=(const AspellChecker&) = delete;

  // Makes the speller for language lang ("sv"); false with Aspell's message.
  bool Open(const char* lang, std::string* error);
  void Close();

  bool Check(const BenchWord& word) const;
  // The number of suggestions, without keeping them (for timing).
  int CountSuggestions(const BenchWord& word) const;
  // The suggestions in Aspell's order, in UTF-8.
  std::vector<std::string> Suggest(const BenchWord& word) const;

  // Compares suggestions with BenchWord::utf8.
  static const std::string& Spelling(const BenchWord& word) { return word.utf8; }

 private:
  AspellSpeller* speller_ = nullptr;
};

}  // namespace bench
