// Tells a passage of foreign words from Swedish misspellings in running
// text. Checked against Debian's Swedish documentation, most unknown words
// are English: quoted English, commands, untranslated paragraphs. Two or
// more words in a row that Swedish rejects and English accepts are such a
// passage ("Han sa \"I love you\" och gick": love, you) and are left alone.
// A single English word among Swedish ones is still reported ("Han var
// happy igår"), and so is every misspelling English does not know
// ("komer"): a one-letter slip in Swedish seldom lands on an English word
// right beside another one.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "english_words.h"
#include "speller.h"
#include "tokenizer.h"

namespace stavkoll::speller {

// A word of running text that Swedish rejects.
struct TextWord {
  std::size_t line = 0;  // the line's number as it was given, 0 first
  // For a word broken at a line's end ("sam-" / "manhanget"): the joined
  // word ("sammanhanget") at the place of its first part.
  Token token;
  std::size_t partLength = 0;  // the bytes of the word on its first line
  // For a broken word: where its rest ends on the next line, in characters
  // from the line's start.
  std::size_t restEndChar = 0;
  CheckResult result;
};

class ForeignPassages {
 public:
  using Report = std::function<void(const TextWord&)>;

  // Words both languages know that may stand between two unknown ones
  // ("is", "a" in "This is a test"); a longer stretch ends the run, which
  // bounds what is held back.
  static constexpr std::size_t kMaxBridges = 8;

  // With english null every rejected word is reported at once.
  ForeignPassages(const EnglishWords* english, Report report)
      : english_(english), report_(std::move(report)) {}

  // A word Swedish knows. It keeps a run going when English knows it too
  // ("is" in "this is love"); otherwise the run ends.
  void Known(std::string_view word);
  // A word Swedish rejects: reported, held back (the first of what may be a
  // passage), or left alone (a passage's second word and those after it).
  // English is asked only from the second unknown word of a run on.
  void Rejected(TextWord word);
  // A sentence ends, or a quotation opens or closes, before the next word.
  void Boundary();

  // The passages left alone so far.
  std::size_t PassagesSkipped() const { return passages_; }

 private:
  // Reports the held-back word, if any, and starts anew.
  void EndRun();

  const EnglishWords* english_;
  Report report_;
  // The run's first rejected word, not yet looked up in English, and the
  // known words after it. Only one is ever held, since the second decides,
  // so a text all English costs no memory.
  std::optional<TextWord> held_;
  std::vector<std::string> bridges_;
  bool inPassage_ = false;
  std::size_t passages_ = 0;
};

}  // namespace stavkoll::speller
