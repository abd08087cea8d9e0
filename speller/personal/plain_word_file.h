// A personal dictionary kept as plain text: UTF-8, one word a line, as
// Hunspell's and Aspell's personal dictionaries are, so that one file can
// serve several checkers. It can hold any word, also one that Windows-1252
// cannot ("Łódź"), which the library's own format cannot.
#pragma once

#include <memory>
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
  bool HasUnsaved() const { return !added_.empty() || !removed_.empty(); }

  // Adds a word (UTF-8, no blank inside); false when the list has it.
  bool Add(std::string_view word);
  // Takes a word out of the list (each of its lines, "word/flags" too);
  // false when the list does not have it.
  bool Remove(std::string_view word);

  // Reads the list anew from contents (another program changed the file);
  // the words added or removed here and not saved yet stay so.
  void Reload(std::string_view contents);

  // Writes the list. Added words are appended to what is on disk now, under
  // the lock other checkers take to append theirs (text_file_append.h), so
  // that a word another program appends meanwhile is kept; the file is
  // created as text when missing. Only a removal rewrites the whole file.
  // Gives an empty string on success, else a message naming the file and
  // the reason; the words stay unsaved then, for the next save.
  std::string Save();

  // A copy that another thread may save while this list goes on (a front
  // end that must not wait for another program's lock on its loop); then
  // Saved(copy) here, after the copy saved without error.
  std::unique_ptr<PlainWordFile> Detach() const { return std::make_unique<PlainWordFile>(*this); }
  // The words a detached copy saved are no longer unsaved here; words added
  // or removed since it was made stay so.
  void Saved(const PlainWordFile& copy);

 private:
  // What to append to the file's contents: the added words it lacks, each
  // on a line of its own, with the file's own line end.
  std::string Addition(std::string_view onDisk) const;
  // The file's contents without the removed words' lines, and with the
  // added ones it lacks.
  std::string Rewritten(std::string_view onDisk) const;
  // Takes the words of what is on disk after a save.
  void TakeSaved(std::string_view contents);

  std::string path_;
  std::set<std::string, std::less<>> words_;
  std::vector<std::string> added_;  // in the order added, not yet on disk
  std::set<std::string, std::less<>> removed_;  // still on disk
};

// The word a line of a plain list stands for; empty for none (a blank
// line, an Aspell header, a forbidden "*word").
std::string WordOfLine(std::string_view line);

}  // namespace stavkoll::speller
