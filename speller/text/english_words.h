// The English word list that tells a passage of English from Swedish
// misspellings. The list is a few dictionary files of the library's format,
// plain and without ending lists (english-1.dic, english-2.dic, ...), each
// opened through the library only for as long as it takes to hand its word
// data out: left open, its words would be Swedish to every lookup, since
// the library answers from every open dictionary. The list comes in parts
// because a part's words are in memory three times while it loads (the
// library's block, the copy handed out, the compact set growing), and one
// part at a time keeps that peak small.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compact_word_set.h"

namespace stavkoll::speller {

class EnglishWords {
 public:
  // Words longer than this are never called English: a run of letters that
  // long is a misspelt compound far more often than a foreign word, and a
  // limit keeps each lookup's work small.
  static constexpr std::size_t kMaxLetters = 40;
  // The parts looked for beside a dictionary.
  static constexpr std::size_t kMaxParts = 64;

  // Names the files (UTF-8 paths); nothing is read until the first
  // Contains, so that a text without two unknown words in a row never pays
  // for the list.
  explicit EnglishWords(std::vector<std::string> parts) : parts_(std::move(parts)) {}
  EnglishWords(const EnglishWords&) = delete;
  EnglishWords& operator=(const EnglishWords&) = delete;

  // The parts of the English list that belong to a dictionary: english-1.dic,
  // english-2.dic, ... in its folder, up to the first that is missing; none
  // when there is no list.
  static std::vector<std::string> PartsBeside(const std::string& dictionaryPath);

  // Whether a word may be English at all, without reading the list: no
  // letter English does not write (å, ä, ö), at most kMaxLetters letters.
  static bool MayContain(std::string_view utf8);

  // Reads the list now; false with error naming the file when a part cannot
  // be opened or is not a plain list without ending lists. Afterwards
  // Contains answers false for every word.
  [[nodiscard]] bool Load(std::string& error) const;

  // Whether the list holds the UTF-8 word as written, in lower case or
  // capitalised ("You", "SYSTEM", "english" through "English"), or, for a
  // possessive, its stem ("user's"). Never when MayContain is false. Loads
  // the list on the first call; a list that fails to load holds nothing.
  bool Contains(std::string_view utf8) const;

  // Whether the list was read; the load's error, empty when none.
  bool Loaded() const { return loaded_; }
  const std::string& LoadError() const { return error_; }
  // The bytes the loaded list takes.
  std::size_t Bytes() const;

 private:
  // The answers for this many words are kept, then forgotten all at once:
  // a text's unknown words come back (names, terms, the same misspelling),
  // and each lookup converts three case forms and searches every part.
  static constexpr std::size_t kKeptAnswers = 2048;

  bool Holds(std::string_view windows1252) const;
  bool Looks(std::string_view utf8) const;
  // Sets ranged_ and firsts_ from the parts loaded.
  void IndexRanges() const;

  std::vector<std::string> parts_;
  mutable bool tried_ = false;
  mutable bool loaded_ = false;
  mutable std::vector<CompactWordSet> words_;  // Windows-1252, one set a part
  // The parts that hold words, in the order of their first words, with
  // those first words, when no two parts' ranges overlap (the list as
  // installed is cut in ranges): at most one part can then hold a word.
  // Empty otherwise, and every part is asked.
  mutable std::vector<std::size_t> ranged_;
  mutable std::vector<std::string_view> firsts_;
  mutable std::string error_;
  // Looked up by the word as it came, without a copy of it.
  struct AnswerHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const {
      return std::hash<std::string_view>{}(word);
    }
  };
  mutable std::unordered_map<std::string, bool, AnswerHash, std::equal_to<>> answers_;
};

// The English list beside the default dictionary (FindDefaultDictionary);
// none when there is none.
std::vector<std::string> FindEnglishWords();

}  // namespace stavkoll::speller
