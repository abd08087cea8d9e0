/*
 * Turns the figures of a bench run into a Markdown table followed by a list of targets. Figures
 * hands out the one record that the measuring code fills, Summarize reduces latency samples to the
 * numbers stored in it, and WriteResultsTable only reads it. Cells are formatted to text first and
 * then written row by row. A zero usually stands for a figure that was not measured, so the
 * helpers turn it into a dash, "n/a" or "not measured". Rows with a target stay alive to the end,
 * because the closing list reuses their cells and verdicts.
 */
#include "bench_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {
namespace {

constexpr double kMB = 1e6;

// The buffer holds 63 characters and the terminator; snprintf cuts a longer number short instead
// of writing past the end.
std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Three significant digits, without exponents: 3.21, 45.6, 1234.
std::string Sig(double v) {
  // Zero is answered here because the steps below would print it with four decimals.
  if (v == 0 || !std::isfinite(v)) return v == 0 ? "0" : "n/a";
  const double a = std::fabs(v);
  // Each step down in size adds a decimal, so 0.25 prints as "0.250". The decimals stop at four;
  // Ratio inverts anything below 0.1 before it gets that far.
  const int decimals = a >= 100 ? 0 : a >= 10 ? 1 : a >= 1 ? 2 : a >= 0.1 ? 3 : 4;
  return Fixed(v, decimals);
}

// 2.31×, or 1/125× for a ratio below 0.1, which reads as 125 times less.
std::string Ratio(double ours, double theirs) {
  // Zero means not measured, and refusing it also keeps it out of both divisions below.
  if (theirs <= 0 || ours <= 0) return "n/a";
  const double r = ours / theirs;
  // 4 against 100 gives 0.04, printed as "1/25.0×"; 50 against 100 prints as "0.500×".
  return r < 0.1 ? "1/" + Sig(1 / r) + "×" : Sig(r) + "×";
}

std::string Percent(double share) { return Fixed(100 * share, 1) + " %"; }

std::string Verdict(bool measured, bool met) {
  // This test comes first because an unfilled 0 would meet every upper limit.
  if (!measured) return "not measured";
  return met ? "met" : "**missed**";
}

// One table line, already formatted. values is indexed by Peer. An empty value or ratio is written
// as a dash, while an empty target or verdict leaves its cell blank.
struct Row {
  std::string figure;
  std::string values[kPeerCount];
  std::string vsAspell;
  std::string vsHunspell;
  std::string target;
  std::string verdict;
};

// The order of the cells must match the header in WriteResultsTable: figure, three values, two
// ratios, target, verdict.
void WriteRow(std::ostream& out, const Row& r) {
  out << "| " << r.figure;
  for (const std::string& v : r.values) out << " | " << (v.empty() ? "–" : v);
  out << " | " << (r.vsAspell.empty() ? "–" : r.vsAspell) << " | "
      << (r.vsHunspell.empty() ? "–" : r.vsHunspell) << " | " << r.target << " | " << r.verdict
      << " |\n";
}

// A row of a figure measured for all three, with ratios stavkoll ÷ peer.
Row PeerRow(const BenchFigures& f, const std::string& name, double PeerFigures::*field,
            double scale, int decimals) {
  Row r;
  r.figure = name;
  for (int p = 0; p < kPeerCount; ++p) {
    // The member pointer picks the same figure from each peer. scale is the size of the printed
    // unit in the stored one: with 1e-3, a load of 0.0083 s prints as 8.3 ms.
    const double v = f.peer[p].*field;
    r.values[p] = v > 0 ? Fixed(v / scale, decimals) : "";
  }
  // The ratios take the unscaled figures, since the scale would cancel out.
  r.vsAspell = Ratio(f.peer[kStavkoll].*field, f.peer[kAspell].*field);
  r.vsHunspell = Ratio(f.peer[kStavkoll].*field, f.peer[kHunspell].*field);
  return r;
}

}  // namespace

const char* PeerName(int peer) {
  static const char* const kNames[] = {"stavkoll", "Aspell", "Hunspell"};
  // The names follow the order of the Peer enum and must change with it; an index outside it gives
  // "?".
  return peer >= 0 && peer < kPeerCount ? kNames[peer] : "?";
}

// The samples are taken by value, so sorting them leaves the caller's order alone.
LatencySummary Summarize(std::vector<double> samples) {
  LatencySummary s;
  s.samples = samples.size();
  // With no samples the times stay 0 and samples is 0, which the table reads as not measured.
  // Below this line n is at least 1, so the indexing holds.
  if (samples.empty()) return s;
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  // An even count has no middle sample, so 10, 20, 30 and 100 give (20 + 30) / 2 = 25.
  s.medianNs = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
  // Nearest rank: the smallest sample with at least 99 % of the samples at
  // or below it.
  const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
  // Ranks count from 1 and indexes from 0. Ten samples give rank 10, the largest one; 200 give
  // rank 198, at index 197.
  s.p99Ns = samples[std::max<std::size_t>(rank, 1) - 1];
  return s;
}

BenchFigures& Figures() {
  // Made on the first call and shared from then on, so what one caller writes through the
  // reference the next one sees.
  static BenchFigures figures;
  return figures;
}

// The load of the default dictionary before the keys and the entry index
// (bench run of 2026-12-25 03:44 UTC on the machine of the results below).
constexpr double kLoadBeforeIndexes = 5.4e-3;

void WriteResultsTable(const BenchFigures& f, std::ostream& out) {
  const PeerFigures& s = f.peer[kStavkoll];
  const PeerFigures& a = f.peer[kAspell];
  const PeerFigures& h = f.peer[kHunspell];

  out << "Latest run: " << f.date << "; " << f.machine << ".\n\n";
  out << "Text: " << f.words << " words (" << f.distinctWords << " distinct) from " << f.messages
      << " translated messages; " << f.droppedWords
      << " words that Windows-1252 cannot hold were left out for all three. Misspellings: "
      << f.misspellings << " (seed " << f.seed << ", drawn from " << f.misspellingPool
      << " distinct lower-case words of the text that the default dictionary knows).\n\n";
  out << "Ratios are stavkoll's figure divided by the peer's: above 1× means more (words/s), "
         "below 1× less (bytes, time). MB = 10^6 bytes.\n\n";
  out << "| Figure | stavkoll | Aspell | Hunspell | stavkoll ÷ Aspell | stavkoll ÷ Hunspell | Target | "
         "Verdict |\n";
  out << "|---|---:|---:|---:|---:|---:|---|---|\n";

  Row size = PeerRow(f, "Dictionary files (MB)", &PeerFigures::dictionaryBytes, kMB, 2);
  size.target = "≤ 1.5 MB";
  // The limit is checked on the exact bytes, not the printed text: 1,502,000 bytes show as "1.50"
  // and still miss.
  size.verdict = Verdict(s.dictionaryBytes > 0, s.dictionaryBytes <= 1.5 * kMB);
  WriteRow(out, size);
  // This row appears only when a compressed word list was given; its target cell carries a ratio
  // instead of a limit, and it has no verdict.
  if (f.wordListXzBytes > 0) {
    Row xz;
    xz.figure = "xz -9e of the plain word list (" + std::to_string(f.wordListWords) + " words, MB)";
    xz.values[kStavkoll] = Fixed(f.wordListXzBytes / kMB, 2);
    xz.target = "stavkoll ÷ xz: " + Ratio(s.dictionaryBytes, f.wordListXzBytes);
    WriteRow(out, xz);
  }

  Row mem = PeerRow(f, "Heap of the loaded dictionary (MB)", &PeerFigures::loadedHeapBytes, kMB, 2);
  mem.target = "≤ 3 MB";
  mem.verdict = Verdict(s.loadedHeapBytes > 0, s.loadedHeapBytes <= 3 * kMB);
  WriteRow(out, mem);
  Row peak = PeerRow(f, "Heap peak while loading (MB)", &PeerFigures::loadPeakHeapBytes, kMB, 2);
  peak.target = "reported";
  WriteRow(out, peak);
  Row rss = PeerRow(f, "Resident-set growth over the load (MB)", &PeerFigures::loadedRssBytes, kMB, 2);
  rss.target = "reported";
  WriteRow(out, rss);
  Row load = PeerRow(f, "Load time (ms)", &PeerFigures::loadSeconds, 1e-3, 1);
  load.target = "≤ 2× " + Fixed(kLoadBeforeIndexes * 1e3, 1) + " ms";
  // Both sides are in seconds, so the limit is 0.0108 s, or 10.8 ms.
  load.verdict = Verdict(s.loadSeconds > 0, s.loadSeconds <= 2 * kLoadBeforeIndexes);
  WriteRow(out, load);

  Row contains;
  contains.figure = "Compressed list `Contains` (million words/s)";
  contains.values[kStavkoll] = Fixed(f.containsWordsPerSecond / 1e6, 2);
  // Contains has no counterpart in the peers, so it is set against their full word check and their
  // own cells stay dashes.
  contains.vsAspell = Ratio(f.containsWordsPerSecond, a.checkWordsPerSecond);
  contains.vsHunspell = Ratio(f.containsWordsPerSecond, h.checkWordsPerSecond);
  contains.target = "reported";
  WriteRow(out, contains);

  Row check = PeerRow(f, "Word check, `TRVFindWord` / `aspell_speller_check` / `Hunspell::spell` "
                         "(million words/s)",
                      &PeerFigures::checkWordsPerSecond, 1e6, 2);
  check.target = "≥ 2.5× Aspell, ≥ 20× Hunspell";
  // All three speeds are needed: against a peer left at 0, the comparisons below would hold for
  // any speed.
  const bool checkMeasured = s.checkWordsPerSecond > 0 && a.checkWordsPerSecond > 0 &&
                             h.checkWordsPerSecond > 0;
  const bool vsA = s.checkWordsPerSecond >= 2.5 * a.checkWordsPerSecond;
  const bool vsH = s.checkWordsPerSecond >= 20 * h.checkWordsPerSecond;
  // The target list at the end looks for "(both" and "(vs" in these texts, so a new wording has to
  // be matched there.
  check.verdict = !checkMeasured ? "not measured"
                  : vsA && vsH   ? "met"
                  : !vsA && !vsH ? "**missed** (both)"
                  : !vsA         ? "**missed** (vs Aspell)"
                                 : "**missed** (vs Hunspell)";
  WriteRow(out, check);

  Row distinct = PeerRow(f, "Word check over the distinct words, each once (million words/s)",
                         &PeerFigures::checkDistinctWordsPerSecond, 1e6, 2);
  distinct.target = "≥ 1.5× Aspell";
  // Hunspell's figure is not required here, because the target names Aspell alone.
  distinct.verdict = Verdict(s.checkDistinctWordsPerSecond > 0 && a.checkDistinctWordsPerSecond > 0,
                             s.checkDistinctWordsPerSecond >= 1.5 * a.checkDistinctWordsPerSecond);
  WriteRow(out, distinct);

  Row accepted;
  accepted.figure = "Words of the text accepted";
  for (int p = 0; p < kPeerCount; ++p) accepted.values[p] = Percent(f.peer[p].acceptedShare);
  accepted.target = "reported";
  WriteRow(out, accepted);

  Row median;
  median.figure = "Suggestion request, median (µs)";
  Row p99;
  p99.figure = "Suggestion request, p99 (µs)";
  for (int p = 0; p < kPeerCount; ++p) {
    // The sample count decides whether there is a value to show; dividing by 1e3 turns nanoseconds
    // into microseconds.
    median.values[p] = f.peer[p].suggest.samples > 0 ? Sig(f.peer[p].suggest.medianNs / 1e3) : "";
    p99.values[p] = f.peer[p].suggest.samples > 0 ? Sig(f.peer[p].suggest.p99Ns / 1e3) : "";
  }
  median.vsAspell = Ratio(s.suggest.medianNs, a.suggest.medianNs);
  median.vsHunspell = Ratio(s.suggest.medianNs, h.suggest.medianNs);
  p99.vsAspell = Ratio(s.suggest.p99Ns, a.suggest.p99Ns);
  p99.vsHunspell = Ratio(s.suggest.p99Ns, h.suggest.p99Ns);
  median.target = "≤ 0.33× Aspell, ≤ 0.02× Hunspell (50× below)";
  const bool sugMeasured = s.suggest.samples > 0 && a.suggest.samples > 0 && h.suggest.samples > 0;
  const bool mA = s.suggest.medianNs <= 0.33 * a.suggest.medianNs;
  // The 0.02 limit multiplied out: 20 µs against 1000 µs just meets it, 21 µs does not.
  const bool mH = 50 * s.suggest.medianNs <= h.suggest.medianNs;
  median.verdict = !sugMeasured  ? "not measured"
                   : mA && mH    ? "met"
                   : !mA && !mH  ? "**missed** (both)"
                   : !mA         ? "**missed** (vs Aspell)"
                                 : "**missed** (vs Hunspell)";
  p99.target = "reported";
  WriteRow(out, median);
  WriteRow(out, p99);

  Row allocs;
  allocs.figure = "Heap allocations per request (mean / max)";
  for (int p = 0; p < kPeerCount; ++p) {
    // Without requests the cell stays empty and prints as a dash, not as "0 / 0".
    if (f.peer[p].suggest.samples == 0) continue;
    allocs.values[p] = Sig(f.peer[p].allocationsPerRequest) + " / " +
                       std::to_string(f.peer[p].maxAllocationsPerRequest);
  }
  allocs.vsAspell = Ratio(s.allocationsPerRequest, a.allocationsPerRequest);
  allocs.vsHunspell = Ratio(s.allocationsPerRequest, h.allocationsPerRequest);
  allocs.target = "no allocation per candidate not added";
  const bool allocMeasured = s.suggest.samples > 0 && f.checkedCandidatesPerRequest > 0;
  // The slope is fitted, so the test allows a little above zero: fewer than one extra allocation
  // per hundred words checked.
  allocs.verdict = Verdict(allocMeasured, f.extraAllocationsPerCheckedWord < 0.01);
  if (allocMeasured) {
    // The detail must start with " (", since the target list cuts the verdict there.
    allocs.verdict += " (" + Sig(f.checkedCandidatesPerRequest) +
                      " words checked per request; slope " +
                      Fixed(f.extraAllocationsPerCheckedWord, 4) + " allocations per word checked)";
  }
  WriteRow(out, allocs);
  Row count = PeerRow(f, "Suggestions per request (mean)", &PeerFigures::suggestionsPerRequest, 1, 1);
  // PeerRow fills in both ratios; clearing them makes this row show dashes.
  count.vsAspell.clear();
  count.vsHunspell.clear();
  count.target = "reported";
  WriteRow(out, count);

  const std::pair<const char*, double PeerFigures::*> shares[] = {
      {"Intended word at rank 1", &PeerFigures::rank1Share},
      {"Intended word in the first 5", &PeerFigures::top5Share},
      {"Intended word anywhere in the list", &PeerFigures::listedShare},
      {"Intended word known to the checker", &PeerFigures::intendedKnownShare}};
  for (const auto& [name, field] : shares) {
    Row r;
    r.figure = name;
    for (int p = 0; p < kPeerCount; ++p) r.values[p] = Percent(f.peer[p].*field);
    // A share of 0 on either side gives "n/a" here, although its own cell prints "0.0 %".
    r.vsAspell = Ratio(s.*field, a.*field);
    r.vsHunspell = Ratio(s.*field, h.*field);
    r.target = "reported";
    WriteRow(out, r);
  }

  // The targets in plain words, from the rows that carry one.
  out << "\nTargets:\n\n";
  // Each entry points at a row above, so the list repeats the verdict of the table and cannot
  // disagree with it. The rows must outlive the loop.
  const std::pair<const Row*, std::string> targets[] = {
      {&size, "default dictionary at most 1.5 MB: " + size.values[kStavkoll] + " MB"},
      {&mem, "loaded list at most 3 MB of heap: " + mem.values[kStavkoll] + " MB"},
      {&load, "load at most twice the " + Fixed(kLoadBeforeIndexes * 1e3, 1) +
                  " ms it took before the lookup's indexes: " + load.values[kStavkoll] + " ms"},
      {&check, "word check at least 2.5× Aspell's words/s and 20× Hunspell's: " + check.vsAspell +
                   " Aspell, " + check.vsHunspell + " Hunspell"},
      {&distinct, "word check over the distinct words at least 1.5× Aspell's: " +
                      distinct.vsAspell + " Aspell"},
      {&median, "suggestion median at most 0.33× Aspell's and 50× below Hunspell's: " +
                    median.vsAspell + " Aspell, " + median.vsHunspell + " Hunspell"},
      {&allocs, "no allocation per candidate not added: slope " +
                    Fixed(f.extraAllocationsPerCheckedWord, 4) + " allocations per word checked"}};
  for (const auto& [row, text] : targets) {
    // Keeps the text before the first " (", so the allocation verdict shrinks to "met" or
    // "**missed**". Without a bracket, find gives npos and the whole verdict stays. The test below
    // puts back the brackets that say which peer was missed.
    std::string verdict = row->verdict.substr(0, row->verdict.find(" ("));
    if (row->verdict.find("(aim") != std::string::npos || row->verdict.find("(vs") != std::string::npos ||
        row->verdict.find("(both") != std::string::npos) {
      verdict = row->verdict;
    }
    out << "- " << verdict << ": " << text << "\n";
  }

  // Each word of the text is counted under one of the four values, so the counts add up to
  // f.words.
  out << "\nstavkoll's found flags over the text: 0 (unknown) " << f.flagCounts[0]
      << ", 1 (as written) " << f.flagCounts[1] << ", 2 (lower-cased only) " << f.flagCounts[2]
      << ", 3 (both) " << f.flagCounts[3] << ".\n";
}

}  // namespace bench
