/*
 * Turns the collected figures into Markdown: the notes, one quality table per set, then one table
 * of speed and size. The first checker is the one being judged and the others are its peers, so
 * the order of f.checkers matters. An asked checker's scores must run parallel to f.sets, because
 * PrintSet uses one index for both. Verdicts compare unrounded values, so a printed figure can
 * seem to meet a target that it just misses.
 */
#include "suggestion_report.h"

#include <algorithm>
#include <cstdio>

namespace bench::suggestions {

namespace {

// Decimal megabytes, not 1024 * 1024, for heap and disk alike.
constexpr double kMegabyte = 1e6;

// What a person must see, as the project has set it.
struct QualityTargets {
  // A figure without a value has no target: it is left out of both the target text and the
  // verdict.
  std::optional<double> first, topFive, anywhere, empty;  // percent; empty is a ceiling
};
// Values follow the field order: first at least 80 %, top five at least 93 %, anywhere at least 96
// %, and no suggestions for at most 2 %.
constexpr QualityTargets kRealTargets{80, 93, 96, 2};
constexpr QualityTargets kOneEditTargets{88, 98, std::nullopt, std::nullopt};
// A kind with fewer pairs says too little to be held to its peers.
constexpr std::uint64_t kMinKindPairs = 10;
constexpr double kKindMargin = 3;  // points below the best peer's rank 1
// This limit and the two below are repeated as literal text in PrintSpeedAndSize's target cells,
// so a change here needs the same change there.
constexpr double kMaxP99Microseconds = 5000;
constexpr double kMaxHeapMegabytes = 6;
constexpr double kMaxDiskMegabytes = 2.6;

// format must take exactly one double. Output beyond 63 characters would be cut off, not overrun
// the buffer.
std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// The order of the four shares must match the caption PrintSet writes above each table.
std::string Shares(const Tally& t) {
  return Format("%.1f", t.FirstPercent()) + " · " + Format("%.1f", t.TopFivePercent()) + " · " +
         Format("%.1f", t.AnywherePercent()) + " · " + Format("%.1f", t.EmptyPercent());
}

// "met", or "missed" with the figures that missed.
std::string Verdict(const std::vector<std::pair<std::string, bool>>& checks) {
  // Failed names are joined in the order given: with "first" met and "top 5" and "anywhere" not,
  // the result is "missed (top 5, anywhere)". An empty list gives "met".
  std::string missed;
  for (const auto& [name, met] : checks) {
    if (!met) missed += (missed.empty() ? "" : ", ") + name;
  }
  return missed.empty() ? "met" : "missed (" + missed + ")";
}

// For kOneEditTargets this gives "first ≥ 88 %, top 5 ≥ 98 %". Targets are printed without
// decimals, so a fractional one would appear rounded.
std::string TargetText(const QualityTargets& t) {
  std::string text;
  auto add = [&](const char* name, const std::optional<double>& v, const char* sign) {
    if (!v) return;
    text += (text.empty() ? "" : ", ") + std::string(name) + " " + sign + " " + Format("%.0f", *v) + " %";
  };
  add("first", t.first, "≥");
  add("top 5", t.topFive, "≥");
  add("anywhere", t.anywhere, "≥");
  add("none", t.empty, "≤");
  return text;
}

std::string QualityVerdict(const Tally& t, const QualityTargets& target) {
  std::vector<std::pair<std::string, bool>> checks;
  if (target.first) checks.emplace_back("first", t.FirstPercent() >= *target.first);
  if (target.topFive) checks.emplace_back("top 5", t.TopFivePercent() >= *target.topFive);
  if (target.anywhere) checks.emplace_back("anywhere", t.AnywherePercent() >= *target.anywhere);
  if (target.empty) checks.emplace_back("none", t.EmptyPercent() <= *target.empty);
  return Verdict(checks);
}

void PrintSet(const SuggestionFigures& f, std::size_t s, std::ostream& out) {
  const SuggestionSet& set = f.sets[s];
  // Checkers that were not asked have no scores to index, so they get no column at all here,
  // unlike in the speed table.
  std::vector<const CheckerFigures*> asked;
  for (const CheckerFigures& c : f.checkers) {
    if (c.asked) asked.push_back(&c);
  }
  const bool peersAsked = asked.size() > 1;
  out << "**" << set.name << "**, " << set.pairs.size()
      << " pairs; each cell: % of pairs with the intended word first · among the first five · "
         "anywhere · with no suggestion at all.\n\n";
  out << "| Kind | Pairs |";
  for (const CheckerFigures* c : asked) out << " " << c->name << " |";
  out << " Target | Verdict |\n|---|---:|";
  for (std::size_t i = 0; i < asked.size(); ++i) out << "---:|";
  out << "---|---|\n";

  // Matches the name MakeOneEditSet gives its set; a set with any other name is held to the real
  // targets.
  const QualityTargets& target = set.name == "one-edit" ? kOneEditTargets : kRealTargets;
  const Tally& ours = asked.front()->scores[s].overall;
  out << "| all | " << ours.pairs << " |";
  for (const CheckerFigures* c : asked) out << " " << Shares(c->scores[s].overall) << " |";
  out << " " << TargetText(target) << " | " << QualityVerdict(ours, target) << " |\n";

  // Rows come from the first checker's kinds, and at() throws if another asked checker lacks one,
  // so every asked checker must have been scored on the same pairs.
  for (const auto& [kind, tally] : asked.front()->scores[s].byKind) {
    out << "| " << kind << " | " << tally.pairs << " |";
    double bestPeer = 0;
    for (const CheckerFigures* c : asked) {
      const Tally& t = c->scores[s].byKind.at(kind);
      out << " " << Shares(t) << " |";
      if (c != asked.front()) bestPeer = std::max(bestPeer, t.FirstPercent());
    }
    // Tested first, so a small kind gets no verdict whether or not peers were asked.
    if (tally.pairs < kMinKindPairs) {
      out << " – | |\n";
    } else if (!peersAsked) {
      out << " first ≥ best peer's − 3 | not measured |\n";
    } else {
      // With peers at 85.0 and 78.5 the best is 85.0 and the floor 82.0, so 82.4 passes and 81.9
      // misses.
      const double floor = bestPeer - kKindMargin;
      out << " first ≥ " << Format("%.1f", floor) << " % (best peer's − 3) | "
          << Verdict({{"first", tally.FirstPercent() >= floor}}) << " |\n";
    }
  }
  out << "\n";
}

// Returns a pointer into f.checkers, which lets PrintSpeedAndSize recognise the Aspell column by
// address; null when no checker has that name.
const CheckerFigures* Find(const SuggestionFigures& f, const std::string& name) {
  for (const CheckerFigures& c : f.checkers) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// The dash keeps a checker without timings from showing a number. The caller has already computed
// value by then, so Median and Percentile run for such checkers too.
std::string Cell(const CheckerFigures& c, double value, const char* format) {
  return c.asked && c.times.Count() > 0 ? Format(format, value) : "–";
}

void PrintSpeedAndSize(const SuggestionFigures& f, std::ostream& out) {
  const CheckerFigures& ours = f.checkers.front();
  const CheckerFigures* aspell = Find(f, "Aspell");
  // The median verdict needs real Aspell timings; otherwise it reads "not measured".
  const bool aspellAsked = aspell != nullptr && aspell->asked && aspell->times.Count() > 0;
  out << "| Figure | ";
  for (const CheckerFigures& c : f.checkers) out << c.name << " | ";
  out << "Target | Verdict |\n|---|";
  for (std::size_t i = 0; i < f.checkers.size(); ++i) out << "---:|";
  out << "---|---|\n";

  out << "| Suggestion request, median of " << ours.times.Count() << " (µs) |";
  for (const CheckerFigures& c : f.checkers) out << " " << Cell(c, c.times.Median(), "%.0f") << " |";
  out << " ≤ Aspell's | "
      << (aspellAsked ? Verdict({{"median", ours.times.Median() <= aspell->times.Median()}})
                      : "not measured")
      << " |\n";
  out << "| Suggestion request, p99 (µs) |";
  for (const CheckerFigures& c : f.checkers) out << " " << Cell(c, c.times.Percentile(99), "%.0f") << " |";
  out << " ≤ 5000 | " << Verdict({{"p99", ours.times.Percentile(99) <= kMaxP99Microseconds}}) << " |\n";

  out << "| `-a` pipe over " << f.pipeWords << " misspellings, best of 3 (s) |";
  for (const CheckerFigures& c : f.checkers) {
    // Only two columns can hold a pipe time. When aspell is null no address equals it, and the
    // remaining columns get an empty optional, shown as a dash.
    const std::optional<double>& s = &c == &ours ? f.cliPipeSeconds
                                     : &c == aspell ? f.aspellPipeSeconds
                                                    : std::optional<double>{};
    out << " " << (s ? Format("%.3f", *s) : "–") << " |";
  }
  out << " stavkoll ≤ aspell | "
      << (f.cliPipeSeconds && f.aspellPipeSeconds
              ? Verdict({{"pipe", *f.cliPipeSeconds <= *f.aspellPipeSeconds}})
              : "not measured")
      << " |\n";

  out << "| Heap with everything loaded (MB) |";
  for (const CheckerFigures& c : f.checkers) {
    if (&c == &ours) {
      // The judged heap is the sum of both parts: a load of 4.2 MB and 1.1 MB for the first
      // request make 5.3 MB, within the limit of 6.
      out << " " << Format("%.3f", double(f.loadHeapBytes + f.firstRequestHeapBytes) / kMegabyte)
          << " (load " << Format("%.3f", double(f.loadHeapBytes) / kMegabyte) << " + first request "
          << Format("%.3f", double(f.firstRequestHeapBytes) / kMegabyte) << ") |";
    } else {
      // Peers have a single load figure with no first-request share, and it is shown even when the
      // checker was not asked.
      out << " " << (c.heapBytes ? Format("%.3f", double(*c.heapBytes) / kMegabyte) : "–") << " |";
    }
  }
  out << " ≤ 6 MB | "
      << Verdict({{"heap", double(f.loadHeapBytes + f.firstRequestHeapBytes) / kMegabyte <=
                               kMaxHeapMegabytes}})
      << " |\n";

  // Sums raw bytes and converts once at the end, so the total can differ slightly from the sum of
  // the rounded parts.
  std::uint64_t disk = 0;
  std::string parts;
  for (const auto& [name, bytes] : f.dataFiles) {
    disk += bytes;
    parts += (parts.empty() ? "" : " + ") + name + " " + Format("%.2f", double(bytes) / kMegabyte);
  }
  out << "| Data on disk (MB) | " << Format("%.2f", double(disk) / kMegabyte) << " (" << parts << ") |";
  // Starts at 1 because the first checker's cell is already written; the dashes keep the row as
  // wide as the header.
  for (std::size_t i = 1; i < f.checkers.size(); ++i) out << " – |";
  out << " ≤ 2.6 MB | " << Verdict({{"disk", double(disk) / kMegabyte <= kMaxDiskMegabytes}})
      << " |\n";
}

}  // namespace

void PrintSuggestionReport(const SuggestionFigures& f, std::ostream& out) {
  // The blank line makes each note its own paragraph and separates the last one from the table
  // that follows.
  for (const std::string& note : f.notes) out << note << "\n\n";
  for (std::size_t s = 0; s < f.sets.size(); ++s) PrintSet(f, s, out);
  PrintSpeedAndSize(f, out);
}

}  // namespace bench::suggestions
