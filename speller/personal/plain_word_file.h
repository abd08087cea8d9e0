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

#include "pending_list_save.h"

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

  // Writes the list on this thread (TakePending, Run, Saved): appends the
  // added words, rewrites the file only for a removal (PendingListSave::Run).
  // Gives an empty string on success, else a message naming the file and
  // the reason; the words stay unsaved then, for the next save.
  std::string Save();

  // The save of what is not on disk yet, for another thread to run while
  // this list goes on (the list's words are not copied: a large list stays
  // here); its outcome comes back through Saved.
  PendingListSave TakePending() const;
  // After save ran: on success the words it wrote are no longer unsaved
  // here, while words added or removed since it was taken stay so, and the
  // words it found on disk (other programs' too) are the list's, with the
  // changes since; its words on disk are taken. On a failure nothing
  // changes: its words go with the next save.
  void Saved(PendingListSave& save);

  // Saves make the list's folder when it is missing (the users' list).
  void MakeFolderAtSave() { folder_ = ListFolder::kMadeAtSave; }

 private:
  // The list's words: those of onDisk, without the removed ones not saved
  // yet, with the added ones.
  void Rebase(std::set<std::string, std::less<>> onDisk);

  std::string path_;
  std::set<std::string, std::less<>> words_;
  std::vector<std::string> added_;  // in the order added, not yet on disk
  std::set<std::string, std::less<>> removed_;  // still on disk
  ListFolder folder_ = ListFolder::kExists;
};

// The word a line of a plain list stands for; empty for none (a blank
// line, an Aspell header, a forbidden "*word").
std::string WordOfLine(std::string_view line);

}  // namespace stavkoll::speller
