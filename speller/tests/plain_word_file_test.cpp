#include "plain_word_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "support/fixture_files.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace stavkoll::speller {
namespace {

using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::TempDir;

TEST(PlainWordFile, TellsTheLibrarysFormatFromText) {
  const std::string header = "WP" + std::string(124, '\0');
  EXPECT_TRUE(PlainWordFile::IsLibraryFormat(header + "apa"));
  EXPECT_FALSE(PlainWordFile::IsLibraryFormat(""));
  EXPECT_FALSE(PlainWordFile::IsLibraryFormat("WP\nWPA\n"));           // words, not a header
  EXPECT_FALSE(PlainWordFile::IsLibraryFormat(std::string(200, 'W')));  // no NUL in it
}

TEST(PlainWordFile, ReadsTheWordsOfHunspellAndAspellLists) {
  struct Case {
    std::string_view line;
    const char* word;
  } const kCases[] = {
      {"Qwerty", "Qwerty"},         {"  Łódź \r", "Łódź"},
      {"foo/XY", "foo"},            // Hunspell: a word with flags
      {"*förbjudet", ""},           // Hunspell: a forbidden word
      {"personal_ws-1.1 sv 2 utf-8", ""},  // Aspell's header
      {"", ""},                     {"två ord", ""},
      {"\xEF\xBB\xBFhus", "hus"},   // a byte-order mark from Notepad
      {"hu\ts", ""},                // control characters: a damaged file
      {std::string_view("hu\0s", 4), ""},
      {"hu\x1Bs", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(WordOfLine(c.line), c.word) << c.line;
}

TEST(PlainWordFile, SavesBackInTheSameFormMergedWithTheDisk) {
  TempDir dir;
  const std::string path =
      dir.Write("egen.txt", "personal_ws-1.1 sv 0 utf-8\nQwerty\nfoo/X\n");
  PlainWordFile list(path, ReadFileBytes(path));
  EXPECT_TRUE(list.Words().contains("foo"));
  EXPECT_TRUE(list.Add("Łódź"));
  EXPECT_FALSE(list.Add("Qwerty"));
  // Another checker saved a word since the list was read.
  dir.Write("egen.txt", "personal_ws-1.1 sv 0 utf-8\nQwerty\nfoo/X\nannan");
  EXPECT_EQ(list.Save(), "");
  EXPECT_EQ(ReadFileBytes(path), "personal_ws-1.1 sv 0 utf-8\nQwerty\nfoo/X\nannan\nŁódź\n");
  EXPECT_TRUE(list.Words().contains("annan"));
  EXPECT_FALSE(list.HasUnsaved());
  // Nothing to save writes nothing.
  dir.Write("egen.txt", "x\n");
  EXPECT_EQ(list.Save(), "");
  EXPECT_EQ(ReadFileBytes(path), "x\n");
}

TEST(PlainWordFile, KeepsWindowsLineEnds) {
  TempDir dir;
  const std::string path = dir.Write("egen.txt", "hus\r\nbil\r\n");
  PlainWordFile list(path, ReadFileBytes(path));
  list.Add("båt");
  EXPECT_EQ(list.Save(), "");
  EXPECT_EQ(ReadFileBytes(path), "hus\r\nbil\r\nbåt\r\n");
}

TEST(PlainWordFile, FailedSaveNamesTheFileAndTheReasonAndKeepsTheWords) {
  TempDir dir;
  PlainWordFile list(dir.PathOf("saknas/egen.txt"));
  list.Add("hus");
  const std::string error = list.Save();
  EXPECT_NE(error.find("egen.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_TRUE(list.HasUnsaved());
}

#if !defined(_WIN32)
TEST(PlainWordFile, FollowsALinkKeepsTheModeAndLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string real = dir.Write("real.txt", "hus\n");
  chmod(real.c_str(), 0640);
  std::filesystem::create_symlink("real.txt", dir.path() / "link.dic");
  PlainWordFile list(dir.PathOf("link.dic"), "hus\n");
  list.Add("bil");
  EXPECT_EQ(list.Save(), "");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.dic"));
  EXPECT_EQ(ReadFileBytes(real), "hus\nbil\n");
  struct stat st {};
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 2u);  // the file and the link
}
#endif

#if !defined(_WIN32)
// Another program (Enchant, "flock -x egen.txt sleep 60") holds the lock
// that appenders take on the list: the save gives up after its wait, says
// what is held, and keeps the words for the next save. flock locks belong
// to an open file, so a second open in this process is another holder.
TEST(PlainWordFile, ASaveGivesUpOnAHeldLockAndKeepsItsWords) {
  const struct {
    int lock;
    const char* told;
  } kHolders[] = {{LOCK_EX, "an exclusive flock lock"}, {LOCK_SH, "a shared flock lock"}};
  for (const auto& holder : kHolders) {
    TempDir dir;
    const std::string path = dir.Write("egen.txt", "hus\n");
    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, holder.lock), 0);
    PlainWordFile list(path, "hus\n");
    list.Add("bil");
    const std::string error = list.Save();
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(holder.told), std::string::npos) << error;
    EXPECT_TRUE(list.HasUnsaved());
    EXPECT_EQ(ReadFileBytes(path), "hus\n");
    close(fd);
    EXPECT_EQ(list.Save(), "");
    EXPECT_EQ(ReadFileBytes(path), "hus\nbil\n");
  }
}

// An append goes to the file the name stands for, also when another
// program put a new file in its place after this one was read.
TEST(PlainWordFile, AppendsToTheFileThatStandsThereNow) {
  TempDir dir;
  const std::string path = dir.Write("egen.txt", "hus\n");
  PlainWordFile list(path, "hus\n");
  list.Add("bil");
  const std::string other = dir.Write("ny.txt", "båt\n");
  std::filesystem::rename(other, path);
  EXPECT_EQ(list.Save(), "");
  EXPECT_EQ(ReadFileBytes(path), "båt\nbil\n");
  EXPECT_TRUE(list.Words().contains("båt"));
}
#endif

TEST(PlainWordFile, RemovingRewritesTheListWithoutTheWord) {
  TempDir dir;
  const std::string path = dir.Write("egen.txt", "personal_ws-1.1 sv 0 utf-8\nhus/X\nbil\nhus\n");
  PlainWordFile list(path, ReadFileBytes(path));
  EXPECT_TRUE(list.Remove("hus"));
  EXPECT_FALSE(list.Remove("båt"));
  EXPECT_TRUE(list.Add("båt"));
  EXPECT_EQ(list.Save(), "");
  EXPECT_EQ(ReadFileBytes(path), "personal_ws-1.1 sv 0 utf-8\nbil\nbåt\n");
  EXPECT_FALSE(list.Words().contains("hus"));
}

// A save taken from the list and run elsewhere while the list goes on: what
// it wrote is saved, and a change made meanwhile is left for the next save,
// also when it undoes or redoes one the save wrote.
TEST(PlainWordFile, ChangesMadeWhileADetachedSaveRunsGoWithTheNextSave) {
  // Changes are words with "+" (added) or "-" (removed) before them.
  const struct Case {
    const char* what;
    const char* file;    // before the save was taken
    const char* taken;   // the changes the save takes
    const char* during;  // the changes while it runs
    const char* first;   // the file after the save
    bool unsaved;        // whether a change waits then
    const char* second;  // the file after the next save
  } kCases[] = {
      {"a word added meanwhile", "hus\n", "+bil", "+båt", "hus\nbil\n", true, "hus\nbil\nbåt\n"},
      {"the saved word removed meanwhile", "hus\n", "+bil", "-bil", "hus\nbil\n", true, "hus\n"},
      {"the saved word removed and added again", "hus\n", "+bil", "-bil +bil", "hus\nbil\n", false,
       "hus\nbil\n"},
      {"the removed word added again", "hus\nbil\n", "-bil", "+bil", "hus\n", true, "hus\nbil\n"},
      {"nothing meanwhile", "hus\nbil\n", "-hus +båt", "", "bil\nbåt\n", false, "bil\nbåt\n"},
  };
  const auto apply = [](PlainWordFile& list, std::string_view changes) {
    for (std::size_t at = 0; at < changes.size();) {
      std::size_t end = changes.find(' ', at);
      if (end == std::string_view::npos) end = changes.size();
      const std::string_view change = changes.substr(at, end - at);
      EXPECT_TRUE(change[0] == '+' ? list.Add(change.substr(1)) : list.Remove(change.substr(1))) << change;
      at = end + 1;
    }
  };
  // The file without the word another program appended.
  const auto ours = [](std::string file) {
    const std::size_t at = file.find("annan\n");
    return at == std::string::npos ? "(annan lost) " + file : file.erase(at, 6);
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.Write("egen.txt", c.file);
    PlainWordFile list(path, c.file);
    apply(list, c.taken);
    PendingListSave save = list.TakePending();
    apply(list, c.during);
    const std::set<std::string, std::less<>> known = list.Words();
    // Another program appends a word before the save takes the file's lock.
    dir.Write("egen.txt", std::string(c.file) + "annan\n");
    ASSERT_EQ(save.Run(), "");
    list.Saved(save);
    EXPECT_EQ(ours(ReadFileBytes(path)), c.first);
    EXPECT_EQ(list.HasUnsaved(), c.unsaved);
    // Known without a read of the file: its words, and those of this list.
    for (const std::string& word : known) EXPECT_TRUE(list.Words().contains(word)) << word;
    EXPECT_TRUE(list.Words().contains("annan"));
    EXPECT_EQ(list.Save(), "");
    EXPECT_EQ(ours(ReadFileBytes(path)), c.second);
    EXPECT_EQ(list.Words().size(), known.size() + 1);
  }
}

// A failed detached save changes nothing: every word is saved by the next.
TEST(PlainWordFile, AFailedDetachedSaveKeepsItsWords) {
  TempDir dir;
  PlainWordFile list(dir.PathOf("saknas/egen.txt"));
  list.Add("hus");
  PendingListSave save = list.TakePending();
  list.Add("bil");
  EXPECT_NE(save.Run().find("egen.txt"), std::string::npos);
  list.Saved(save);
  std::filesystem::create_directory(dir.PathOf("saknas"));
  EXPECT_EQ(list.Save(), "");
  EXPECT_EQ(ReadFileBytes(dir.PathOf("saknas/egen.txt")), "hus\nbil\n");
  EXPECT_FALSE(list.HasUnsaved());
}

}  // namespace
}  // namespace stavkoll::speller
