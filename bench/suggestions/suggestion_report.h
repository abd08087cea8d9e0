// The figures of one run of the suggestion bench, and their tables with a
// verdict beside every target.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "suggestion_scores.h"
#include "suggestion_set.h"

namespace bench::suggestions {

struct CheckerFigures {
  std::string name;
  bool asked = false;            // false: not asked for suggestions (--quick)
  std::vector<SetScore> scores;  // one for each set, in the sets' order
  RequestTimes times;            // every request of every set
  std::optional<std::int64_t> heapBytes;  // held after loading, when measured
};

struct SuggestionFigures {
  std::vector<std::string> notes;  // lines above the tables: the machine, the sets
  std::vector<SuggestionSet> sets;
  // stavkoll first, then the peers.
  std::vector<CheckerFigures> checkers;
  // stavkoll's heap after the load and what a first request keeps besides.
  std::int64_t loadHeapBytes = 0, firstRequestHeapBytes = 0;
  std::vector<std::pair<std::string, std::uint64_t>> dataFiles;  // name, bytes
  std::size_t pipeWords = 0;
  std::optional<double> cliPipeSeconds, aspellPipeSeconds;
};

// The tables in Markdown: for each set, the shares overall and by kind for
// every checker asked, then speed and size.
void PrintSuggestionReport(const SuggestionFigures& f, std::ostream& out);

}  // namespace bench::suggestions
