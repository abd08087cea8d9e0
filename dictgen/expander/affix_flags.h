// Flags as Hunspell's .aff and .dic files write them. FLAG chooses how a
// flag string splits into flags: by default every byte is one flag (so in a
// UTF-8 file "¤" is the two flags 0xC2 0xA4, in both files alike), FLAG UTF-8
// makes every character one, FLAG long every two bytes, FLAG num a list of
// numbers separated by commas.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::expand {

using Flag = std::uint32_t;

enum class FlagMode { kByte, kUtf8, kLong, kNumber };

// A set of flags, kept sorted so that tests are a binary search and equal
// sets compare equal.
class FlagSet {
 public:
  FlagSet() = default;
  explicit FlagSet(std::vector<Flag> flags);

  bool Has(Flag flag) const;
  bool Empty() const { return flags_.empty(); }
  const std::vector<Flag>& Flags() const { return flags_; }

 private:
  std::vector<Flag> flags_;
};

// The flags of a flag string as written in the file (raw bytes, before any
// conversion of the file's encoding). None when the string is not valid in
// the mode: an odd length for long flags, a bad number, broken UTF-8.
std::optional<FlagSet> ParseFlags(std::string_view raw, FlagMode mode);

// The one flag of an option's value such as "FORBIDDENWORD %": its first flag.
// None when the value holds no flag.
std::optional<Flag> ParseSingleFlag(std::string_view raw, FlagMode mode);

}  // namespace stavkoll::expand
