// A personal dictionary kept as plain text: UTF-8, one word a line, as
// Hunspell's and Aspell's personal dictionaries are, so that one file can
// serve several checkers. It can hold any word, also one that Windows-1252
// cannot ("Łódź"), which the library's own format cannot.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::speller {

class PlainWordFile {
 public:
  // Whether bytes are a file in the library's own format (a dictionary
  // header: "WP" or "WB", 126 bytes with NULs in them) rather than text.
  // An empty file is text: an empty list.
  static bool IsLibraryFormat(std::string_view bytes);

  // Reads the list from a file's contents. Lines are kept as they are and
  // written back so: Aspell's header line ("personal_ws-1.1 sv 0 utf-8"),
  // Hunspell's "word/flags" and forbidden "*word" lines. The words known
  // from it are the other lines' text before any "/", blanks trimmed.
  explicit PlainWordFile(std::string path, std::string_view contents = {});

  const std::string& Path() const { return path_; }
  const std::set<std::string, std::less<>>& Words() const { return words_; }
  bool HasUnsaved() const { return !added_.empty(); }

  // Adds a word (UTF-8, no blank inside); false when the list has it.
  bool Add(std::string_view word);

  // Writes the list: what is on disk now (another program may have added
  // words since it was read) with the words added here behind it, each
  // once. Gives an empty string on success, else a message with the
  // system's reason; the words stay unsaved then.
  std::string Save();

 private:
  // The file's contents with the added words appended where missing.
  std::string Merged(const std::optional<std::string>& onDisk) const;

  std::string path_;
  std::set<std::string, std::less<>> words_;
  std::vector<std::string> added_;  // in the order added, not yet on disk
};

// The word a line of a plain list stands for; empty for none (a blank
// line, an Aspell header, a forbidden "*word").
std::string WordOfLine(std::string_view line);

}  // namespace stavkoll::speller
