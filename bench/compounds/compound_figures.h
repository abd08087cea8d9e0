// The figures of one run of the compound bench and their table.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace bench::compounds {

struct Share {
  std::uint64_t part = 0;
  std::uint64_t whole = 0;
  double Percent() const { return whole == 0 ? 0.0 : 100.0 * double(part) / double(whole); }
};

struct CompoundFigures {
  std::string textLine;          // what the text was
  std::uint64_t tokens = 0;
  std::uint64_t flagged = 0;     // tokens the dictionaries alone reject
  Share compoundsAccepted;       // of flagged tokens Hunspell accepts as compounds
  Share rejectsAccepted;         // of flagged tokens Hunspell rejects
  Share compoundEditsOurs, compoundEditsHunspell;  // single-letter edits of accepted compounds
  Share wordEditsOurs, wordEditsHunspell;          // single-letter edits of listed words
  double wordsPerSecondWithout = 0;  // the speller layer before the compound data is loaded
  double wordsPerSecond = 0, aspellWordsPerSecond = 0, hunspellWordsPerSecond = 0;
  double suggestMedianUs = 0, aspellSuggestMedianUs = 0;
  std::uint64_t suggestRequests = 0;
  std::uint64_t dictionaryBytes = 0, compoundBytes = 0;
  // Held by the speller after checking every distinct word, both loaded:
  // the dictionary, the compound data and what the checks keep (the cache
  // of recent verdicts, the split's buffers), and each of the three.
  std::int64_t heapBytes = 0;
  std::int64_t dictionaryHeapBytes = 0, compoundHeapBytes = 0, cacheBytes = 0;
  double lookupsPerRejected = 0;
  std::uint64_t rejectedWords = 0;
};

// The results as a Markdown table with a verdict for every target.
void PrintTable(const CompoundFigures& f, std::ostream& out);

}  // namespace bench::compounds
