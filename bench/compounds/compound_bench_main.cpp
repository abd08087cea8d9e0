// stavkoll-compound-bench: how the speller layer's compound check compares
// with Hunspell's compounding over real Swedish text, and what it costs.
//
//   stavkoll-compound-bench --dictionary=sv_SE.dic --aff=sv_SE.aff
//       --dic=sv_SE.dic TEXT...
//
// The texts are UTF-8 prose; their words are the speller layer's tokens
// (tokenizer.h). The compound data is the sv_SE.compounds beside the
// dictionary. See bench/README.md, "Compound words", for what each figure
// means.
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "aspell_checker.h"
#include "compound_figures.h"
#include "compound_file_loader.h"
#include "counting_allocator.h"
#include "letters.h"
#include "speller.h"
#include "tokenizer.h"
#include "windows1252.h"

namespace {

using bench::compounds::CompoundFigures;
using bench::compounds::Share;
using stavkoll::speller::IsKnown;
using stavkoll::speller::Speller;
using stavkoll::speller::Verdict;
using Clock = std::chrono::steady_clock;

struct Options {
  std::string dictionary, aff, dic;
  std::vector<std::string> texts;
  std::size_t edits = 4000;
  std::size_t requests = 400;
  unsigned seed = 20261225;
  bool compounds = true;  // --no-compounds: the same run without the compound data
  // --misspellings-out: where the misspellings of the suggestion requests
  // are listed (UTF-8, one a line), to compare the lists of two builds.
  std::string misspellingsOut;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name, std::string& out) {
      const std::string prefix = std::string(name) + "=";
      if (a.rfind(prefix, 0) != 0) return false;
      out = a.substr(prefix.size());
      return true;
    };
    std::string number;
    if (value("--dictionary", o.dictionary) || value("--aff", o.aff) || value("--dic", o.dic) ||
        value("--misspellings-out", o.misspellingsOut)) {
    } else if (value("--edits", number)) {
      o.edits = std::stoul(number);
    } else if (value("--requests", number)) {
      o.requests = std::stoul(number);
    } else if (a == "--no-compounds") {
      o.compounds = false;
    } else if (a.rfind("--", 0) == 0) {
      return false;
    } else {
      o.texts.push_back(a);
    }
  }
  return !o.dictionary.empty() && !o.aff.empty() && !o.dic.empty() && !o.texts.empty();
}

// The tokens of the texts that Windows-1252 can hold, in text order.
std::vector<std::string> Tokens(const std::vector<std::string>& files) {
  std::vector<std::string> tokens;
  std::string bytes;
  for (const std::string& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      for (const auto& token : stavkoll::speller::Tokenizer::Split(line)) {
        if (stavkoll::text::Utf8ToWindows1252(token.text, bytes) ==
            stavkoll::text::ConversionProblem::kNone) {
          tokens.push_back(token.text);
        }
      }
    }
  }
  return tokens;
}

std::uint64_t FileSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return in ? static_cast<std::uint64_t>(in.tellg()) : 0;
}

// One random single-letter edit of a word (UTF-8): a deletion, insertion,
// substitution or swap of neighbours, in turn.
std::string Edit(const std::string& word, std::size_t kind, std::mt19937& random) {
  static const std::vector<std::string> kLetters = {
      "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
      "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "å", "ä", "ö", "é"};
  std::vector<std::string> chars;
  for (std::size_t pos = 0; pos < word.size();) {
    const std::size_t start = pos;
    stavkoll::text::DecodeUtf8(word, pos);
    chars.push_back(word.substr(start, pos - start));
  }
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const std::string letter = kLetters[pick(kLetters.size())];
  switch (kind % 4) {
    case 0: chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(pick(chars.size()))); break;
    case 1: chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(pick(chars.size() + 1)), letter); break;
    case 2: chars[pick(chars.size())] = letter; break;
    default: {
      const std::size_t at = pick(chars.size() - 1);
      std::swap(chars[at], chars[at + 1]);
    }
  }
  std::string out;
  for (const std::string& c : chars) out += c;
  return out;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <typename F>
double WordsPerSecond(const std::vector<std::string>& tokens, int runs, F check) {
  double best = 0;
  for (int r = 0; r < runs; ++r) {
    std::size_t known = 0;
    const auto start = Clock::now();
    for (const std::string& t : tokens) known += check(t) ? 1 : 0;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    best = std::max(best, double(tokens.size()) / seconds);
    if (known == tokens.size() + 1) std::cout << "";  // keeps the loop
  }
  return best;
}

// The best of runs passes of each checker, taken in turn (ours, theirs,
// ours, ...), so that a machine that speeds up or slows down during the
// measure does so for both.
template <typename F, typename G>
std::pair<double, double> WordsPerSecondInTurn(const std::vector<std::string>& tokens, int runs,
                                               F ours, G theirs) {
  std::pair<double, double> best{0, 0};
  for (int r = 0; r < runs; ++r) {
    best.first = std::max(best.first, WordsPerSecond(tokens, 1, ours));
    best.second = std::max(best.second, WordsPerSecond(tokens, 1, theirs));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::cerr << "Usage: stavkoll-compound-bench --dictionary=FILE --aff=FILE --dic=FILE "
                 "[--edits=N] [--requests=N] [--misspellings-out=FILE] TEXT...\n";
    return 2;
  }
  CompoundFigures f;
  const std::vector<std::string> tokens = Tokens(o.texts);
  f.tokens = tokens.size();
  std::map<std::string, std::uint64_t> counts;
  for (const std::string& t : tokens) ++counts[t];

  // The heap the speller holds: the dictionary, then the compound data,
  // each with what a check of every distinct word leaves behind (the cache
  // of recent verdicts, the split's buffers). What the bench keeps of the
  // verdicts is made before counting starts.
  std::vector<const std::string*> distinct;
  distinct.reserve(counts.size());
  for (const auto& [word, n] : counts) distinct.push_back(&word);
  std::vector<char> knownAlone(distinct.size(), 0);
  bench::SetAllocationCounting(true);
  const std::int64_t before = bench::TakeAllocationSnapshot().liveBytes;
  Speller speller;
  if (speller.OpenDictionary(o.dictionary) != TRV_OK) {
    std::cerr << o.dictionary << ": cannot open the dictionary\n";
    return 2;
  }
  const std::int64_t withDictionary = bench::TakeAllocationSnapshot().liveBytes;
  // Flagged: what the dictionaries alone reject.
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    knownAlone[i] = IsKnown(speller.Check(*distinct[i]).verdict) ? 1 : 0;
  }
  const std::int64_t afterChecks = bench::TakeAllocationSnapshot().liveBytes;
  bench::SetAllocationCounting(false);
  std::set<std::string> flagged;
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    if (!knownAlone[i]) flagged.insert(*distinct[i]);
  }
  f.wordsPerSecondWithout = WordsPerSecond(tokens, 3, [&](const std::string& t) {
    return IsKnown(speller.Check(t).verdict);
  });
  bench::SetAllocationCounting(true);
  const std::int64_t beforeCompounds = bench::TakeAllocationSnapshot().liveBytes;
  std::string error;
  const std::string compounds = stavkoll::compounds::CompoundFileBeside(o.dictionary);
  if (o.compounds && !speller.UseCompoundData(compounds, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  // The word frequencies that rank the suggestions, when the build has them.
  if (!speller.UseFrequenciesBeside(o.dictionary, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  const std::int64_t withCompounds = bench::TakeAllocationSnapshot().liveBytes;
  for (const std::string* word : distinct) static_cast<void>(speller.Check(*word));
  const std::int64_t afterCompoundChecks = bench::TakeAllocationSnapshot().liveBytes;
  bench::SetAllocationCounting(false);
  // What follows starts from compound data just loaded, as in a program,
  // so that no lookup counted below is saved by a verdict of the pass above.
  if (o.compounds && !speller.UseCompoundData(compounds, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  f.dictionaryHeapBytes = withDictionary - before;
  f.compoundHeapBytes = withCompounds - beforeCompounds;
  f.cacheBytes = (afterChecks - withDictionary) + (afterCompoundChecks - withCompounds);
  f.heapBytes = f.dictionaryHeapBytes + f.compoundHeapBytes + f.cacheBytes;
  f.dictionaryBytes = FileSize(o.dictionary);
  f.compoundBytes = FileSize(compounds);

  Hunspell hunspell(o.aff.c_str(), o.dic.c_str());
  bench::AspellChecker aspell;
  if (!aspell.Open("sv", &error)) {
    std::cerr << "aspell: " << error << "\n";
    return 2;
  }

  // Acceptance of the flagged tokens, and the lookups they cost.
  std::vector<std::string> compoundsBoth, listedWords;
  std::uint64_t lookups = 0;
  for (const std::string& word : flagged) {
    const std::uint64_t n = counts[word];
    f.flagged += n;
    const std::uint64_t start = speller.CompoundLookups();
    const Verdict verdict = speller.Check(word).verdict;
    lookups += (speller.CompoundLookups() - start) * n;
    f.rejectedWords += n;
    const bool ours = IsKnown(verdict);
    int info = 0;
    const bool theirs = hunspell.spell(word, &info);
    if (theirs && (info & SPELL_COMPOUND)) {
      f.compoundsAccepted.whole += n;
      f.compoundsAccepted.part += ours ? n : 0;
      if (ours && word.find('-') == std::string::npos &&
          stavkoll::speller::ShapeOf(word) == stavkoll::speller::CaseShape::kNoCapitals) {
        compoundsBoth.push_back(word);
      }
    } else if (!theirs) {
      f.rejectsAccepted.whole += n;
      if (ours) {
        f.rejectsAccepted.part += n;
        std::cerr << "accepted, Hunspell rejects: " << word << "\n";
      }
    }
  }
  for (const std::string& word : flagged) {
    int info = 0;
    if (hunspell.spell(word, &info) && (info & SPELL_COMPOUND) &&
        !IsKnown(speller.Check(word).verdict)) {
      std::cerr << "Hunspell's compound rejected: " << word << "\n";
    }
  }
  f.lookupsPerRejected = f.rejectedWords == 0 ? 0 : double(lookups) / double(f.rejectedWords);
  for (const auto& [word, n] : counts) {
    if (word.size() >= 4 && !flagged.count(word) &&
        stavkoll::speller::ShapeOf(word) == stavkoll::speller::CaseShape::kNoCapitals &&
        speller.Check(word).verdict == Verdict::kKnown) {
      listedWords.push_back(word);
    }
  }

  // Single-letter edits, and the misspellings for the suggestion requests.
  std::mt19937 random(o.seed);
  std::vector<std::string> misspellings;
  auto edits = [&](const std::vector<std::string>& words, Share& ours, Share& theirs) {
    if (words.empty()) return;
    for (std::size_t i = 0; i < o.edits; ++i) {
      const std::string& word = words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
      const std::string edit = Edit(word, i, random);
      if (edit == word || edit.empty()) continue;
      const bool a = IsKnown(speller.Check(edit).verdict);
      const bool b = hunspell.spell(edit);
      ++ours.whole;
      ++theirs.whole;
      ours.part += a ? 1 : 0;
      theirs.part += b ? 1 : 0;
      if (!a && !b && misspellings.size() < o.requests && (i % 2 == 0)) misspellings.push_back(edit);
    }
  };
  edits(compoundsBoth, f.compoundEditsOurs, f.compoundEditsHunspell);
  edits(listedWords, f.wordEditsOurs, f.wordEditsHunspell);

  // Speed of the word check, every token in text order.
  std::tie(f.wordsPerSecond, f.aspellWordsPerSecond) = WordsPerSecondInTurn(
      tokens, 5, [&](const std::string& t) { return IsKnown(speller.Check(t).verdict); },
      [&](const std::string& t) { return aspell.Check(bench::BenchWord{t, ""}); });
  const std::vector<std::string> sample(tokens.begin(),
                                        tokens.begin() + static_cast<std::ptrdiff_t>(
                                                             std::min<std::size_t>(tokens.size(), 100000)));
  f.hunspellWordsPerSecond = WordsPerSecond(sample, 1, [&](const std::string& t) {
    return hunspell.spell(t);
  });

  if (!o.misspellingsOut.empty()) {
    std::ofstream list(o.misspellingsOut, std::ios::binary);
    for (const std::string& m : misspellings) list << m << '\n';
  }

  // Suggestion requests.
  std::vector<double> ours, theirs;
  for (int pass = 0; pass < 3; ++pass) {
    for (const std::string& m : misspellings) {
      auto start = Clock::now();
      const auto list = speller.Suggest(m);
      ours.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      start = Clock::now();
      const int n = aspell.CountSuggestions(bench::BenchWord{m, ""});
      theirs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      if (list.size() + static_cast<std::size_t>(n) == 1u << 30) std::cout << "";
    }
  }
  f.suggestRequests = misspellings.size();
  f.suggestMedianUs = Median(ours);
  f.aspellSuggestMedianUs = Median(theirs);

  f.textLine = "Text: " + std::to_string(o.texts.size()) + " file(s), " +
               std::to_string(f.tokens) + " tokens (" + std::to_string(counts.size()) +
               " distinct) that Windows-1252 can hold; " + std::to_string(compoundsBoth.size()) +
               " distinct compounds both accept and " + std::to_string(listedWords.size()) +
               " distinct listed words were edited (" + std::to_string(o.edits) +
               " edits each, seed " + std::to_string(o.seed) + ").";
  bench::compounds::PrintTable(f, std::cout);
  return 0;
}
