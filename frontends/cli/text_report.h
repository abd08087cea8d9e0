// The report and list modes: check whole texts and say where the unknown
// words are.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "english_words.h"
#include "markup.h"
#include "speller_names.h"
#include "text_encoding.h"

namespace stavkoll::cli {

struct ReportStyle {
  bool listOnly = false;  // -l: each unknown word on its own line, nothing else
  bool colour = false;    // ANSI colours for a terminal
  std::size_t suggestionCount = 5;  // suggestions shown per word in the report
  markup::Format markup = markup::Format::kPlainText;  // -t, -H, --markdown
  Encoding encoding = Encoding::kUtf8;  // -i: of input and output
  bool splitCompounds = true;       // report compounds written apart ("käll koden")
  // The English list that finds passages to leave alone; null reports them.
  const speller::EnglishWords* english = nullptr;
};

// Checks each input in turn ("-" is standard input) and writes, per unknown
// word, "FILE:LINE:COLUMN: unknown "WORD"; suggestions: ..." (line and
// column counted from 1, the column in characters) and at the end a count
// "N unknown words" (and "M English passages left alone" when there were
// any), or in list mode the word alone. A word broken at a line's end is
// read joined with its rest and reported at its first part. Outside list
// mode, a compound written apart is reported as one finding over both its
// words, "FILE:LINE:COLUMN: written apart "käll koden"; as one word:
// "källkoden"", in place of an unknown word among them, and counted on its
// own ("N compounds written apart"). An input that cannot be read is named
// on err and the others
// are still checked. Gives kExitFailure when an input could not be read,
// else kExitUnknownWords when a word was unknown or a compound written
// apart, else kExitAllKnown.
int CheckInputs(const std::vector<std::string>& inputs, const Speller& speller,
                const ReportStyle& style, std::ostream& out, std::ostream& err);

}  // namespace stavkoll::cli
