// The lines of a word list's text, as the checkers that share the file
// write them: split at "\n", a "\r" before it dropped (a list written on
// Windows), and a last line without a line end still a line.
#pragma once

#include <cstddef>
#include <string_view>

namespace stavkoll::speller {

template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    visit(line);
    start = end + 1;
  }
}

}  // namespace stavkoll::speller
