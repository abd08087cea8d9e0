// stavkoll-ranking-bench DICTIONARY LIST [--engine-order] [--failures]
//
// For each line of LIST (misspelling<TAB>intended<TAB>kind...), where the
// intended word stands among the speller layer's suggestions, with the
// compound data and the word frequencies beside DICTIONARY; then, by kind
// and overall, how often it is first, in the first five, anywhere, and how
// often there is no suggestion at all, and the requests' median and 99th
// percentile. Lines whose misspelling the speller accepts are left out.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "speller.h"

namespace {

using stavkoll::speller::Speller;

struct Tally {
  int pairs = 0, first = 0, topFive = 0, anywhere = 0, none = 0;
  void Add(std::size_t rank, bool empty) {
    ++pairs;
    first += rank == 1;
    topFive += rank >= 1 && rank <= 5;
    anywhere += rank >= 1;
    none += empty;
  }
};

double Share(int n, int of) { return of == 0 ? 0 : 100.0 * n / of; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: stavkoll-ranking-bench DICTIONARY LIST [--engine-order] [--failures]\n");
    return 2;
  }
  bool engineOrder = false, failures = false;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    engineOrder = engineOrder || a == "--engine-order";
    failures = failures || a == "--failures";
  }
  Speller speller;
  std::string error;
  if (speller.OpenDictionary(argv[1]) != TRV_OK) {
    std::fprintf(stderr, "%s: cannot open the dictionary\n", argv[1]);
    return 2;
  }
  if (!speller.UseCompoundDataBeside(argv[1], error) ||
      !speller.UseFrequenciesBeside(argv[1], error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  std::ifstream in(argv[2]);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[2]);
    return 2;
  }
  std::map<std::string, Tally> kinds;
  std::vector<double> micros;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string typed, intended, kind;
    std::getline(fields, typed, '\t');
    std::getline(fields, intended, '\t');
    std::getline(fields, kind, '\t');
    if (typed.empty() || IsKnown(speller.Check(typed).verdict)) continue;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> list =
        engineOrder ? speller.EngineSuggest(typed) : speller.Suggest(typed);
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    const auto at = std::find(list.begin(), list.end(), intended);
    const std::size_t rank = at == list.end() ? 0 : static_cast<std::size_t>(at - list.begin()) + 1;
    kinds[kind].Add(rank, list.empty());
    kinds["(all)"].Add(rank, list.empty());
    if (failures && rank != 1) {
      std::printf("%s\t%s\t%s\trank %zu:", kind.c_str(), typed.c_str(), intended.c_str(), rank);
      for (std::size_t i = 0; i < list.size() && i < 5; ++i) std::printf(" %s", list[i].c_str());
      std::printf("\n");
    }
  }
  std::printf("| Kind | Pairs | First | Top 5 | Anywhere | None |\n|---|---:|---:|---:|---:|---:|\n");
  for (const auto& [kind, t] : kinds) {
    std::printf("| %s | %d | %.1f %% | %.1f %% | %.1f %% | %.1f %% |\n", kind.c_str(), t.pairs,
                Share(t.first, t.pairs), Share(t.topFive, t.pairs), Share(t.anywhere, t.pairs),
                Share(t.none, t.pairs));
  }
  if (!micros.empty()) {
    std::sort(micros.begin(), micros.end());
    std::printf("\nRequests: %zu, median %.0f µs, 99th percentile %.0f µs\n", micros.size(),
                micros[micros.size() / 2], micros[micros.size() * 99 / 100]);
  }
  return 0;
}
