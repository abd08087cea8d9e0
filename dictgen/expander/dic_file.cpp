#include "dic_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace stavkoll::expand {
namespace {

// The word and flags of a line without its morphological fields. As in
// Hunspell, those start at a tab, or at a blank followed by a field name of
// two characters and a colon ("po:noun"); a blank alone belongs to the word,
// since "alla fall" is one entry.
std::string_view WithoutMorphology(std::string_view line) {
  std::size_t end = line.size();
  for (std::size_t colon = line.find(':'); colon != std::string_view::npos;
       colon = line.find(':', colon + 1)) {
    if (colon > 3 && (line[colon - 3] == ' ' || line[colon - 3] == '\t')) {
      end = colon - 3;
      break;
    }
  }
  const std::size_t tab = line.find('\t');
  if (tab != std::string_view::npos && tab < end) end = tab;
  line = line.substr(0, end);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

// The slash that starts the flags: not the first character ("/" alone is a
// word) and not escaped as "\/".
std::size_t FlagSlash(std::string_view entry) {
  for (std::size_t pos = entry.find('/', 1); pos != std::string_view::npos;
       pos = entry.find('/', pos + 1)) {
    if (entry[pos - 1] != '\\') return pos;
  }
  return std::string_view::npos;
}

std::string Unescaped(std::string_view word) {
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '\\' && i + 1 < word.size() && word[i + 1] == '/') continue;
    out.push_back(word[i]);
  }
  return out;
}

}  // namespace

bool ReadDicFile(std::istream& in, const AffixFile& aff, std::vector<DicEntry>& entries,
                 std::string& error) {
  entries.clear();
  std::size_t number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
      // Only a hint: a damaged count must not ask for gigabytes, and one too
      // large for the number type still is a count.
      std::uint64_t count = 0;
      const auto result = std::from_chars(line.data(), line.data() + line.size(), count);
      if (result.ptr == line.data()) {
        error = "1: the first line must give the number of stems";
        return false;
      }
      if (result.ec != std::errc()) count = std::uint64_t{1} << 20;
      const std::uint64_t reserved = std::min<std::uint64_t>(count, std::uint64_t{1} << 20);
      entries.reserve(static_cast<std::size_t>(reserved));
      continue;
    }
    const std::string_view entry = WithoutMorphology(line);
    if (entry.empty()) continue;
    const std::size_t slash = FlagSlash(entry);
    DicEntry stem;
    if (slash != std::string_view::npos) {
      std::optional<FlagSet> flags = ParseFlags(entry.substr(slash + 1), aff.flagMode);
      if (!flags) {
        error = std::to_string(number) + ": malformed flags";
        return false;
      }
      stem.flags = std::move(*flags);
    }
    std::optional<std::string> word = ToUtf8(Unescaped(entry.substr(0, slash)), aff.encoding);
    if (!word) {
      error = std::to_string(number) + ": not valid UTF-8";
      return false;
    }
    stem.word = std::move(*word);
    entries.push_back(std::move(stem));
  }
  if (in.bad()) {
    error = std::to_string(number) + ": cannot be read";
    return false;
  }
  if (number == 0) {
    error = "1: the file is empty";
    return false;
  }
  return true;
}

}  // namespace stavkoll::expand
