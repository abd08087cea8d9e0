// The English word list that tells a passage of English from Swedish
// misspellings. The list is a dictionary file of the library's format, plain
// and without ending lists, that the library opens only for as long as it
// takes to hand its word data out: left open, its words would be Swedish to
// every lookup, since the library answers from every open dictionary.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "compact_word_set.h"

namespace stavkoll::speller {

class EnglishWords {
 public:
  // Words longer than this are never called English: a run of letters that
  // long is a misspelt compound far more often than a foreign word, and a
  // limit keeps each lookup's work small.
  static constexpr std::size_t kMaxLetters = 40;

  // Names the file; nothing is read until the first Contains, so that a
  // text without two unknown words in a row never pays for the list.
  explicit EnglishWords(std::string path) : path_(std::move(path)) {}

  // The English list that belongs to a dictionary: english.dic in its
  // folder (UTF-8 paths), whether or not it is there.
  static std::string PathBeside(const std::string& dictionaryPath);
  const std::string& Path() const { return path_; }
  EnglishWords(const EnglishWords&) = delete;
  EnglishWords& operator=(const EnglishWords&) = delete;

  // Reads the list now; false with error naming the file when it cannot be
  // opened or is not a plain list without ending lists. Afterwards Contains
  // answers false for every word.
  [[nodiscard]] bool Load(std::string& error) const;

  // Whether the list holds the UTF-8 word as written, in lower case or
  // capitalised ("You", "SYSTEM", "english" through "English"). Never for a
  // word with a letter English does not write (å, ä, ö) or longer than
  // kMaxLetters. Loads the list on the first call; a list that fails to
  // load holds nothing.
  bool Contains(std::string_view utf8) const;

  // Whether the list was read; the load's error, empty when none.
  bool Loaded() const { return loaded_; }
  // The bytes the loaded list takes.
  std::size_t Bytes() const { return words_.Bytes(); }
  const std::string& LoadError() const { return error_; }

 private:
  std::string path_;
  mutable bool tried_ = false;
  mutable bool loaded_ = false;
  mutable CompactWordSet words_;  // Windows-1252
  mutable std::string error_;
};

// The English list beside the default dictionary (FindDefaultDictionary),
// or an empty string when there is none.
std::string FindEnglishWords();

}  // namespace stavkoll::speller
