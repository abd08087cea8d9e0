// stavkoll-bench: stavkoll, Aspell and Hunspell side by side in one process
// over the Swedish benchmark text. The measurements that are counts rather
// than times (file sizes, heap, accepted words, suggestion ranks,
// allocations) are taken once before the timed Google Benchmark runs; the
// table of bench/README.md is written at the end.
//
//   stavkoll-bench --text=FILE.po [--dictionary=FILE] [--table=OUT.md] ...
//                  [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "checker_benchmarks.h"
#include "counting_allocator.h"
#include "dictionary/compressed_word_list.h"
#include "dictionary/dictionary_loader.h"
#include "memory_usage.h"
#include "message_text.h"
#include "misspelling_set.h"

namespace bench {
namespace {

struct Options {
  std::string text;
  std::string dictionary = STAVKOLL_BENCH_DICTIONARY;
  std::string aspellLang = "sv";
  std::string aspellDictionary = "/usr/lib/aspell/sv.multi";
  std::string hunspellAff = "/usr/share/hunspell/sv_SE.aff";
  std::string hunspellDic = "/usr/share/hunspell/sv_SE.dic";
  std::string wordList;    // the plain word list the dictionary was built from
  std::string wordListXz;  // the same, compressed with xz -9e
  std::string table;       // where the Markdown table goes
  std::string machine;
  std::string misspellingsOut;  // where the misspellings are listed, if anywhere
  MisspellingOptions misspellings;
  SuggestIterations iterations;
};

constexpr const char* kUsage =
    "usage: stavkoll-bench --text=FILE.po [--dictionary=FILE] [--table=OUT.md]\n"
    "  [--word-list=FILE] [--word-list-xz=FILE] [--machine=TEXT]\n"
    "  [--misspellings=N] [--seed=N] [--misspellings-out=FILE]\n"
    "  [--suggest-passes=N] [--hunspell-suggest-passes=N] [--best-of=N]\n"
    "  [--aspell-lang=sv] [--aspell-dictionary=FILE.multi]\n"
    "  [--hunspell-aff=FILE] [--hunspell-dic=FILE] [Google Benchmark flags]\n";

// Takes the bench's own flags out of argv, leaving Google Benchmark's.
bool ParseOptions(int* argc, char** argv, Options* o) {
  struct Flag {
    const char* name;
    std::string* value;
  };
  std::string count, seed, passes, slowPasses, bestOf;
  const Flag flags[] = {{"--text=", &o->text},
                        {"--dictionary=", &o->dictionary},
                        {"--aspell-lang=", &o->aspellLang},
                        {"--aspell-dictionary=", &o->aspellDictionary},
                        {"--hunspell-aff=", &o->hunspellAff},
                        {"--hunspell-dic=", &o->hunspellDic},
                        {"--word-list=", &o->wordList},
                        {"--word-list-xz=", &o->wordListXz},
                        {"--table=", &o->table},
                        {"--machine=", &o->machine},
                        {"--misspellings-out=", &o->misspellingsOut},
                        {"--misspellings=", &count},
                        {"--seed=", &seed},
                        {"--suggest-passes=", &passes},
                        {"--hunspell-suggest-passes=", &slowPasses},
                        {"--best-of=", &bestOf}};
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    bool ours = false;
    for (const Flag& f : flags) {
      const std::size_t n = std::strlen(f.name);
      if (std::strncmp(argv[i], f.name, n) == 0) {
        *f.value = argv[i] + n;
        ours = true;
      }
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::cout << kUsage;
      std::exit(0);
    }
    if (!ours) argv[kept++] = argv[i];
  }
  *argc = kept;
  if (!count.empty()) o->misspellings.count = std::strtoul(count.c_str(), nullptr, 10);
  if (!seed.empty()) o->misspellings.seed = static_cast<std::uint32_t>(std::strtoul(seed.c_str(), nullptr, 10));
  if (!passes.empty()) o->iterations.fast = std::max(1, std::atoi(passes.c_str()));
  if (!slowPasses.empty()) o->iterations.slow = std::max(1, std::atoi(slowPasses.c_str()));
  if (!bestOf.empty()) o->iterations.bestOf = std::max(1, std::atoi(bestOf.c_str()));
  if (o->text.empty()) {
    std::cerr << kUsage;
    return false;
  }
  return true;
}

double FileBytes(const std::string& path) {
  std::error_code ec;
  const auto n = std::filesystem::file_size(path, ec);
  return ec ? 0 : static_cast<double>(n);
}

// The files an Aspell .multi file adds ("add sv.rws"), beside it.
double AspellDictionaryBytes(const std::string& multi) {
  std::ifstream in(multi);
  double total = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("add ", 0) != 0) continue;
    const std::filesystem::path file = std::filesystem::path(multi).parent_path() / line.substr(4);
    total += FileBytes(file.string());
  }
  return total;
}

std::uint64_t CountLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::uint64_t n = 0;
  std::string line;
  while (std::getline(in, line)) n += line.empty() ? 0 : 1;
  return n;
}

// Heap growth (counting allocator) and resident-set growth over open().
template <class Open>
bool MeasureLoad(PeerFigures* figures, Open open) {
  ScopedAllocationCounting counting;
  ResetPeakLiveBytes();
  const AllocationSnapshot before = TakeAllocationSnapshot();
  const long rssBefore = ResidentBytes();
  const bool ok = open();
  const AllocationSnapshot after = TakeAllocationSnapshot();
  figures->loadedHeapBytes = static_cast<double>(after.liveBytes - before.liveBytes);
  figures->loadPeakHeapBytes = static_cast<double>(after.peakLiveBytes - before.liveBytes);
  figures->loadedRssBytes = static_cast<double>(ResidentBytes() - rssBefore);
  return ok;
}

bool NoRefresh() { return true; }

// Makes everything a compressed list builds on its first lookups, so that
// the heap figure holds it: one lookup behind each block's first word
// (the word itself is answered before the block is searched).
void SearchEveryBlock(stavkoll::dictionary::WordList* list) {
  auto* compressed = dynamic_cast<stavkoll::dictionary::CompressedWordList*>(list);
  if (compressed == nullptr) return;
  for (std::size_t i = 0; i < compressed->BlockCount(); ++i) {
    const std::string behind = std::string(compressed->FirstWord(i)) + "\x02";
    compressed->Contains(behind.c_str());
  }
}

// The default dictionary loaded into a record of its own, outside the
// registry, so that the heap growth is the word list with its alphabet
// alone, not the rule tables the engine rebuilds when a dictionary opens;
// with every block searched once, so that it also holds the word filters
// the blocks make on their first lookup.
bool LoadListAlone(const std::string& path, std::string* error) {
  stavkoll::dictionary::DictionaryRecord rec;
  if (path.size() >= sizeof rec.path) {
    *error = "path too long: " + path;
    return false;
  }
  std::memcpy(rec.path, path.c_str(), path.size() + 1);
  PeerFigures& f = Figures().peer[kStavkoll];
  ResultCode rc = TRV_OK;
  MeasureLoad(&f, [&] {
    rc = stavkoll::dictionary::LoadDictionary(rec, &NoRefresh);
    if (rc == TRV_OK) SearchEveryBlock(rec.wordList.get());
    return rc == TRV_OK;
  });
  if (rc != TRV_OK) *error = "LoadDictionary(" + path + ") gave " + std::to_string(rc);
  return rc == TRV_OK;
}

// What one request made: heap allocations and suggestions.
struct RequestCounts {
  double allocations = 0;
  double suggestions = 0;
};

template <class Checker>
void MeasureSuggestions(const Checker& checker, const MisspellingSet& set, PeerFigures* f,
                        std::vector<RequestCounts>* perRequest = nullptr) {
  std::uint64_t allocations = 0, suggestions = 0, maxAllocations = 0;
  std::size_t rank1 = 0, top5 = 0, listed = 0, known = 0;
  for (const Misspelling& m : set.Items()) {
    std::uint64_t made = 0;
    int count = 0;
    {
      ScopedAllocationCounting counting;
      const AllocationSnapshot before = TakeAllocationSnapshot();
      count = checker.CountSuggestions(m.typed);
      const AllocationSnapshot after = TakeAllocationSnapshot();
      made = after.allocations - before.allocations + after.reallocations - before.reallocations;
    }
    suggestions += static_cast<std::uint64_t>(count);
    if (perRequest != nullptr) {
      perRequest->push_back({static_cast<double>(made), static_cast<double>(count)});
    }
    allocations += made;
    maxAllocations = std::max(maxAllocations, made);
    const std::vector<std::string> list = checker.Suggest(m.typed);
    const auto at = std::find(list.begin(), list.end(), Checker::Spelling(m.intended));
    const auto rank = static_cast<std::size_t>(at - list.begin());
    if (at != list.end()) ++listed;
    if (at != list.end() && rank < 5) ++top5;
    if (at != list.end() && rank == 0) ++rank1;
    if (checker.Check(m.intended)) ++known;
  }
  const double n = static_cast<double>(std::max<std::size_t>(set.Items().size(), 1));
  f->allocationsPerRequest = static_cast<double>(allocations) / n;
  f->maxAllocationsPerRequest = maxAllocations;
  f->suggestionsPerRequest = static_cast<double>(suggestions) / n;
  f->rank1Share = static_cast<double>(rank1) / n;
  f->top5Share = static_cast<double>(top5) / n;
  f->listedShare = static_cast<double>(listed) / n;
  f->intendedKnownShare = static_cast<double>(known) / n;
}

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (const double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// How many more allocations a request makes for each further word it checks,
// beyond one per suggestion it returns: the least-squares slope of
// (allocations - suggestions) over the words checked, request by request.
// About 0 when only added candidates and the request's own buffers cost
// memory; about 1 when every candidate allocates.
double ExtraAllocationSlope(const std::vector<RequestCounts>& requests,
                            const std::vector<double>& checked) {
  const std::size_t n = std::min(requests.size(), checked.size());
  if (n < 2) return 0;
  std::vector<double> extra(n);
  for (std::size_t i = 0; i < n; ++i) extra[i] = requests[i].allocations - requests[i].suggestions;
  const std::vector<double> x(checked.begin(), checked.begin() + static_cast<std::ptrdiff_t>(n));
  const double mx = Mean(x), my = Mean(extra);
  double sxy = 0, sxx = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sxy += (x[i] - mx) * (extra[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
  }
  return sxx > 0 ? sxy / sxx : 0;
}

template <class Checker>
double AcceptedShare(const Checker& checker, const std::vector<BenchWord>& words) {
  std::size_t accepted = 0;
  for (const BenchWord& w : words) accepted += checker.Check(w) ? 1 : 0;
  return static_cast<double>(accepted) / static_cast<double>(std::max<std::size_t>(words.size(), 1));
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
  return buf;
}

int Run(int argc, char** argv) {
  Options o;
  if (!ParseOptions(&argc, argv, &o)) return 2;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  BenchFigures& f = Figures();
  f.machine = o.machine.empty() ? "machine not described" : o.machine;
  f.date = Today();
  f.seed = o.misspellings.seed;

  MessageText text;
  std::string error;
  if (!text.Load(o.text, &error)) {
    std::cerr << "stavkoll-bench: " << error << "\n";
    return 1;
  }
  f.words = text.Words().size();
  f.messages = text.MessageCount();
  f.droppedWords = text.DroppedWordCount();
  // Every word once, shuffled with the misspellings' seed: neither text order
  // nor sorted order, so that no lookup is helped by the one before.
  std::vector<BenchWord> distinctWords;
  {
    std::set<std::string> seen;
    for (const BenchWord& w : text.Words()) {
      if (seen.insert(w.utf8).second) distinctWords.push_back(w);
    }
    std::mt19937 rng(o.misspellings.seed);
    for (std::size_t i = distinctWords.size(); i > 1; --i) {
      std::swap(distinctWords[i - 1], distinctWords[static_cast<std::size_t>(rng()) % i]);
    }
    f.distinctWords = distinctWords.size();
  }
  std::cout << "text: " << f.words << " words (" << f.distinctWords << " distinct), " << f.messages
            << " messages, " << f.droppedWords << " words left out\n";

  Checkers c;
  c.dictionaryPath = o.dictionary;
  c.aspellLang = o.aspellLang;
  c.hunspellAff = o.hunspellAff;
  c.hunspellDic = o.hunspellDic;

  // Loads: each peer's first load in this process, with the heap counted.
  bool ok = MeasureLoad(&f.peer[kAspell], [&] { return c.aspell.Open(o.aspellLang.c_str(), &error); });
  ok = ok && MeasureLoad(&f.peer[kHunspell],
                         [&] { return c.hunspell.Open(o.hunspellAff, o.hunspellDic, &error); });
  ok = ok && c.stavkoll.Open(o.dictionary, &error);
  if (!ok) {
    std::cerr << "stavkoll-bench: " << error << "\n";
    return 1;
  }
  if (!LoadListAlone(o.dictionary, &error)) {
    std::cerr << "stavkoll-bench: " << error << "\n";
    return 1;
  }
  f.peer[kStavkoll].dictionaryBytes = FileBytes(o.dictionary);
  f.peer[kAspell].dictionaryBytes = AspellDictionaryBytes(o.aspellDictionary);
  f.peer[kHunspell].dictionaryBytes = FileBytes(o.hunspellAff) + FileBytes(o.hunspellDic);
  if (!o.wordListXz.empty()) f.wordListXzBytes = FileBytes(o.wordListXz);
  if (!o.wordList.empty()) f.wordListWords = CountLines(o.wordList);

  f.peer[kStavkoll].acceptedShare = AcceptedShare(c.stavkoll, text.Words());
  f.peer[kAspell].acceptedShare = AcceptedShare(c.aspell, text.Words());
  f.peer[kHunspell].acceptedShare = AcceptedShare(c.hunspell, text.Words());
  for (const BenchWord& w : text.Words()) ++f.flagCounts[c.stavkoll.FoundFlags(w.cp1252) & 3u];

  MisspellingSet misspellings;
  misspellings.Make(
      text, o.misspellings,
      [&](const BenchWord& w) { return (c.stavkoll.FoundFlags(w.cp1252) & TRV_FOUND_AS_WRITTEN) != 0; },
      [&](const BenchWord& w) {
        return c.stavkoll.FoundFlags(w.cp1252) == 0 && !c.aspell.Check(w) && !c.hunspell.Check(w);
      });
  f.misspellings = misspellings.Items().size();
  f.misspellingPool = misspellings.PoolSize();
  std::cout << "misspellings: " << f.misspellings << " from " << f.misspellingPool << " words\n";
  if (misspellings.Items().empty()) {
    std::cerr << "stavkoll-bench: no misspelling could be made\n";
    return 1;
  }

  if (!o.misspellingsOut.empty()) {
    // intended TAB typed TAB kind, in UTF-8.
    std::ofstream list(o.misspellingsOut, std::ios::binary);
    for (const Misspelling& m : misspellings.Items()) {
      list << m.intended.utf8 << '\t' << m.typed.utf8 << '\t' << EditKindName(m.kind) << '\n';
    }
  }

  std::cout << "ranking the suggestions of the three checkers (Hunspell takes a while)\n";
  std::vector<RequestCounts> stavkollRequests;
  MeasureSuggestions(c.stavkoll, misspellings, &f.peer[kStavkoll], &stavkollRequests);
  MeasureSuggestions(c.aspell, misspellings, &f.peer[kAspell]);
  MeasureSuggestions(c.hunspell, misspellings, &f.peer[kHunspell]);
  std::vector<double> checked;
  for (const Misspelling& m : misspellings.Items()) {
    checked.push_back(static_cast<double>(c.stavkoll.CountCheckedCandidates(m.typed)));
  }
  f.checkedCandidatesPerRequest = Mean(checked);
  f.extraAllocationsPerCheckedWord = ExtraAllocationSlope(stavkollRequests, checked);

  RegisterCheckerBenchmarks(c, text, distinctWords, misspellings, o.iterations);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::cout << "\n";
  WriteResultsTable(f, std::cout);
  if (!o.table.empty()) {
    std::ofstream out(o.table, std::ios::binary);
    WriteResultsTable(f, out);
    if (!out) {
      std::cerr << "stavkoll-bench: cannot write " << o.table << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) { return bench::Run(argc, argv); }
