#include "plain_word_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace stavkoll::speller
