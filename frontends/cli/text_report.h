// The report and list modes: check whole texts and say where the unknown
// words are.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "markup_filter.h"
#include "speller_names.h"

namespace stavkoll::cli {

struct ReportStyle {
  bool listOnly = false;  // -l: each unknown word on its own line, nothing else
  bool colour = false;    // ANSI colours for a terminal
  std::size_t suggestionCount = 5;  // suggestions shown per word in the report
  Markup markup = Markup::kNone;    // -t, -H
  bool latin1 = false;              // -i latin1: input and output in ISO-8859-1
};

// Checks each input in turn ("-" is standard input) and writes, per unknown
// word, "FILE:LINE:COLUMN: unknown "WORD"; suggestions: ..." (line and
// column counted from 1, the column in characters) and at the end a count
// "N unknown words", or in list mode the word alone. An input that cannot be read is named on err and the others
// are still checked. Gives kExitFailure when an input could not be read,
// else kExitUnknownWords when a word was unknown, else kExitAllKnown.
int CheckInputs(const std::vector<std::string>& inputs, const Speller& speller,
                const ReportStyle& style, std::ostream& out, std::ostream& err);

}  // namespace stavkoll::cli
