/*
 * Turns the figures of a finished run into text: a line about the input, then one Markdown row per
 * figure. Small helpers format numbers and shares, and each verdict is worked out while its row is
 * written, by comparing the raw figure with the target named in the same row. Nothing is measured
 * or stored here, so the figures must be complete before the call.
 */
#include "compound_figures.h"

#include <cstdio>

namespace bench::compounds {
namespace {

// The format must take exactly one double. Output beyond 63 bytes is cut off, which the short
// formats used here do not reach with ordinary figures.
std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// A part of 199 in a whole of 200 gives "99.50 % (199 of 200)"; an empty share gives "0.00 % (0 of
// 0)".
std::string Percent(const Share& s) {
  return Format("%.2f %%", s.Percent()) + " (" + std::to_string(s.part) + " of " +
         std::to_string(s.whole) + ")";
}

const char* Verdict(bool met) { return met ? "met" : "missed"; }

}  // namespace

void PrintTable(const CompoundFigures& f, std::ostream& out) {
  // A decimal million, used for words/s as well as for MB: the 1.6 MB target is 1,600,000 bytes.
  const double mb = 1e6;
  out << f.textLine << "\n\n";
  out << "| Figure | stavkoll | Hunspell | Aspell | Target | Verdict |\n";
  out << "|---|---:|---:|---:|---|---|\n";
  out << "| Tokens of the text / flagged by the dictionaries alone | " << f.tokens << " / "
      << f.flagged << " | – | – | reported | |\n";
  // The verdict uses the unrounded share: 24874 of 25000 is 99.496 %, printed as 99.50 % but
  // missed. An empty share counts as 0 %, so it misses this target and meets the upper limit in
  // the next row.
  out << "| Flagged tokens that Hunspell accepts as compounds, accepted | "
      << Percent(f.compoundsAccepted) << " | 100 % | – | ≥ 99.5 % | "
      << Verdict(f.compoundsAccepted.Percent() >= 99.5) << " |\n";
  out << "| Flagged tokens that Hunspell rejects, accepted | " << Percent(f.rejectsAccepted)
      << " | 0 % | – | ≤ 0.1 % | " << Verdict(f.rejectsAccepted.Percent() <= 0.1) << " |\n";
  // The limit is Hunspell's share of the same edits, not a fixed number. Equal shares meet it.
  out << "| Single-letter edits of accepted compounds, accepted | " << Percent(f.compoundEditsOurs)
      << " | " << Percent(f.compoundEditsHunspell) << " | – | ≤ Hunspell's share | "
      << Verdict(f.compoundEditsOurs.Percent() <= f.compoundEditsHunspell.Percent()) << " |\n";
  out << "| Single-letter edits of listed words, accepted | " << Percent(f.wordEditsOurs) << " | "
      << Percent(f.wordEditsHunspell) << " | – | ≤ Hunspell's share | "
      << Verdict(f.wordEditsOurs.Percent() <= f.wordEditsHunspell.Percent()) << " |\n";
  // Both conditions must hold. With 3.0 million words/s against 1.5 for Aspell and 0.1 for
  // Hunspell, 3.0 passes 1.5 and 20 × 0.1 = 2.0, and the cell ends with 2.00× and 30.0×.
  out << "| Word check through the speller layer, compounds on (million words/s) | "
      << Format("%.2f", f.wordsPerSecond / mb) << " | "
      << Format("%.3f", f.hunspellWordsPerSecond / mb) << " | "
      << Format("%.2f", f.aspellWordsPerSecond / mb) << " | ≥ 1× Aspell, ≥ 20× Hunspell | "
      << Verdict(f.wordsPerSecond >= f.aspellWordsPerSecond &&
                 f.wordsPerSecond >= 20 * f.hunspellWordsPerSecond)
      << Format(" (%.2f× Aspell, ", f.wordsPerSecond / f.aspellWordsPerSecond)
      << Format("%.1f× Hunspell)", f.wordsPerSecond / f.hunspellWordsPerSecond) << " |\n";
  out << "| Word check through the speller layer, compounds off (million words/s) | "
      << Format("%.2f", f.wordsPerSecondWithout / mb) << " | – | – | reported | |\n";
  out << "| Suggestion request median, " << f.suggestRequests << " requests (µs) | "
      << Format("%.0f", f.suggestMedianUs) << " | – | " << Format("%.0f", f.aspellSuggestMedianUs)
      << " | ≤ Aspell's | " << Verdict(f.suggestMedianUs <= f.aspellSuggestMedianUs) << " |\n";
  out << "| Dictionary files on disk, standalone + compound data (MB) | "
      << Format("%.2f", double(f.dictionaryBytes + f.compoundBytes) / mb) << " ("
      << Format("%.2f", double(f.dictionaryBytes) / mb) << " + "
      << Format("%.2f", double(f.compoundBytes) / mb) << ") | – | – | ≤ 1.6 MB | "
      << Verdict(double(f.dictionaryBytes + f.compoundBytes) <= 1.6 * mb) << " |\n";
  // Total and parts are rounded separately, so the printed parts can differ from the total in the
  // last digit.
  out << "| Heap with both loaded, the checks' caches included (MB) | "
      << Format("%.3f", double(f.heapBytes) / mb) << " ("
      << Format("%.3f", double(f.dictionaryHeapBytes) / mb) << " + "
      << Format("%.3f", double(f.compoundHeapBytes) / mb) << " + caches "
      << Format("%.3f", double(f.cacheBytes) / mb) << ") | – | – | ≤ 4 MB | "
      << Verdict(double(f.heapBytes) <= 4 * mb) << " |\n";
  // The mean is weighted by how often a word occurs: one that occurs 3 times and costs 4 lookups
  // adds 12 lookups and 3 words.
  out << "| Lookups per word the dictionaries reject, mean (" << f.rejectedWords << " words) | "
      << Format("%.2f", f.lookupsPerRejected) << " | – | – | ≤ 10 | "
      << Verdict(f.lookupsPerRejected <= 10) << " |\n";
}

}  // namespace bench::compounds
