// One save of a plain-text word list, taken out of the list: the path and
// the changes not on disk yet, nothing of the list's words. Run does the
// file's I/O and touches nothing else, so a front end that must not wait
// for the file on its loop (the language server: a slow disk, a network
// home folder, another program's lock) runs it on a thread of its own while
// the list goes on taking words; the list takes the outcome back on its
// own thread (PlainWordFile::Saved). A save on one thread is the same three
// steps (PlainWordFile::Save), so both ways write alike.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "watched_word_list.h"

namespace stavkoll::speller {

// Whether a save makes the list's folder when it is missing: the users'
// list of every front end lives in a folder that may not be there yet; a
// list the user named is where the user put it.
enum class ListFolder { kExists, kMadeAtSave };

class PendingListSave {
 public:
  PendingListSave(std::string path, std::vector<std::string> added,
                  std::set<std::string, std::less<>> removed, ListFolder folder);

  // Writes the changes. Added words are appended to what is on disk now,
  // under the lock other checkers take to append theirs (text_file_append.h),
  // so that a word another program appends meanwhile is kept; the file is
  // created as text when missing. Only a removal rewrites the whole file.
  // Gives an empty string on success, else a message naming the file and
  // the reason (also Error()); the file is as it was then. Never throws.
  std::string Run();

  const std::string& Path() const { return path_; }
  bool Succeeded() const { return ran_ && error_.empty(); }
  const std::string& Error() const { return error_; }
  // After a success: the words of the file as the save left it (other
  // programs' words too; taken out, once), and the file's stamp just after,
  // so that the list need not read the file again to know them.
  // Nothing when the save had nothing to write and did not read the file.
  std::optional<std::set<std::string, std::less<>>> TakeWordsOnDisk() {
    std::optional<std::set<std::string, std::less<>>> words = std::move(onDisk_);
    onDisk_.reset();
    return words;
  }
  const ListStamp& StampAfter() const { return stampAfter_; }

  // The changes this save writes.
  const std::vector<std::string>& Added() const { return added_; }
  const std::set<std::string, std::less<>>& Removed() const { return removed_; }

 private:
  std::string Write();
  // What to append to the file's contents: the added words it lacks, each
  // on a line of its own, with the file's own line end.
  std::string Addition(std::string_view onDisk) const;
  // The file's contents without the removed words' lines, and with the
  // added ones it lacks.
  std::string Rewritten(std::string_view onDisk) const;
  void TakeWordsOf(std::string_view contents);

  std::string path_;
  std::vector<std::string> added_;  // in the order added
  std::set<std::string, std::less<>> removed_;
  ListFolder folder_;
  bool ran_ = false;
  std::string error_;
  std::optional<std::set<std::string, std::less<>>> onDisk_;
  ListStamp stampAfter_;
};

}  // namespace stavkoll::speller
