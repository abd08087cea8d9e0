/*
 * Joins the strings into one text with an offset for the start of each, and looks a string up by
 * binary search over those offsets.
 */
#include "sorted_strings.h"

namespace stavkoll::compounds {

SortedStrings::SortedStrings(const std::vector<std::string>& list) {
  std::size_t bytes = 0;
  for (const std::string& s : list) bytes += s.size();
  text_.reserve(bytes);
  starts_.reserve(list.size() + 1);
  for (const std::string& s : list) {
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_.append(s);
  }
  // This last offset closes the final string: "ab" and "c" give 0, 2, 3.
  starts_.push_back(static_cast<std::uint32_t>(text_.size()));
}

bool SortedStrings::Contains(std::string_view s) const {
  // A default-constructed list has no offsets, so the size() - 1 below would wrap around.
  if (empty()) return false;
  std::size_t low = 0;
  std::size_t high = starts_.size() - 1;  // the strings in [low, high) are left
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    const int order = At(mid).compare(s);
    if (order == 0) return true;
    if (order < 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return false;
}

}  // namespace stavkoll::compounds
