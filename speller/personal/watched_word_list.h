// A word list that other programs change while a front end runs: the
// user's personal list that every front end appends to, Enchant's list that
// gedit adds to, LibreOffice's word book. It is read again when it changed,
// which a look at its size and time tells cheaply.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace stavkoll::speller {

// What tells one state of a file from the next without reading it.
struct ListStamp {
  bool exists = false;
  std::uintmax_t size = 0;
  std::int64_t modified = 0;  // in the file system's finest unit
  bool operator==(const ListStamp&) const = default;
};

ListStamp StampOf(const std::string& utf8Path);

// The words of a list as another checker writes it: one word a line
// (Enchant, Hunspell, Aspell; see WordOfLine), or LibreOffice's word book
// ("OOoUserDict1", a header to "---", then one word a line). The words of a
// word book of another language, or of a negative one (words to flag),
// are not the user's Swedish words.
std::set<std::string, std::less<>> WordsOfList(std::string_view contents);

class WatchedWordList {
 public:
  explicit WatchedWordList(std::string utf8Path) : path_(std::move(utf8Path)) {}

  // Reads the file again when its stamp changed since the last read (a
  // missing or unreadable file has no words); true when the words may
  // have changed.
  bool Refresh();

  const std::string& Path() const { return path_; }
  const std::set<std::string, std::less<>>& Words() const { return words_; }

 private:
  std::string path_;
  ListStamp stamp_;
  std::set<std::string, std::less<>> words_;
};

}  // namespace stavkoll::speller
