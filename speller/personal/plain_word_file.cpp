#include "plain_word_file.h"

#include <algorithm>

#include "personal_word.h"
#include "text_file_append.h"
#include "text_file_replacement.h"
#include "text_lines.h"

namespace stavkoll::speller {
namespace {

constexpr std::size_t kLibraryHeaderSize = 126;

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
  // A control character (a NUL, an escape of a damaged file) is in no word,
  // and a NUL would cut the word short on its way to the library.
  for (const char c : word) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return {};
  }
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

bool PlainWordFile::Remove(std::string_view word) {
  if (!words_.contains(word)) return false;
  words_.erase(words_.find(word));
  std::erase(added_, word);
  removed_.emplace(word);
  return true;
}

void PlainWordFile::Reload(std::string_view contents) {
  words_.clear();
  ForEachLine(contents, [&](std::string_view line) {
    std::string word = WordOfLine(line);
    if (!word.empty() && !removed_.contains(word)) words_.insert(std::move(word));
  });
  for (const std::string& word : added_) words_.insert(word);
}

std::string PlainWordFile::Addition(std::string_view onDisk) const {
  std::set<std::string, std::less<>> there;
  ForEachLine(onDisk, [&](std::string_view line) {
    std::string word = WordOfLine(line);
    if (!word.empty()) there.insert(std::move(word));
  });
  // Keep the file's own line ends: CR LF in a file from Windows.
  const std::string_view eol = onDisk.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  std::string out;
  for (const std::string& word : added_) {
    if (there.insert(word).second) out.append(word).append(eol);
  }
  // A last line without its line end (written by hand, or by a program
  // that does not end its lines) is ended first, so it keeps its word.
  if (!out.empty() && !onDisk.empty() && onDisk.back() != '\n') out.insert(0, eol);
  return out;
}

std::string PlainWordFile::Rewritten(std::string_view onDisk) const {
  const std::string_view eol = onDisk.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  std::string out;
  ForEachLine(onDisk, [&](std::string_view line) {
    if (!removed_.contains(WordOfLine(line))) out.append(line).append(eol);
  });
  return out + Addition(out);
}

void PlainWordFile::Saved(const PlainWordFile& copy) {
  for (const std::string& word : copy.added_) std::erase(added_, word);
  for (const std::string& word : copy.removed_) {
    if (const auto it = removed_.find(word); it != removed_.end()) removed_.erase(it);
  }
}

void PlainWordFile::TakeSaved(std::string_view contents) {
  // Words other programs saved meanwhile are known from now on too.
  added_.clear();
  removed_.clear();
  Reload(contents);
}

std::string PlainWordFile::Save() {
  if (!removed_.empty()) {
    std::string written;
    const std::string error =
        ReplaceTextFile(path_, [&](const std::optional<std::string>& onDisk) {
          written = Rewritten(onDisk.value_or(std::string()));
          return written;
        });
    if (!error.empty()) return error;
    TakeSaved(written);
    return {};
  }
  if (added_.empty()) return {};
  bool libraryFormat = false;
  std::string after;
  const std::string error = AppendToTextFile(path_, [&](const std::string& onDisk) {
    // Put in this place by the library meanwhile: a text line behind its
    // binary data would be lost at its next save.
    libraryFormat = IsLibraryFormat(onDisk);
    return libraryFormat ? std::string() : Addition(onDisk);
  }, after);
  if (!error.empty()) return error;
  if (libraryFormat) {
    return "cannot save to " + path_ + ": it is in the library's format now, not a word list";
  }
  TakeSaved(after);
  return {};
}

}  // namespace stavkoll::speller
