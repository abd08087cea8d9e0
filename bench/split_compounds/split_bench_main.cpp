// stavkoll-split-bench: the finder of compounds written apart over real
// text. Three figures: the share of a sample of pairs written apart that it
// finds with the right joined form; the pairs it reports in proofread prose
// (each one listed, to be judged by hand), per 1,000 word pairs; and what
// the finder adds to the time of checking the same text's words, beside
// Hunspell's time for the words alone.
//
//   stavkoll-split-bench --dictionary=sv_SE.dic --dev=split_dev.tsv
//       --reports=FILE [--aff=... --dic=...] TEXT...
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "running_text.h"
#include "speller.h"
#include "tokenizer.h"
#include "written_apart_check.h"

namespace {

using stavkoll::speller::FindWrittenApart;
using stavkoll::speller::SplitCompounds;
using stavkoll::speller::SplitKind;
using stavkoll::speller::Speller;
using stavkoll::speller::Tokenizer;
using stavkoll::speller::WrittenApart;

std::string Option(int argc, char** argv, const std::string& name) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
  }
  return {};
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Pairs found in the sample, and the pairs that were missed or mended
// otherwise.
void DevFigures(const Speller& speller, const std::string& path) {
  std::size_t total = 0, found = 0;
  std::vector<std::string> missed;
  for (const std::string& line : Lines(path)) {
    std::istringstream fields(line);
    std::string written, intended;
    if (!std::getline(fields, written, '\t') || !std::getline(fields, intended, '\t')) continue;
    ++total;
    const std::vector<WrittenApart> pairs = FindWrittenApart(speller, written);
    const bool right = std::any_of(pairs.begin(), pairs.end(), [&](const WrittenApart& p) {
      return p.joined == intended;
    });
    if (right) {
      ++found;
    } else {
      missed.push_back(written + " (" + intended + ")");
    }
  }
  std::printf("| sample of pairs written apart | %zu | %zu found with the right joined form (%.1f %%) |\n",
              total, found, total ? 100.0 * static_cast<double>(found) / static_cast<double>(total) : 0.0);
  std::printf("\nNot found:");
  for (const std::string& m : missed) std::printf(" %s;", m.c_str());
  std::printf("\n\n");
}

struct TextRun {
  std::size_t wordPairs = 0;
  std::map<std::string, std::size_t> reports;  // "certain|käll koden|källkoden"
  std::size_t reported = 0;
};

TextRun Reports(const Speller& speller, const std::vector<std::string>& lines) {
  TextRun run;
  for (const std::string& line : lines) {
    const std::size_t words = Tokenizer::Split(line).size();
    if (words > 1) run.wordPairs += words - 1;
    for (const WrittenApart& pair : FindWrittenApart(speller, line)) {
      ++run.reported;
      ++run.reports[std::string(pair.kind == SplitKind::kCertain ? "certain" : "likely") + "\t" +
                    pair.written + "\t" + pair.joined];
    }
  }
  return run;
}

// Seconds to check every word of the lines as the front ends read running
// text, with the finder or without.
double CheckTime(const Speller& speller, const std::vector<std::string>& lines, bool pairs) {
  std::size_t sink = 0;
  const auto start = std::chrono::steady_clock::now();
  stavkoll::speller::RunningText text(speller, nullptr,
                                      [&](const stavkoll::speller::TextWord&) { ++sink; });
  if (pairs) {
    text.ReportPairs(SplitCompounds::kAll, [&](std::size_t, const WrittenApart&) { ++sink; });
  }
  for (const std::string& line : lines) text.AddLine(line);
  text.Finish();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (sink == static_cast<std::size_t>(-1)) std::puts("");
  return took.count();
}

double HunspellTime(Hunspell& hunspell, const std::vector<std::string>& lines) {
  std::size_t sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& line : lines) {
    for (const stavkoll::speller::Token& token : Tokenizer::Split(line)) {
      if (!hunspell.spell(token.text)) ++sink;
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (sink == static_cast<std::size_t>(-1)) std::puts("");
  return took.count();
}

}  // namespace

// Seconds for one first pass over the lines, by a speller of its own whose
// verdicts are all to be found, as when a text is checked once.
double FirstPassTime(const std::string& dictionary, const std::vector<std::string>& lines,
                     bool pairs) {
  Speller fresh;
  std::string error;
  if (fresh.OpenDictionary(dictionary) != TRV_OK || !fresh.UseCompoundDataBeside(dictionary, error)) {
    return 0;
  }
  return CheckTime(fresh, lines, pairs);
}

int main(int argc, char** argv) {
  const std::string dictionary = Option(argc, argv, "dictionary");
  const std::string dev = Option(argc, argv, "dev");
  const std::string reportsPath = Option(argc, argv, "reports");
  const std::string aff = Option(argc, argv, "aff");
  const std::string dic = Option(argc, argv, "dic");
  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]).rfind("--", 0) != 0) texts.emplace_back(argv[i]);
  }
  // First passes before the speller below, as there is one a program.
  std::vector<std::pair<double, double>> firstPasses;
  for (const std::string& path : texts) {
    const std::vector<std::string> lines = Lines(path);
    double without = 1e9, with = 1e9;
    for (int i = 0; i < 3; ++i) {
      without = std::min(without, FirstPassTime(dictionary, lines, false));
      with = std::min(with, FirstPassTime(dictionary, lines, true));
    }
    firstPasses.emplace_back(without, with);
  }
  Speller speller;
  std::string error;
  if (speller.OpenDictionary(dictionary) != TRV_OK ||
      !speller.UseCompoundDataBeside(dictionary, error) || !speller.HasCompoundData()) {
    std::cerr << "stavkoll-split-bench: " << dictionary << ": cannot be used " << error << "\n";
    return 2;
  }
  std::printf("| Figure | Count | Result |\n|---|---:|---|\n");
  if (!dev.empty()) DevFigures(speller, dev);

  std::ofstream reports(reportsPath.empty() ? "/dev/null" : reportsPath);
  std::unique_ptr<Hunspell> hunspell;
  if (!aff.empty() && !dic.empty()) hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  std::printf("| Text | Word pairs | Pairs reported | Per 1,000 word pairs | First pass without | "
              "With the finder | Added | Again, without | With the finder | Added | Hunspell, words only |\n"
              "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (std::size_t t = 0; t < texts.size(); ++t) {
    const std::string& path = texts[t];
    const std::vector<std::string> lines = Lines(path);
    const TextRun run = Reports(speller, lines);
    reports << "# " << path << "\n";
    for (const auto& [report, count] : run.reports) reports << count << "\t" << report << "\n";
    // Taken in turn, each the best of five, after the run above has filled
    // the verdict cache for both alike.
    double without = 1e9, with = 1e9, peer = 1e9;
    for (int i = 0; i < 5; ++i) {
      without = std::min(without, CheckTime(speller, lines, false));
      with = std::min(with, CheckTime(speller, lines, true));
      if (hunspell) peer = std::min(peer, HunspellTime(*hunspell, lines));
    }
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const auto [firstWithout, firstWith] = firstPasses[t];
    const double perThousand = run.wordPairs ? 1000.0 * static_cast<double>(run.reported) /
                                                   static_cast<double>(run.wordPairs)
                                             : 0.0;
    std::printf("| %s | %zu | %zu | %.2f | %.3f s | %.3f s | %+.1f %% | %.3f s | %.3f s | %+.1f %% | %s |\n",
                name.c_str(), run.wordPairs, run.reported, perThousand, firstWithout, firstWith,
                100.0 * (firstWith - firstWithout) / firstWithout, without, with,
                100.0 * (with - without) / without,
                hunspell ? (std::to_string(peer).substr(0, 5) + " s").c_str() : "-");
  }
  return 0;
}
