// The Google Benchmark functions: load, word check and suggestion request
// for stavkoll, Aspell and Hunspell side by side, and the compressed list's
// Contains alone. Each writes its figure into Figures() when it ends.
#pragma once

#include <string>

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
};

// Registers every benchmark; the objects must outlive RunSpecifiedBenchmarks.
void RegisterCheckerBenchmarks(Checkers& checkers, const MessageText& text,
                               const MisspellingSet& misspellings, SuggestIterations iterations);

}  // namespace bench
