#include "plain_word_file.h"

#include <algorithm>

#include "personal_word.h"
#include "text_file_replacement.h"

namespace stavkoll::speller {
namespace {

constexpr std::size_t kLibraryHeaderSize = 126;

template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    visit(line);
    start = end + 1;
  }
}

}  // namespace

bool PlainWordFile::IsLibraryFormat(std::string_view bytes) {
  return bytes.size() >= kLibraryHeaderSize && (bytes.starts_with("WP") || bytes.starts_with("WB")) &&
         bytes.substr(0, kLibraryHeaderSize).find('\0') != std::string_view::npos;
}

std::string WordOfLine(std::string_view line) {
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (line.starts_with("personal_ws-") || line.starts_with('*')) return {};
  const std::size_t slash = line.find('/');
  if (slash != std::string_view::npos) line = line.substr(0, slash);
  std::string word;
  if (PersonalWordOf(line, word) != PersonalWordProblem::kNone) return {};
  return word;
}

PlainWordFile::PlainWordFile(std::string path, std::string_view contents)
    : path_(std::move(path)) {
  ForEachLine(contents, [&](std::string_view line) {
    std::string word = WordOfLine(line);
    if (!word.empty()) words_.insert(std::move(word));
  });
}

bool PlainWordFile::Add(std::string_view word) {
  if (words_.contains(word)) return false;
  words_.emplace(word);
  added_.emplace_back(word);
  return true;
}

std::string PlainWordFile::Merged(const std::optional<std::string>& onDisk) const {
  std::string out = onDisk.value_or(std::string());
  std::set<std::string, std::less<>> there;
  ForEachLine(out, [&](std::string_view line) {
    std::string word = WordOfLine(line);
    if (!word.empty()) there.insert(std::move(word));
  });
  // Keep the file's own line ends: CR LF in a file from Windows.
  const std::string_view eol = out.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  if (!out.empty() && out.back() != '\n') out += eol;
  for (const std::string& word : added_) {
    if (there.insert(word).second) out.append(word).append(eol);
  }
  return out;
}

std::string PlainWordFile::Save() {
  if (added_.empty()) return {};
  std::optional<std::string> written;
  const std::string error =
      ReplaceTextFile(path_, [&](const std::optional<std::string>& onDisk) {
        written = Merged(onDisk);
        return *written;
      });
  if (!error.empty()) return error;
  // Words other programs saved meanwhile are known from now on too.
  ForEachLine(*written, [&](std::string_view line) {
    std::string word = WordOfLine(line);
    if (!word.empty()) words_.insert(std::move(word));
  });
  added_.clear();
  return {};
}

}  // namespace stavkoll::speller
