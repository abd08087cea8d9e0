// stavkoll-variant: what a regional variant of a word list changes.
//
//   stavkoll-variant BASE VARIANT ADDED WITHDRAWN
//
// BASE and VARIANT have one word a line (the expander's lists: sv_SE.txt
// and sv_FI.txt). Writes ADDED, the words of VARIANT that BASE lacks, and
// WITHDRAWN, the words of BASE that VARIANT lacks, each sorted and once.
// The variant's dictionary is then ADDED, opened beside BASE's, with
// WITHDRAWN refused, which takes a fraction of a second dictionary.
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace {

bool ReadLines(const char* path, std::string& contents, std::set<std::string_view>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  contents = buffer.str();
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    std::string_view line(contents.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.insert(line);
    start = end + 1;
  }
  return true;
}

bool WriteDifference(const char* path, const std::set<std::string_view>& from,
                     const std::set<std::string_view>& without) {
  std::ofstream out(path, std::ios::binary);
  for (std::string_view word : from) {
    if (!without.contains(word)) out << word << '\n';
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: stavkoll-variant BASE VARIANT ADDED WITHDRAWN\n";
    return 2;
  }
  std::string baseText;
  std::string variantText;
  std::set<std::string_view> base;
  std::set<std::string_view> variant;
  if (!ReadLines(argv[1], baseText, base)) {
    std::cerr << "stavkoll-variant: " << argv[1] << ": cannot be read\n";
    return 2;
  }
  if (!ReadLines(argv[2], variantText, variant)) {
    std::cerr << "stavkoll-variant: " << argv[2] << ": cannot be read\n";
    return 2;
  }
  if (!WriteDifference(argv[3], variant, base)) {
    std::cerr << "stavkoll-variant: " << argv[3] << ": cannot be written\n";
    return 2;
  }
  if (!WriteDifference(argv[4], base, variant)) {
    std::cerr << "stavkoll-variant: " << argv[4] << ": cannot be written\n";
    return 2;
  }
  return 0;
}
