// What one checker's suggestions score on one set: where the intended word
// stands in each list, counted overall and by kind, and how long each
// request took.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "suggestion_set.h"

namespace bench::suggestions {

// The rank of the intended word in a list: 1 for first, 0 when it is not
// there. Matching is exact, capitals included.
std::size_t RankOf(const std::string& intended, const std::vector<std::string>& list);

struct Tally {
  std::uint64_t pairs = 0;
  std::uint64_t first = 0;     // the intended word first
  std::uint64_t topFive = 0;   // among the first five
  std::uint64_t anywhere = 0;  // anywhere in the list
  std::uint64_t empty = 0;     // no suggestion at all

  void Add(std::size_t rank, std::size_t listSize);
  static double Percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : 100.0 * double(part) / double(whole);
  }
  double FirstPercent() const { return Percent(first, pairs); }
  double TopFivePercent() const { return Percent(topFive, pairs); }
  double AnywherePercent() const { return Percent(anywhere, pairs); }
  double EmptyPercent() const { return Percent(empty, pairs); }
};

struct SetScore {
  Tally overall;
  std::map<std::string, Tally> byKind;  // empty kinds are counted overall only
};

// A miss of stavkoll's: the intended word not first.
struct Miss {
  const SuggestionPair* pair = nullptr;
  std::size_t rank = 0;  // 0: not in the list
  std::vector<std::string> firstFive;
};

// The times of single requests, in microseconds.
class RequestTimes {
 public:
  void Add(double microseconds) { times_.push_back(microseconds); }
  std::size_t Count() const { return times_.size(); }
  double Median() const { return Percentile(50); }
  // The nearest-rank percentile: the smallest time that at least p % of the
  // requests do not exceed (0 without requests).
  double Percentile(double p) const;

 private:
  std::vector<double> times_;
};

}  // namespace bench::suggestions
