/*
 * Splits flag strings into numeric flags by the chosen mode and keeps them as sorted sets.
 * ParseFlags does the splitting and passes its list to the FlagSet constructor, whose ordering Has
 * relies on. ParseSingleFlag first cuts its input down to the text of one flag, then leaves the
 * checking to ParseFlags.
 */
#include "affix_flags.h"

#include <algorithm>
#include <charconv>

#include "windows1252.h"

namespace stavkoll::expand {

FlagSet::FlagSet(std::vector<Flag> flags) : flags_(std::move(flags)) {
  // unique drops only neighbouring duplicates, so the sort must come first: 5, 3, 5 becomes 3, 5.
  std::sort(flags_.begin(), flags_.end());
  flags_.erase(std::unique(flags_.begin(), flags_.end()), flags_.end());
}

bool FlagSet::Has(Flag flag) const {
  return std::binary_search(flags_.begin(), flags_.end(), flag);
}

std::optional<FlagSet> ParseFlags(std::string_view raw, FlagMode mode) {
  std::vector<Flag> flags;
  switch (mode) {
    case FlagMode::kByte:
      // The cast keeps bytes from 0x80 up from turning negative where char is signed: 0xC2 gives
      // 194.
      for (char c : raw) flags.push_back(static_cast<unsigned char>(c));
      break;
    case FlagMode::kUtf8:
      for (std::size_t pos = 0; pos < raw.size();) {
        const char32_t cp = text::DecodeUtf8(raw, pos);
        if (cp == text::kInvalidUtf8) return std::nullopt;
        flags.push_back(cp);
      }
      break;
    case FlagMode::kLong:
      if (raw.size() % 2 != 0) return std::nullopt;
      for (std::size_t i = 0; i < raw.size(); i += 2) {
        // The first byte is the high one, so "ab" gives 0x6162.
        flags.push_back(static_cast<Flag>(static_cast<unsigned char>(raw[i])) << 8 |
                        static_cast<unsigned char>(raw[i + 1]));
      }
      break;
    case FlagMode::kNumber:
      // The bound is inclusive so that an empty last piece is still seen and refused: "1," comes
      // round again with start 2, as does an empty string with start 0.
      for (std::size_t start = 0; start <= raw.size();) {
        std::size_t end = raw.find(',', start);
        if (end == std::string_view::npos) end = raw.size();
        Flag value = 0;
        const char* first = raw.data() + start;
        const char* last = raw.data() + end;
        const auto result = std::from_chars(first, last, value);
        // Hunspell's numbers run from 1 to 65535.
        if (first == last || result.ec != std::errc() || result.ptr != last || value == 0 ||
            value > 65535) {
          return std::nullopt;
        }
        flags.push_back(value);
        start = end + 1;
      }
      break;
  }
  return FlagSet(std::move(flags));
}

std::optional<Flag> ParseSingleFlag(std::string_view raw, FlagMode mode) {
  if (mode == FlagMode::kNumber) {
    const std::size_t comma = raw.find(',');
    if (comma != std::string_view::npos) raw = raw.substr(0, comma);
  } else if (mode == FlagMode::kLong) {
    raw = raw.substr(0, 2);
  } else if (mode == FlagMode::kByte) {
    raw = raw.substr(0, 1);
  } else if (!raw.empty()) {
    std::size_t pos = 0;
    text::DecodeUtf8(raw, pos);
    raw = raw.substr(0, pos);
  }
  const std::optional<FlagSet> set = ParseFlags(raw, mode);
  // An empty value parses to an empty set in the modes other than kNumber, so the size is checked
  // too.
  if (!set || set->Flags().size() != 1) return std::nullopt;
  return set->Flags().front();
}

}  // namespace stavkoll::expand
