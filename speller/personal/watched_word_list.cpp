/*
 * Keeps a word set in step with a file that others write. Refresh compares a fresh stamp with the
 * stored one and, only when they differ, reads the file and has WordsOfList parse it.
 */
#include "watched_word_list.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "plain_word_file.h"
#include "text_file_replacement.h"
#include "text_lines.h"

namespace stavkoll::speller {
namespace {

namespace fs = std::filesystem;

// Whether a word book's "lang:" is one whose words are Swedish words:
// "<none>" (all languages, LibreOffice's default for standard.dic) or sv*.
bool SwedishOrAny(std::string_view language) {
  while (!language.empty() && (language.front() == ' ' || language.front() == '\t')) {
    language.remove_prefix(1);
  }
  // After "lang:" comes " sv-SE", say, hence the blanks skipped above; a header naming no language
  // counts as any.
  return language.empty() || language.starts_with("<none>") || language.starts_with("sv");
}

}  // namespace

ListStamp StampOf(const std::string& utf8Path) {
  const fs::path path(std::u8string(utf8Path.begin(), utf8Path.end()));
  std::error_code ec;
  ListStamp stamp;
  const fs::file_time_type time = fs::last_write_time(path, ec);
  if (ec) return stamp;
  stamp.size = fs::file_size(path, ec);
  if (ec) return stamp;
  // Set only once both queries have succeeded, so a file that vanishes between them counts as
  // missing.
  stamp.exists = true;
  stamp.modified = time.time_since_epoch().count();
  return stamp;
}

std::set<std::string, std::less<>> WordsOfList(std::string_view contents) {
  std::set<std::string, std::less<>> words;
  const bool wordBook = contents.starts_with("OOoUserDict1");
  bool inHeader = wordBook;
  bool wanted = true;
  ForEachLine(contents, [&](std::string_view line) {
    if (inHeader) {
      if (line == "---") inHeader = false;
      // A header line can only turn wanted off; no later one turns it on again.
      if (line.starts_with("lang:")) wanted = wanted && SwedishOrAny(line.substr(5));
      if (line.starts_with("type:") && line.find("negative") != std::string_view::npos) {
        wanted = false;
      }
      return;
    }
    if (!wanted) return;
    std::string word = WordOfLine(line);
    if (!word.empty()) words.insert(std::move(word));
  });
  return words;
}

bool WatchedWordList::Refresh() {
  const ListStamp now = StampOf(path_);
  if (now == stamp_) return false;
  // Stored before the read: a write landing after the stamp was taken shows as a difference next
  // time. A failed read is likewise not repeated until the stamp changes.
  stamp_ = now;
  words_.clear();
  if (!now.exists) return true;
  std::string error;
  const std::optional<std::string> contents = ReadTextFile(path_, error);
  if (contents && !PlainWordFile::IsLibraryFormat(*contents)) words_ = WordsOfList(*contents);
  return true;
}

}  // namespace stavkoll::speller
