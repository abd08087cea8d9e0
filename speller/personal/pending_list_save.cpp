#include "pending_list_save.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "plain_word_file.h"
#include "text_file_append.h"
#include "text_file_replacement.h"
#include "text_lines.h"

namespace stavkoll::speller {

PendingListSave::PendingListSave(std::string path, std::vector<std::string> added,
                                 std::set<std::string, std::less<>> removed, ListFolder folder)
    : path_(std::move(path)), added_(std::move(added)), removed_(std::move(removed)), folder_(folder) {}

std::string PendingListSave::Run() {
  try {
    error_ = Write();
  } catch (const std::exception& e) {
    error_ = "cannot save to " + path_ + ": " + e.what();
  }
  ran_ = true;
  if (error_.empty() && onDisk_) stampAfter_ = StampOf(path_);
  return error_;
}

std::string PendingListSave::Write() {
  if (folder_ == ListFolder::kMadeAtSave) {
    // A folder that cannot be made fails the write below, which says why.
    std::error_code ignored;
    std::filesystem::create_directories(
        std::filesystem::path(std::u8string(path_.begin(), path_.end())).parent_path(), ignored);
  }
  if (!removed_.empty()) {
    std::string written;
    const std::string error = ReplaceTextFile(path_, [&](const std::optional<std::string>& onDisk) {
      written = Rewritten(onDisk.value_or(std::string()));
      return written;
    });
    if (!error.empty()) return error;
    TakeWordsOf(written);
    return {};
  }
  if (added_.empty()) return {};
  bool libraryFormat = false;
  std::string after;
  const std::string error = AppendToTextFile(path_, [&](const std::string& onDisk) {
    // Put in this place by the library meanwhile: a text line behind its
    // binary data would be lost at its next save.
    libraryFormat = PlainWordFile::IsLibraryFormat(onDisk);
    return libraryFormat ? std::string() : Addition(onDisk);
  }, after);
  if (!error.empty()) return error;
  if (libraryFormat) {
    return "cannot save to " + path_ + ": it is in the library's format now, not a word list";
  }
  TakeWordsOf(after);
  return {};
}

std::string PendingListSave::Addition(std::string_view onDisk) const {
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

std::string PendingListSave::Rewritten(std::string_view onDisk) const {
  const std::string_view eol = onDisk.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  std::string out;
  ForEachLine(onDisk, [&](std::string_view line) {
    if (!removed_.contains(WordOfLine(line))) out.append(line).append(eol);
  });
  return out + Addition(out);
}

void PendingListSave::TakeWordsOf(std::string_view contents) {
  std::set<std::string, std::less<>> words;
  ForEachLine(contents, [&](std::string_view line) {
    std::string word = WordOfLine(line);
    if (!word.empty()) words.insert(std::move(word));
  });
  onDisk_ = std::move(words);
}

}  // namespace stavkoll::speller
