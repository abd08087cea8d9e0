// Checks running text line by line as a reader reads it: a word broken at a
// line's end is read with its rest from the next line, a passage of
// English is left alone (foreign_passages.h), and, when asked for, a
// compound written apart is reported in place of the words it is made of
// (written_apart_check.h). Every front end that sees
// whole texts (the report and list modes, the language server, Python's
// check_text) checks through this; the ispell pipe, which sees one line at
// a time and answers each at once, does not.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "english_words.h"
#include "foreign_passages.h"
#include "speller.h"
#include "tokenizer.h"
#include "written_apart_check.h"

namespace stavkoll::speller {

class RunningText {
 public:
  using Report = ForeignPassages::Report;

  // Reports every rejected word through report, in the text's order. With
  // english null no passage is left alone. speller and english must outlive
  // this object.
  RunningText(const Speller& speller, const EnglishWords* english, Report report)
      : speller_(speller), passages_(english, std::move(report)) {}

  // Checks one line (UTF-8, without its line break; markup already taken
  // out). A word at its end may wait for the next line or Finish.
  void AddLine(std::string_view line);
  // Reports what still waits; the text ends here.
  void Finish();

  // Also finds the compounds written apart of each line (split: which of
  // them) and reports each through report, with its line's number, in the
  // text's order among the words. Its words are not checked on their own,
  // and a pair ends an English passage.
  using PairReport = std::function<void(std::size_t line, const WrittenApart&)>;
  void ReportPairs(SplitCompounds split, PairReport report) {
    split_ = split;
    pairReport_ = std::move(report);
  }

  // The English passages left alone so far.
  std::size_t PassagesSkipped() const { return passages_.PassagesSkipped(); }
  // The words seen so far, without numbers and addresses; a broken word
  // counts once.
  std::size_t Words() const { return words_; }

 private:
  // The first part of a word broken at a line's end: "sam" of "sam-".
  struct BrokenPart {
    std::size_t line = 0;
    Token token;
    std::size_t hyphenBytes = 1;  // "-" or a typographic or soft hyphen
    bool soft = false;            // a soft hyphen: the parts are only joined
  };

  void CheckWord(std::size_t line, const Token& token, std::size_t partLength,
                 std::size_t restEndChar = 0);
  // The word whose first part waited, joined with the next line's first
  // word: kept hyphenated when that is a word ("e-" / "post"), else joined.
  void CheckBroken(const BrokenPart& first, const Token& rest);
  // A gap of text between two words: a boundary of a passage when it ends a
  // sentence or holds a quotation mark or bracket.
  void Gap(std::string_view between);

  const Speller& speller_;
  ForeignPassages passages_;
  std::optional<BrokenPart> broken_;
  std::size_t line_ = 0;
  std::size_t words_ = 0;
  SplitCompounds split_ = SplitCompounds::kNone;
  PairReport pairReport_;
};

}  // namespace stavkoll::speller
