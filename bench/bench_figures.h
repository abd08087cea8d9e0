// The figures of one bench run, filled in by the measurements and the Google
// Benchmark functions, and written out as the results table of
// bench/README.md.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// The three checkers, in the order of every table.
enum Peer { kStavkoll = 0, kAspell = 1, kHunspell = 2, kPeerCount = 3 };

const char* PeerName(int peer);

// Request latencies in nanoseconds, one per request.
struct LatencySummary {
  double medianNs = 0;
  double p99Ns = 0;
  std::size_t samples = 0;
};

LatencySummary Summarize(std::vector<double> samples);

struct PeerFigures {
  double dictionaryBytes = 0;      // files on disk
  double loadedHeapBytes = 0;      // heap growth over a load
  double loadPeakHeapBytes = 0;    // highest heap growth during the load
  double loadedRssBytes = 0;       // resident-set growth over the load
  double loadSeconds = 0;          // one load, from the load benchmark
  double checkWordsPerSecond = 0;  // the word check over the text's words
  double checkDistinctWordsPerSecond = 0;  // over its distinct words, each once
  double acceptedShare = 0;        // of the text's words
  LatencySummary suggest;
  double allocationsPerRequest = 0;
  std::uint64_t maxAllocationsPerRequest = 0;
  double suggestionsPerRequest = 0;
  double rank1Share = 0;
  double top5Share = 0;
  double listedShare = 0;
  double intendedKnownShare = 0;  // intended words the checker itself accepts
};

struct BenchFigures {
  PeerFigures peer[kPeerCount];
  // stavkoll only.
  double containsWordsPerSecond = 0;  // the compressed list's Contains alone
  double checkedCandidatesPerRequest = 0;
  // Allocations beyond one per suggestion for each further word a request
  // checks (a regression slope over the requests); 0 when no rejected
  // candidate allocates.
  double extraAllocationsPerCheckedWord = 0;
  double wordListXzBytes = 0;         // xz -9e of the plain word list, 0 when not given
  std::uint64_t wordListWords = 0;
  std::uint32_t flagCounts[4] = {};   // TRVFindWord's found flags over the text
  // The text.
  std::size_t words = 0;
  std::size_t distinctWords = 0;
  std::size_t messages = 0;
  std::size_t droppedWords = 0;
  std::size_t misspellings = 0;
  std::size_t misspellingPool = 0;
  std::uint32_t seed = 0;
  std::string machine;
  std::string date;
};

BenchFigures& Figures();

// The results table with a few lines around it, in Markdown.
void WriteResultsTable(const BenchFigures& f, std::ostream& out);

}  // namespace bench
