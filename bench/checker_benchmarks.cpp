/*
 * Times three spell checkers on the same words and keeps the best run for each figure. Three
 * templates hold the measuring loops, and registration wraps each checker's calls in lambdas with
 * a pointer to the figure they update. Registering runs nothing: the library calls the lambdas
 * later, so they work through references to the caller's objects. The benchmarks share one set of
 * checkers, and each load benchmark closes and reopens its own, ending with an open so that the
 * checks and suggestions registered after it find a dictionary. The figures come from steady clock
 * readings taken here, not from the library's timer.
 */
#include "checker_benchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_figures.h"
#include "dictionary/word_list.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Loads timed one by one; the close that follows each load is not timed.
template <class Open, class Close>
void LoadBenchmark(benchmark::State& state, Open open, Close close, double* seconds) {
  // The checker may still be open from earlier use, and the first timed open has to start from a
  // closed one like those after it.
  close();
  double total = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const bool ok = open();
    total += SecondsSince(start);
    state.PauseTiming();
    // Closing after every open, a failed one included, gives each iteration the same starting
    // state. Pausing keeps the close out of the library's own time too; total already excludes it.
    close();
    state.ResumeTiming();
    if (!ok) {
      state.SkipWithError("the dictionary does not load");
      break;
    }
  }
  if (state.iterations() > 0) {
    // The mean over this run's iterations is one candidate. A stored 0 means no figure yet, so the
    // first run is taken as it is; runs of 0.20, 0.15 and 0.18 s leave 0.15.
    const double one = total / static_cast<double>(state.iterations());
    *seconds = *seconds > 0 ? std::min(*seconds, one) : one;
  }
  // The loop leaves the checker closed, and later benchmarks use the same object.
  open();
}

// One iteration checks every word of the text once, in text order.
template <class Check>
void CheckBenchmark(benchmark::State& state, const std::vector<BenchWord>& words, Check check,
                    double* wordsPerSecond) {
  // Counting the accepted words and passing the sum to DoNotOptimize keeps the compiler from
  // dropping the checks as unused work.
  std::size_t accepted = 0;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    for (const BenchWord& w : words) accepted += check(w) ? 1 : 0;
  }
  const double seconds = SecondsSince(start);
  benchmark::DoNotOptimize(accepted);
  // 3 iterations over 1000 words are 3000 checks; in 0.0015 s that makes 2 million words/s. The
  // maximum is kept, so a slower repetition leaves the figure as it was.
  const auto checked = static_cast<double>(state.iterations()) * static_cast<double>(words.size());
  state.SetItemsProcessed(static_cast<std::int64_t>(checked));
  if (seconds > 0) *wordsPerSecond = std::max(*wordsPerSecond, checked / seconds);
}

// One iteration asks once for the suggestions of every misspelling; each
// request is timed on its own.
template <class Suggest>
void SuggestBenchmark(benchmark::State& state, const MisspellingSet& set, Suggest suggest,
                      LatencySummary* summary) {
  std::vector<double> samples;
  // Room for every sample is reserved up front, so that push_back does not reallocate between
  // requests.
  samples.reserve(static_cast<std::size_t>(state.max_iterations) * set.Items().size());
  std::size_t suggestions = 0;
  for (auto _ : state) {
    for (const Misspelling& m : set.Items()) {
      const Clock::time_point start = Clock::now();
      suggestions += static_cast<std::size_t>(suggest(m.typed));
      // The clock is read before push_back runs, so storing a sample is not part of its latency.
      samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
  }
  benchmark::DoNotOptimize(suggestions);
  // The size has to be read before the samples are moved into Summarize.
  state.SetItemsProcessed(static_cast<std::int64_t>(samples.size()));
  const LatencySummary run = Summarize(std::move(samples));
  // The whole summary is replaced by that of the run with the lower median, so its percentiles
  // belong together. A run with median 100 and p99 900 replaces one with 120 and 300, although its
  // p99 is higher.
  if (summary->samples == 0 || run.medianNs < summary->medianNs) *summary = run;
  state.counters["median_us"] = run.medianNs / 1e3;
  state.counters["p99_us"] = run.p99Ns / 1e3;
}

}  // namespace

void RegisterCheckerBenchmarks(Checkers& c, const MessageText& text,
                               const std::vector<BenchWord>& distinctWords,
                               const MisspellingSet& misspellings, SuggestIterations iterations) {
  // The lambdas capture what f and words refer to, not these local names, so they stay usable
  // after this function returns as long as the figures and the text live.
  BenchFigures& f = Figures();
  const std::vector<BenchWord>& words = text.Words();

  benchmark::RegisterBenchmark("load/stavkoll", [&c, &f](benchmark::State& state) {
    std::string error;
    LoadBenchmark(
        state, [&] { return c.stavkoll.Open(c.dictionaryPath, &error); },
        [&] { c.stavkoll.Close(); }, &f.peer[kStavkoll].loadSeconds);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);
  benchmark::RegisterBenchmark("load/aspell", [&c, &f](benchmark::State& state) {
    std::string error;
    LoadBenchmark(
        state, [&] { return c.aspell.Open(c.aspellLang.c_str(), &error); },
        [&] { c.aspell.Close(); }, &f.peer[kAspell].loadSeconds);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);
  benchmark::RegisterBenchmark("load/hunspell", [&c, &f](benchmark::State& state) {
    std::string error;
    LoadBenchmark(
        state, [&] { return c.hunspell.Open(c.hunspellAff, c.hunspellDic, &error); },
        [&] { c.hunspell.Close(); }, &f.peer[kHunspell].loadSeconds);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);

  benchmark::RegisterBenchmark("contains/stavkoll-list", [&c, &f, &words](benchmark::State& state) {
    // The pointer is fetched when the benchmark runs, not when it is registered, because the load
    // benchmark closes and reopens the dictionary in between. The lookup takes the Windows-1252
    // bytes directly, without going through the checker's Check.
    stavkoll::dictionary::WordList* list = c.stavkoll.List();
    if (list == nullptr) {
      state.SkipWithError("the default dictionary has no word list");
      return;
    }
    CheckBenchmark(
        state, words, [list](const BenchWord& w) { return list->Contains(w.cp1252.c_str()); },
        &f.containsWordsPerSecond);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);
  benchmark::RegisterBenchmark("check/stavkoll", [&c, &f, &words](benchmark::State& state) {
    CheckBenchmark(
        state, words, [&c](const BenchWord& w) { return c.stavkoll.Check(w); },
        &f.peer[kStavkoll].checkWordsPerSecond);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);
  benchmark::RegisterBenchmark("check/aspell", [&c, &f, &words](benchmark::State& state) {
    CheckBenchmark(
        state, words, [&c](const BenchWord& w) { return c.aspell.Check(w); },
        &f.peer[kAspell].checkWordsPerSecond);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);
  benchmark::RegisterBenchmark("check/hunspell", [&c, &f, &words](benchmark::State& state) {
    CheckBenchmark(
        state, words, [&c](const BenchWord& w) { return c.hunspell.Check(w); },
        &f.peer[kHunspell].checkWordsPerSecond);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);

  const std::vector<BenchWord>& once = distinctWords;
  benchmark::RegisterBenchmark("check-distinct/stavkoll", [&c, &f, &once](benchmark::State& state) {
    CheckBenchmark(
        state, once, [&c](const BenchWord& w) { return c.stavkoll.Check(w); },
        &f.peer[kStavkoll].checkDistinctWordsPerSecond);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);
  benchmark::RegisterBenchmark("check-distinct/aspell", [&c, &f, &once](benchmark::State& state) {
    CheckBenchmark(
        state, once, [&c](const BenchWord& w) { return c.aspell.Check(w); },
        &f.peer[kAspell].checkDistinctWordsPerSecond);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);
  benchmark::RegisterBenchmark("check-distinct/hunspell", [&c, &f, &once](benchmark::State& state) {
    CheckBenchmark(
        state, once, [&c](const BenchWord& w) { return c.hunspell.Check(w); },
        &f.peer[kHunspell].checkDistinctWordsPerSecond);
  })->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);

  benchmark::RegisterBenchmark("suggest/stavkoll", [&c, &f, &misspellings](benchmark::State& state) {
    SuggestBenchmark(
        state, misspellings, [&c](const BenchWord& w) { return c.stavkoll.CountSuggestions(w); },
        &f.peer[kStavkoll].suggest);
  })->Iterations(iterations.fast)->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);
  benchmark::RegisterBenchmark("suggest/aspell", [&c, &f, &misspellings](benchmark::State& state) {
    SuggestBenchmark(
        state, misspellings, [&c](const BenchWord& w) { return c.aspell.CountSuggestions(w); },
        &f.peer[kAspell].suggest);
  })->Iterations(iterations.fast)->Unit(benchmark::kMillisecond)->Repetitions(iterations.bestOf);
  // No repetitions here: with the default settings this is one pass in one run, against 5 passes
  // in each of 5 runs for the other two, so its median rests on far fewer samples.
  benchmark::RegisterBenchmark("suggest/hunspell", [&c, &f, &misspellings](benchmark::State& state) {
    SuggestBenchmark(
        state, misspellings, [&c](const BenchWord& w) { return c.hunspell.CountSuggestions(w); },
        &f.peer[kHunspell].suggest);
  })->Iterations(iterations.slow)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
