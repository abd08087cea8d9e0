// stavkoll-suggestion-bench: how often the word a person meant is among
// the suggestions they see, from stavkoll's speller layer and from
// Hunspell, Aspell and Nuspell, asked in one run about the same misspellings;
// what a request costs, and what the speller holds to answer it.
//
//   stavkoll-suggestion-bench [--quick] [--failures=FILE] [--set=FILE.tsv]...
//       [--text=FILE]... [--dictionary=FILE] [--compounds=FILE]
//
// See bench/README.md, "Suggestions for people", for the sets and what each
// figure means.
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "aspell_checker.h"
#include "compound_file_loader.h"
#include "counting_allocator.h"
#include "hunspell_checker.h"
#include "nuspell_checker.h"
#include "one_edit_set.h"
#include "pipe_run.h"
#include "speller.h"
#include "suggestion_report.h"
#include "tokenizer.h"

namespace {

using bench::suggestions::CheckerFigures;
using bench::suggestions::SuggestionFigures;
using bench::suggestions::SuggestionPair;
using bench::suggestions::SuggestionSet;
using stavkoll::speller::IsKnown;
using stavkoll::speller::Speller;
using Clock = std::chrono::steady_clock;

struct Options {
  std::string dictionary = STAVKOLL_SUGGESTION_BENCH_DICTIONARY;
  std::string compounds;  // empty: the sv_SE.compounds beside the dictionary
  std::vector<std::string> sets;
  std::vector<std::string> texts;
  std::string aff = "/usr/share/hunspell/sv_SE.aff";
  std::string dic = "/usr/share/hunspell/sv_SE.dic";
  std::string cli = STAVKOLL_SUGGESTION_BENCH_CLI;
  std::string failures, saveOneEdit, machine;
  bench::suggestions::OneEditOptions oneEdit;
  std::size_t pipeWords = 500;
  bool quick = false;
};

const char kUsage[] =
    "Usage: stavkoll-suggestion-bench [OPTION]...\n"
    "  --quick             ask stavkoll only, print the summary\n"
    "  --failures=FILE     write stavkoll's misses (intended word not first)\n"
    "  --set=FILE.tsv      a set of misspelling<TAB>intended<TAB>kind; repeat for more\n"
    "                      (default: bench/data/misspellings/real_dev.tsv)\n"
    "  --text=FILE         UTF-8 text the one-edit misspellings are made from; repeat\n"
    "  --one-edit=N        how many one-edit misspellings (default 500, 0 for none)\n"
    "  --seed=N            their seed\n"
    "  --save-one-edit=FILE  write them as a set\n"
    "  --dictionary=FILE   stavkoll's dictionary (default: the one the build makes)\n"
    "  --compounds=FILE    its compound data (default: sv_SE.compounds beside it)\n"
    "  --aff=FILE --dic=FILE  Hunspell's and Nuspell's dictionary\n"
    "  --cli=FILE          the stavkoll program whose -a pipe is timed\n"
    "  --pipe-words=N      misspellings sent through the -a pipes (default 500)\n"
    "  --machine=TEXT      a line about the machine, printed above the tables\n";

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::string v;
    auto value = [&](const char* name) {
      const std::string prefix = std::string(name) + "=";
      if (a.rfind(prefix, 0) != 0) return false;
      v = a.substr(prefix.size());
      return true;
    };
    try {
      if (a == "--quick") o.quick = true;
      else if (value("--failures")) o.failures = v;
      else if (value("--set")) o.sets.push_back(v);
      else if (value("--text")) o.texts.push_back(v);
      else if (value("--one-edit")) o.oneEdit.count = std::stoul(v);
      else if (value("--seed")) o.oneEdit.seed = static_cast<std::uint32_t>(std::stoul(v));
      else if (value("--save-one-edit")) o.saveOneEdit = v;
      else if (value("--dictionary")) o.dictionary = v;
      else if (value("--compounds")) o.compounds = v;
      else if (value("--aff")) o.aff = v;
      else if (value("--dic")) o.dic = v;
      else if (value("--cli")) o.cli = v;
      else if (value("--pipe-words")) o.pipeWords = std::stoul(v);
      else if (value("--machine")) o.machine = v;
      else return false;
    } catch (const std::exception&) {
      return false;
    }
  }
  if (o.sets.empty()) o.sets.push_back(STAVKOLL_SUGGESTION_BENCH_REAL_SET);
  if (o.oneEdit.count > 0 && o.texts.empty()) {
    std::cerr << "stavkoll-suggestion-bench: the one-edit set needs --text (or --one-edit=0)\n";
    return false;
  }
  return true;
}

// How often each of the texts' words is used, the speller layer's words
// ("e-post" is one), those Windows-1252 cannot hold included: the set's
// maker leaves them out.
std::map<std::string, std::uint64_t> WordCounts(const std::vector<std::string>& files) {
  std::map<std::string, std::uint64_t> counts;
  for (const std::string& file : files) {
    std::ifstream in(file);
    if (!in) std::cerr << file << ": cannot be read\n";
    for (std::string line; std::getline(in, line);) {
      for (const auto& token : stavkoll::speller::Tokenizer::Split(line)) ++counts[token.text];
    }
  }
  return counts;
}

std::uint64_t FileSize(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? 0 : static_cast<std::uint64_t>(size);
}

// One checker as the bench asks it: its suggestions for a UTF-8 word.
struct Asker {
  CheckerFigures* figures;
  std::function<std::vector<std::string>(const std::string&)> suggest;
};

std::int64_t HeapNow() { return bench::TakeAllocationSnapshot().liveBytes; }

// The heap a load holds, counted around it.
template <typename F>
std::int64_t HeapOf(F load) {
  bench::SetAllocationCounting(true);
  const std::int64_t before = HeapNow();
  load();
  const std::int64_t after = HeapNow();
  bench::SetAllocationCounting(false);
  return after - before;
}

void WriteFailures(const std::string& path, const SuggestionSet& set,
                   const std::vector<std::vector<std::string>>& lists, std::ofstream& out) {
  for (std::size_t i = 0; i < set.pairs.size(); ++i) {
    const SuggestionPair& pair = set.pairs[i];
    const std::size_t rank = bench::suggestions::RankOf(pair.intended, lists[i]);
    if (rank == 1) continue;
    out << set.name << '\t' << pair.misspelling << '\t' << pair.intended << '\t' << pair.kind << '\t'
        << (rank == 0 ? std::string("-") : std::to_string(rank)) << '\t';
    for (std::size_t k = 0; k < lists[i].size() && k < 5; ++k) out << (k ? ", " : "") << lists[i][k];
    out << '\n';
  }
  if (!out) std::cerr << path << ": cannot be written\n";
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (!Parse(argc, argv, o)) {
    std::cerr << kUsage;
    return 2;
  }
  SuggestionFigures f;
  std::string error;

  // The speller as a front end loads it, counted whole: the dictionary, the
  // compound data and whatever else the speller loads beside them; then
  // what the first request makes and keeps (indexes made on demand).
  std::unique_ptr<Speller> speller;
  bool loaded = false;
  f.loadHeapBytes = HeapOf([&] {
    speller = std::make_unique<Speller>();
    if (speller->OpenDictionary(o.dictionary) != TRV_OK) {
      error = o.dictionary + ": cannot open the dictionary";
      return;
    }
    loaded = o.compounds.empty() ? speller->UseCompoundDataBeside(o.dictionary, error)
                                 : speller->UseCompoundData(o.compounds, error);
    // The word frequencies that rank the suggestions, as the front ends load them.
    loaded = loaded && speller->UseFrequenciesBeside(o.dictionary, error);
  });
  if (!loaded) {
    std::cerr << error << "\n";
    return 2;
  }
  f.firstRequestHeapBytes = HeapOf([&] { static_cast<void>(speller->Suggest("stavningskontrol")); });
  const std::filesystem::path share = std::filesystem::path(o.dictionary).parent_path();
  f.dataFiles.emplace_back(std::filesystem::path(o.dictionary).filename().string(), FileSize(o.dictionary));
  const std::string compounds =
      o.compounds.empty() ? stavkoll::compounds::CompoundFileBeside(o.dictionary) : o.compounds;
  f.dataFiles.emplace_back(std::filesystem::path(compounds).filename().string(), FileSize(compounds));
  if (const std::uint64_t freq = FileSize(share / "sv_SE.freq"); freq > 0) {
    f.dataFiles.emplace_back("sv_SE.freq", freq);
  }

  // The peers, each load counted alike. They are loaded in a quick run too:
  // a one-edit misspelling that any of them accepts is drawn again.
  bench::HunspellChecker hunspell;
  bench::AspellChecker aspell;
  bench::suggestions::NuspellChecker nuspell;
  bool opened = true;
  const std::int64_t hunspellHeap = HeapOf([&] { opened = opened && hunspell.Open(o.aff, o.dic, &error); });
  const std::int64_t aspellHeap = HeapOf([&] { opened = opened && aspell.Open("sv", &error); });
  const std::int64_t nuspellHeap = HeapOf([&] { opened = opened && nuspell.Open(o.aff, error); });
  if (!opened) {
    std::cerr << error << "\n";
    return 2;
  }

  for (const std::string& path : o.sets) {
    SuggestionSet set;
    if (!bench::suggestions::LoadSuggestionSet(path, set, error)) {
      std::cerr << error << "\n";
      return 2;
    }
    f.sets.push_back(std::move(set));
  }
  if (o.oneEdit.count > 0) {
    const auto counts = WordCounts(o.texts);
    std::uint64_t tokens = 0;
    for (const auto& [word, n] : counts) tokens += n;
    auto known = [&](const std::string& w) { return IsKnown(speller->Check(w).verdict); };
    SuggestionSet set = bench::suggestions::MakeOneEditSet(
        counts, o.oneEdit,
        [&](const std::string& w) { return known(w) && hunspell.Check({w, ""}); },
        [&](const std::string& w) {
          return known(w) || hunspell.Check({w, ""}) || aspell.Check({w, ""}) || nuspell.Check(w);
        });
    f.notes.push_back("one-edit: " + std::to_string(set.pairs.size()) + " misspellings (seed " +
                      std::to_string(o.oneEdit.seed) + ") of words drawn by their use in " +
                      std::to_string(o.texts.size()) + " text(s) of " + std::to_string(tokens) +
                      " words, " + std::to_string(counts.size()) + " distinct.");
    if (!o.saveOneEdit.empty() &&
        !bench::suggestions::SaveSuggestionSet(set, "generated", o.saveOneEdit, error)) {
      std::cerr << error << "\n";
    }
    f.sets.push_back(std::move(set));
  }

  f.checkers = {{"stavkoll", true, {}, {}, std::nullopt},
                {"Hunspell", !o.quick, {}, {}, hunspellHeap},
                {"Aspell", !o.quick, {}, {}, aspellHeap},
                {"Nuspell", !o.quick, {}, {}, nuspellHeap}};
  std::vector<Asker> askers = {
      {&f.checkers[0], [&](const std::string& w) { return speller->Suggest(w); }},
      {&f.checkers[1], [&](const std::string& w) { return hunspell.Suggest({w, ""}); }},
      {&f.checkers[2], [&](const std::string& w) { return aspell.Suggest({w, ""}); }},
      {&f.checkers[3], [&](const std::string& w) { return nuspell.Suggest(w); }}};
  if (o.quick) askers.resize(1);

  // Each request timed alone; the checkers take turns on every pair, so that
  // a machine whose speed drifts drifts for all of them.
  std::ofstream failures;
  if (!o.failures.empty()) failures.open(o.failures, std::ios::binary);
  for (const SuggestionSet& set : f.sets) {
    for (Asker& a : askers) a.figures->scores.emplace_back();
    std::vector<std::vector<std::string>> ourLists;
    for (const SuggestionPair& pair : set.pairs) {
      for (Asker& a : askers) {
        const auto start = Clock::now();
        std::vector<std::string> list = a.suggest(pair.misspelling);
        a.figures->times.Add(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        const std::size_t rank = bench::suggestions::RankOf(pair.intended, list);
        a.figures->scores.back().overall.Add(rank, list.size());
        if (!pair.kind.empty()) a.figures->scores.back().byKind[pair.kind].Add(rank, list.size());
        if (&a == &askers.front()) ourLists.push_back(std::move(list));
      }
    }
    if (failures.is_open()) WriteFailures(o.failures, set, ourLists, failures);
  }

  // The ispell pipe of both programs over the same misspellings, the runs
  // taken in turn.
  if (!o.quick && o.pipeWords > 0 && !o.cli.empty()) {
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / "stavkoll-suggestion-bench-pipe.txt";
    {
      std::ofstream out(input, std::ios::binary);
      for (auto set = f.sets.rbegin(); set != f.sets.rend(); ++set) {
        for (const SuggestionPair& pair : set->pairs) {
          if (f.pipeWords == o.pipeWords) break;
          // "^" makes the line text whatever its first character.
          out << '^' << pair.misspelling << '\n';
          ++f.pipeWords;
        }
      }
    }
    // The checker's default dictionary is the one the bench was given; it
    // loads the compound data beside it.
    setenv("STAVKOLL_DICTIONARY", o.dictionary.c_str(), 1);
    const std::vector<std::string> ours = {o.cli, "-a"};
    const std::vector<std::string> theirs = {"aspell", "-a", "--lang=sv", "--encoding=utf-8"};
    for (int run = 0; run < 3; ++run) {
      for (auto [command, best] : {std::pair{&ours, &f.cliPipeSeconds}, std::pair{&theirs, &f.aspellPipeSeconds}}) {
        const std::optional<double> s = bench::suggestions::PipeSeconds(*command, input.string(), error);
        if (!s) {
          std::cerr << error << "\n";
          break;
        }
        *best = *best ? std::min(**best, *s) : *s;
      }
    }
    std::filesystem::remove(input);
  }

  if (!o.machine.empty()) f.notes.insert(f.notes.begin(), o.machine);
  bench::suggestions::PrintSuggestionReport(f, std::cout);
  return 0;
}
