/*
 * Reads and writes misspelling pairs as tab-separated lines. LoadSuggestionSet cuts each line that
 * is neither blank nor a comment with Fields, keeps up to three columns and stops at the first bad
 * line. SaveSuggestionSet writes four columns, the last of which the loader ignores.
 */
#include "suggestion_set.h"

#include <filesystem>
#include <fstream>

namespace bench::suggestions {

namespace {

// The fields of a line at its tabs; a trailing carriage return (a file
// saved on Windows) is not part of the last one.
std::vector<std::string> Fields(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  // What follows the last tab is a field even when it is empty, so the result has at least one
  // field.
  fields.push_back(line.substr(start));
  return fields;
}

}  // namespace

bool SuggestionSet::HasKinds() const {
  for (const SuggestionPair& pair : pairs) {
    if (!pair.kind.empty()) return true;
  }
  return false;
}

bool LoadSuggestionSet(const std::string& path, SuggestionSet& set, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  // From here on the caller's set is replaced, so a later failure leaves it with the pairs read so
  // far; a file that cannot be opened leaves it untouched.
  set = SuggestionSet{std::filesystem::path(path).filename().string(), {}};
  std::size_t number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line == "\r" || line[0] == '#') continue;
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) {
      error = path + ":" + std::to_string(number) + ": not misspelling<TAB>intended";
      return false;
    }
    set.pairs.push_back({fields[0], fields[1], fields.size() > 2 ? fields[2] : ""});
  }
  if (set.pairs.empty()) {
    error = path + ": holds no pair";
    return false;
  }
  return true;
}

bool SaveSuggestionSet(const SuggestionSet& set, const std::string& source,
                       const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary);
  for (const SuggestionPair& pair : set.pairs) {
    out << pair.misspelling << '\t' << pair.intended << '\t' << pair.kind << '\t' << source << '\n';
  }
  // Closing flushes the buffer, so the check below also catches a write that fails only at the
  // end.
  out.close();
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace bench::suggestions
