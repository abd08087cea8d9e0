// The user's word lists: one personal list for every front end, the lists of
// Enchant and LibreOffice read beside it, and words that another program
// adds while a front end runs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <memory>
#include <thread>
#include <vector>

#include "speller.h"
#include "support/fixture_files.h"
#include "users_word_lists.h"
#include "watched_word_list.h"

namespace stavkoll::speller {
namespace {

using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::TempDir;

#if !defined(_WIN32)
// Sets the variables the lists are found by to folders of a scratch
// "home", and puts the old values back at the end.
class ScratchUser {
 public:
  explicit ScratchUser(const TempDir& dir) {
    Set("XDG_DATA_HOME", dir.PathOf("data"));
    Set("XDG_CONFIG_HOME", dir.PathOf("config"));
    Set("ENCHANT_CONFIG_DIR", dir.PathOf("enchant"));
    Set("HOME", dir.PathOf("home"));
  }
  ScratchUser(const ScratchUser&) = delete;
  ScratchUser& operator=(const ScratchUser&) = delete;
  ~ScratchUser() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  void Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(UsersWordLists, AreFoundWhereEachProgramKeepsThem) {
  TempDir dir;
  const ScratchUser user(dir);
  const UsersWordLists lists = FindUsersWordLists();
  EXPECT_EQ(lists.personal, dir.PathOf("data") + "/stavkoll/personal.txt");
  EXPECT_EQ(lists.earlier, dir.PathOf("data") + "/stavkoll/personal.dic");
  const std::vector<std::string> others = {
      dir.PathOf("enchant") + "/sv_SE.dic", dir.PathOf("enchant") + "/sv.dic",
      dir.PathOf("config") + "/libreoffice/4/user/wordbook/standard.dic"};
  EXPECT_EQ(lists.others, others);
  EXPECT_EQ(ExpandHome("~/egen.txt"), dir.PathOf("home") + "/egen.txt");
  EXPECT_EQ(ExpandHome("~"), dir.PathOf("home"));
  EXPECT_EQ(ExpandHome("~ann/egen.txt"), "~ann/egen.txt");  // another user's: as it is
  EXPECT_EQ(ExpandHome("a/~/b"), "a/~/b");
}
#endif

TEST(UsersWordLists, ReadTheFormsOtherCheckersWrite) {
  struct Case {
    const char* what;
    const char* contents;
    std::vector<std::string> words;
  } const kCases[] = {
      {"Enchant's list", "qwxz\nŁódź\n", {"qwxz", "Łódź"}},
      {"LibreOffice's word book",
       "OOoUserDict1\nlang: <none>\ntype: positive\n---\nqwxz\nKlarna\n", {"Klarna", "qwxz"}},
      {"a Swedish word book", "OOoUserDict1\nlang: sv-SE\ntype: positive\n---\nqwxz\n", {"qwxz"}},
      // Words to flag, and words of another language, are no Swedish words.
      {"a negative word book", "OOoUserDict1\nlang: <none>\ntype: negative\n---\nqwxz\n", {}},
      {"an English word book", "OOoUserDict1\nlang: en-US\ntype: positive\n---\nqwxz\n", {}},
      // A header line is not a word even without its header.
      {"a word book cut short", "OOoUserDict1\nlang: <none>\n", {}},
  };
  for (const Case& c : kCases) {
    const auto words = WordsOfList(c.contents);
    EXPECT_EQ(std::vector<std::string>(words.begin(), words.end()), c.words) << c.what;
  }
}

// The language server saves on a thread of its own while its loop goes on
// checking and adding: what the detached save wrote is saved, what was
// added meanwhile is left for the next save, a word another program saved
// is known at once, and a failed save keeps all.
TEST(DetachedSave, SavesWhatItTookAndLeavesTheRest) {
  TempDir dir;
  Speller speller;
  ASSERT_EQ(speller.OpenDictionary(dir.Write("ord.dic", LibraryFileBytes(PlainWordData({"hus"}), "ord"))),
            TRV_OK);
  const std::string own = dir.Write("egen.txt", "");
  ASSERT_EQ(speller.UsePersonalDictionary(own), TRV_OK);
  EXPECT_EQ(speller.DetachSave(), nullptr);  // nothing to save
  ASSERT_EQ(speller.AddWord("qwxz"), TRV_OK);
  const std::unique_ptr<PendingListSave> save = speller.DetachSave();
  ASSERT_NE(save, nullptr);
  ASSERT_EQ(speller.AddWord("zyxa"), TRV_OK);  // while the save runs
  dir.Write("egen.txt", "annan\n");  // and another program saves a word
  std::thread worker([&] { static_cast<void>(save->Run()); });
  worker.join();
  ASSERT_EQ(speller.FinishDetachedSave(*save), TRV_OK);
  EXPECT_EQ(ReadFileBytes(own), "annan\nqwxz\n");
  EXPECT_TRUE(speller.HasUnsavedWords());
  EXPECT_TRUE(IsKnown(speller.Check("zyxa").verdict));
  EXPECT_TRUE(IsKnown(speller.Check("annan").verdict));

  const std::unique_ptr<PendingListSave> all = speller.DetachSave();
  ASSERT_NE(all, nullptr);
  ASSERT_EQ(all->Run(), "");
  ASSERT_EQ(speller.FinishDetachedSave(*all), TRV_OK);
  EXPECT_EQ(ReadFileBytes(own), "annan\nqwxz\nzyxa\n");
  EXPECT_FALSE(speller.HasUnsavedWords());
  EXPECT_EQ(speller.DetachSave(), nullptr);

  // A file the save cannot write (a folder stands in its place).
  ASSERT_EQ(speller.AddWord("xqvw"), TRV_OK);
  const std::unique_ptr<PendingListSave> failing = speller.DetachSave();
  ASSERT_NE(failing, nullptr);
  std::filesystem::rename(own, dir.PathOf("undan.txt"));
  std::filesystem::create_directory(own);
  EXPECT_NE(failing->Run(), "");
  EXPECT_EQ(speller.FinishDetachedSave(*failing), TRV_ERR_CANNOT_CREATE);
  EXPECT_NE(speller.LastSaveError().find(own), std::string::npos) << speller.LastSaveError();
  EXPECT_TRUE(speller.HasUnsavedWords());
  std::filesystem::remove(own);
  std::filesystem::rename(dir.PathOf("undan.txt"), own);
  EXPECT_EQ(speller.SavePersonalDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(own), "annan\nqwxz\nzyxa\nxqvw\n");
  EXPECT_FALSE(speller.HasUnsavedWords());
}

#if !defined(_WIN32)
// Writes a file of the scratch home, with the folders it is in.
std::string Put(const TempDir& dir, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(dir.PathOf(name)).parent_path());
  return dir.Write(name, bytes);
}

class UsersWordListsInSpeller : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<std::string> words = {"bil", "hus"};
    ASSERT_EQ(speller_.OpenDictionary(dir_.Write("ord.dic", LibraryFileBytes(PlainWordData(words), "ord"))),
              TRV_OK);
  }
  // Past the speller's next look at the lists.
  static void WaitForTheNextLook() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }

  TempDir dir_;
  ScratchUser user_{dir_};
  Speller speller_;
};

TEST_F(UsersWordListsInSpeller, KnowTheWordsOfEveryListAndWriteOnlyTheOwn) {
  Put(dir_, "enchant/sv_SE.dic", "gnomz\n");
  Put(dir_, "enchant/sv.dic", "plogga\n");
  Put(dir_, "config/libreoffice/4/user/wordbook/standard.dic",
             "OOoUserDict1\nlang: <none>\ntype: positive\n---\nKlarna\n");
  // The language server's list of before, in the library's format.
  Put(dir_, "data/stavkoll/personal.dic", LibraryFileBytes(PlainWordData({"qwxz"}), "egen"));
  ASSERT_EQ(speller_.UseUsersWordLists(), TRV_OK);
  for (const char* word : {"gnomz", "plogga", "Klarna", "qwxz"}) {
    EXPECT_TRUE(IsKnown(speller_.Check(word).verdict)) << word;
  }
  const std::string personal = dir_.PathOf("data/stavkoll/personal.txt");
  EXPECT_FALSE(std::filesystem::exists(personal));  // nothing added yet
  ASSERT_EQ(speller_.AddWord("Łódź"), TRV_OK);
  ASSERT_EQ(speller_.SavePersonalDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(personal), "Łódź\n");
  EXPECT_EQ(ReadFileBytes(dir_.PathOf("enchant/sv_SE.dic")), "gnomz\n");
}

// What another front end (or Enchant, or LibreOffice) adds while this one
// runs is known from the next look on, also a word checked and refused
// before; a word taken out of a list is no longer known.
TEST_F(UsersWordListsInSpeller, FollowWhatOtherProgramsWrite) {
  ASSERT_EQ(speller_.UseUsersWordLists(), TRV_OK);
  struct Case {
    const char* file;
    const char* contents;
    const char* word;
  } const kCases[] = {
      {"data/stavkoll/personal.txt", "zyxa\n", "zyxa"},
      {"enchant/sv_SE.dic", "gnomz\n", "gnomz"},
      {"config/libreoffice/4/user/wordbook/standard.dic",
       "OOoUserDict1\nlang: <none>\ntype: positive\n---\nKlarna\n", "Klarna"},
  };
  for (const Case& c : kCases) EXPECT_FALSE(IsKnown(speller_.Check(c.word).verdict)) << c.word;
  for (const Case& c : kCases) Put(dir_, c.file, c.contents);
  WaitForTheNextLook();
  for (const Case& c : kCases) EXPECT_TRUE(IsKnown(speller_.Check(c.word).verdict)) << c.word;
  // A word added here and not saved yet stays known across another
  // program's change, and is saved beside that program's word.
  ASSERT_EQ(speller_.AddWord("mopz"), TRV_OK);
  Put(dir_, "enchant/sv_SE.dic", "");
  Put(dir_, "data/stavkoll/personal.txt", "zyxa\nannan\n");
  WaitForTheNextLook();
  EXPECT_FALSE(IsKnown(speller_.Check("gnomz").verdict));
  EXPECT_TRUE(IsKnown(speller_.Check("annan").verdict));
  EXPECT_TRUE(IsKnown(speller_.Check("mopz").verdict));
  ASSERT_EQ(speller_.SavePersonalDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(dir_.PathOf("data/stavkoll/personal.txt")), "zyxa\nannan\nmopz\n");
}
#endif

}  // namespace
}  // namespace stavkoll::speller
