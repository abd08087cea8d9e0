#include "plain_word_file.h"

#include <algorithm>

#include "personal_word.h"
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
  std::set<std::string, std::less<>> onDisk;
  ForEachLine(contents, [&](std::string_view line) {
    std::string word = WordOfLine(line);
    if (!word.empty()) onDisk.insert(std::move(word));
  });
  Rebase(std::move(onDisk));
}

void PlainWordFile::Rebase(std::set<std::string, std::less<>> onDisk) {
  words_ = std::move(onDisk);
  for (const std::string& word : removed_) {
    if (const auto it = words_.find(word); it != words_.end()) words_.erase(it);
  }
  for (const std::string& word : added_) words_.insert(word);
}

PendingListSave PlainWordFile::TakePending() const { return PendingListSave(path_, added_, removed_, folder_); }

void PlainWordFile::Saved(PendingListSave& save) {
  if (!save.Succeeded()) return;
  // The file has the save's added words now and none of its removed ones.
  for (const std::string& word : save.Added()) {
    // Removed while the save ran: still to be taken out of the file.
    if (!words_.contains(word)) continue;
    std::erase(added_, word);
    if (const auto it = removed_.find(word); it != removed_.end()) removed_.erase(it);
  }
  // Added again while the save ran, a removed word is in added_ still, and
  // goes back into the file with the next save.
  for (const std::string& word : save.Removed()) {
    if (const auto it = removed_.find(word); it != removed_.end()) removed_.erase(it);
  }
  if (auto onDisk = save.TakeWordsOnDisk()) Rebase(std::move(*onDisk));
}

std::string PlainWordFile::Save() {
  if (!HasUnsaved()) return {};
  PendingListSave save = TakePending();
  std::string error = save.Run();
  Saved(save);
  return error;
}

}  // namespace stavkoll::speller
