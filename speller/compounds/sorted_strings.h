// A sorted list of strings kept in one buffer, for the compound data's
// phrases. Searched as a sorted std::vector<std::string> would be, without
// the 32 bytes a std::string takes beside its text (and a block of its own
// for a long one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::compounds {

class SortedStrings {
 public:
  SortedStrings() = default;
  // list must be strictly sorted (as std::string's operator< orders).
  explicit SortedStrings(const std::vector<std::string>& list);

  bool Contains(std::string_view s) const;
  bool empty() const { return starts_.size() <= 1; }

 private:
  std::string_view At(std::size_t i) const {
    return {text_.data() + starts_[i], starts_[i + 1] - starts_[i]};
  }

  std::string text_;
  std::vector<std::uint32_t> starts_;  // where each string begins, and the end
};

}  // namespace stavkoll::compounds
