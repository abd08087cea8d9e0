// The Swedish benchmark text: the translations (msgstr strings) of the
// Swedish message catalogs that Debian packages install, as msgunfmt prints
// them, cut into words.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// One word of the text in the encodings the checkers want: Windows-1252 for
// stavkoll, UTF-8 for Aspell and Hunspell (both peer dictionaries are set up
// for UTF-8 input here).
struct BenchWord {
  std::string utf8;
  std::string cp1252;
};

class MessageText {
 public:
  // Reads PO text in UTF-8 (several catalogs one after the other are fine).
  // The header entries (msgid "") are skipped; every msgstr, plural forms
  // included, is unescaped and cut into words at every character that is not
  // a word letter (see IsWordLetter). False with a reason when the file
  // cannot be read or holds no word.
  bool Load(const std::string& path, std::string* error);

  // Every word in text order, repeats included: a checker sees the text as a
  // host would.
  const std::vector<BenchWord>& Words() const { return words_; }
  std::size_t MessageCount() const { return messages_; }
  // Words left out because Windows-1252 cannot hold them (so that all three
  // checkers see the same words).
  std::size_t DroppedWordCount() const { return dropped_; }

 private:
  void AddWords(const std::string& message);

  std::vector<BenchWord> words_;
  std::size_t messages_ = 0;
  std::size_t dropped_ = 0;
};

}  // namespace bench
