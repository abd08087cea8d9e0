/*
 * Scores a checker's suggestion lists and times: RankOf turns a list into a rank, Tally::Add
 * counts that rank, and Percentile reads a request time from a sorted copy.
 */
#include "suggestion_scores.h"

#include <algorithm>
#include <cmath>

namespace bench::suggestions {

std::size_t RankOf(const std::string& intended, const std::vector<std::string>& list) {
  const auto at = std::find(list.begin(), list.end(), intended);
  return at == list.end() ? 0 : static_cast<std::size_t>(at - list.begin()) + 1;
}

void Tally::Add(std::size_t rank, std::size_t listSize) {
  ++pairs;
  first += rank == 1 ? 1 : 0;
  topFive += rank >= 1 && rank <= 5 ? 1 : 0;
  anywhere += rank >= 1 ? 1 : 0;
  empty += listSize == 0 ? 1 : 0;
}

double RequestTimes::Percentile(double p) const {
  if (times_.empty()) return 0;
  std::vector<double> sorted = times_;
  std::sort(sorted.begin(), sorted.end());
  // Five times at p = 50 give ceil(2.5) = 3, the third smallest; the clamp makes p = 0 give the
  // smallest.
  const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * double(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace bench::suggestions
