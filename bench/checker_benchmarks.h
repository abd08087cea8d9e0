// The Google Benchmark functions: load, word check and suggestion request
// for stavkoll, Aspell and Hunspell side by side, and the compressed list's
// Contains alone. Each writes its figure into Figures() when it ends, keeping
// the best of its repetitions.
#pragma once

#include <string>
#include <vector>

#include "aspell_checker.h"
#include "hunspell_checker.h"
#include "message_text.h"
#include "misspelling_set.h"
#include "stavkoll_checker.h"

namespace bench {

struct Checkers {
  StavkollChecker stavkoll;
  AspellChecker aspell;
  HunspellChecker hunspell;
  std::string dictionaryPath;
  std::string aspellLang;
  std::string hunspellAff;
  std::string hunspellDic;
};

struct SuggestIterations {
  int fast = 5;  // stavkoll and Aspell: passes over the misspellings
  int slow = 1;  // Hunspell
  // Every benchmark but Hunspell's suggestions (about 40 s a run) is run this
  // many times and its best run kept: the highest words/s, the shortest load,
  // the lowest median; other work on the machine only ever slows a run down.
  int bestOf = 5;
};

// Registers every benchmark; the objects must outlive RunSpecifiedBenchmarks.
// distinctWords: every word of the text once, in an order that does not
// follow the text, for the word check without the help of repeats.
void RegisterCheckerBenchmarks(Checkers& checkers, const MessageText& text,
                               const std::vector<BenchWord>& distinctWords,
                               const MisspellingSet& misspellings, SuggestIterations iterations);

}  // namespace bench
