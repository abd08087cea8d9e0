// What a save of the user dictionary does to the file on disk besides
// writing the words: it keeps what another process saved meanwhile, leaves a
// file it must not or cannot merge alone, and keeps the file what it was (a
// link stays a link, the mode stays the mode). Several real processes saving
// at once are tested in tests/processes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stavkoll.h"
#include "support/compressed_fixture.h"
#include "support/fixture_files.h"
#include "support/found_flags.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using stavkoll::testing::CompressedApaData;
using stavkoll::testing::DictionaryFileBytes;
using stavkoll::testing::FixtureHeader;
using stavkoll::testing::Found;
using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::TempDir;

std::string UserFile(const std::vector<std::string>& words) {
  return LibraryFileBytes(PlainWordData(words), "egen ordlista");
}

class UserDictionarySave : public ::testing::Test {
 protected:
  void SetUp() override { CloseEverything(); }
  void TearDown() override {
    CloseEverything();
    // Permissions a test took away would keep TempDir from cleaning up.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path(), ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }

  static void CloseEverything() {
    if (TRVCloseDictionary(nullptr) != TRV_OK) {
      ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK);
    }
  }

  void OpenUser(const std::string& path) {
    ASSERT_EQ(TRVInitEditableDictionary(path.c_str(), "egen ordlista"), TRV_OK);
    ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  }

  // What another process's save does: a complete new file renamed into place.
  void SaveElsewhere(const std::string& path, const std::string& bytes) const {
    const std::string next = dir.Write("elsewhere.new", bytes);
    fs::rename(next, path);
  }

  // The names in the folder, so that a test sees no temporary file is left.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
};

TEST_F(UserDictionarySave, KeepsTheWordsAnotherProcessSavedMeanwhile) {
  const std::string path = dir.Write("user.dic", UserFile({"apa"}));
  OpenUser(path);
  ASSERT_EQ(TRVAddWord("ko"), TRV_OK);
  SaveElsewhere(path, UserFile({"apa", "bil"}));
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), UserFile({"apa", "bil", "ko"}));
  EXPECT_EQ(Found("bil"), 1u);

  // A session that added nothing keeps them too, and a word both sides hold
  // is not doubled.
  SaveElsewhere(path, UserFile({"apa", "bil", "ko", "\xF6l"}));
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), UserFile({"apa", "bil", "ko", "\xF6l"}));
  EXPECT_EQ(Names(), std::vector<std::string>{"user.dic"});
}

TEST_F(UserDictionarySave, AnUnchangedFileIsNotMergedAgain) {
  // Words taken out through the data block must stay out: the file on disk
  // is the one the dictionary was loaded from, so its old words are not
  // read back in.
  const std::string path = dir.Write("user.dic", UserFile({"apa", "bil", "ko"}));
  OpenUser(path);
  const std::string fewer = PlainWordData({"bil"});
  ASSERT_EQ(TRVSetEditableDictionaryData(fewer.data(), static_cast<uint32_t>(fewer.size())),
            TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), UserFile({"bil"}));
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), UserFile({"bil"}));
}

// A file that another process left damaged, or made into one the save cannot
// merge, still holds what it holds: the save stops before writing over it,
// and the word waits in memory for a later save.
TEST_F(UserDictionarySave, LeavesAFileItCannotMergeAlone) {
  FixtureHeader compressed;
  compressed.compressed = 1;
  const std::string notMergeable[] = {
      "WP but damaged",
      DictionaryFileBytes(CompressedApaData(), compressed),
  };
  for (const std::string& other : notMergeable) {
    const std::string path = dir.Write("user.dic", UserFile({"apa"}));
    OpenUser(path);
    ASSERT_EQ(TRVAddWord("ko"), TRV_OK);
    SaveElsewhere(path, other);
    EXPECT_EQ(TRVSaveEditableDictionary(), TRV_ERR_FAILED);
    EXPECT_EQ(ReadFileBytes(path), other);
    EXPECT_EQ(Found("ko"), 1u);
    SaveElsewhere(path, UserFile({"bil"}));
    ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
    EXPECT_EQ(ReadFileBytes(path), UserFile({"apa", "bil", "ko"}));
    CloseEverything();
  }
}

TEST_F(UserDictionarySave, SavesThroughASymbolicLinkIntoTheLinkedFile) {
  fs::create_directory(dir.path() / "dotfiles");
  const std::string real = dir.Write("dotfiles/words.dic", UserFile({"apa"}));
  const fs::path link = dir.path() / "user.dic";
  std::error_code error;
  fs::create_symlink(fs::path("dotfiles") / "words.dic", link, error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();

  OpenUser(link.string());
  ASSERT_EQ(TRVAddWord("ko"), TRV_OK);
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(real), UserFile({"apa", "ko"}));
  EXPECT_EQ(fs::directory_iterator(dir.path() / "dotfiles")->path().filename(), "words.dic");
  EXPECT_EQ(Names(), (std::vector<std::string>{"dotfiles", "user.dic"}));
}

// The owner too, where the process may set it: a save as root (a shared
// account, sudo -E) must not take the user's dictionary from them.
TEST_F(UserDictionarySave, KeepsTheFilesModeAndWhereItMayItsOwner) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows files have no POSIX mode; the read-only flag is tested below";
#else
  const std::string path = dir.Write("user.dic", UserFile({"apa"}));
  const bool privileged = geteuid() == 0;
  const uid_t owner = privileged ? 65534 : geteuid();
  const gid_t group = privileged ? 65534 : getegid();
  ASSERT_EQ(chown(path.c_str(), owner, group), 0);
  struct Case {
    fs::perms mode;
    const char* word;
  };
  const Case cases[] = {
      {fs::perms::owner_read | fs::perms::owner_write, "ko"},
      {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
           fs::perms::group_write,
       "bil"},
  };
  for (const Case& c : cases) {
    const fs::perms mode = c.mode;
    fs::permissions(path, mode);
    OpenUser(path);
    ASSERT_EQ(TRVAddWord(c.word), TRV_OK);
    ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
    EXPECT_EQ(fs::status(path).permissions(), mode);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    CloseEverything();
  }
#endif
}

// Refusals the platform makes. A privileged process (root, which is what CI
// runs as) may write anything, so these run again as an unprivileged user
// (tests/processes/unprivileged_saves_test.sh) and skip where they would
// prove nothing.
class UnwritableSave : public UserDictionarySave {
 protected:
  static bool MayStillWrite(const fs::path& file) {
    std::ofstream probe(file, std::ios::app);
    return probe.is_open();
  }
};

TEST_F(UnwritableSave, AReadOnlyFileIsRefusedWith10AndLeftAsItWas) {
  const std::string path = dir.Write("user.dic", UserFile({"apa"}));
  OpenUser(path);
  ASSERT_EQ(TRVAddWord("ko"), TRV_OK);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#ifndef _WIN32
  // On Windows the read-only flag binds every process (wine lets root write
  // such a file, but the library goes by the flag).
  if (MayStillWrite(path)) GTEST_SKIP() << "this process may write a read-only file";
#endif
  // The folder would allow the rename; the file's own permission decides.
  EXPECT_EQ(TRVSaveEditableDictionary(), TRV_ERR_ACCESS_DENIED);
  EXPECT_EQ(ReadFileBytes(path), UserFile({"apa"}));
  EXPECT_EQ(Names(), std::vector<std::string>{"user.dic"});
  EXPECT_EQ(Found("ko"), 1u);
  const std::string data = PlainWordData({"bil"});
  EXPECT_EQ(TRVSetDictionaryDataByPath(path.c_str(), data.data(),
                                       static_cast<uint32_t>(data.size())),
            TRV_ERR_ACCESS_DENIED);
  EXPECT_EQ(ReadFileBytes(path), UserFile({"apa"}));
}

TEST_F(UnwritableSave, AFolderThatCannotBeWrittenIsRefusedWith10) {
  const std::string path = dir.Write("user.dic", UserFile({"apa"}));
  OpenUser(path);
  ASSERT_EQ(TRVAddWord("ko"), TRV_OK);
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (MayStillWrite(dir.path() / "probe")) {
    fs::remove(dir.path() / "probe");
    GTEST_SKIP() << "this process may write a folder without write permission";
  }
  EXPECT_EQ(TRVSaveEditableDictionary(), TRV_ERR_ACCESS_DENIED);
  EXPECT_EQ(ReadFileBytes(path), UserFile({"apa"}));
  EXPECT_EQ(Names(), std::vector<std::string>{"user.dic"});
}

// A plain "WB" file is the user's dictionary like any other: the first save
// writes it as "WP", its Mac Roman words converted, so that its å (Mac 0x8C)
// stays å (0xE5) rather than turning into Œ.
TEST_F(UserDictionarySave, AMacRomanFileIsSavedInWindows1252) {
  FixtureHeader mac;
  mac.magic = "WB";
  mac.caseSensitive = 1;
  mac.label = "egen ordlista";
  const std::string path =
      dir.Write("user.dic", DictionaryFileBytes(PlainWordData({"b\x8Ct", "h\x9Arn"}), mac));
  OpenUser(path);
  EXPECT_EQ(Found("b\xE5t"), 1u);
  ASSERT_EQ(TRVAddWord("k\xF6r"), TRV_OK);
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), UserFile({"b\xE5t", "h\xF6rn", "k\xF6r"}));
  for (const char* w : {"b\xE5t", "h\xF6rn", "k\xF6r"}) EXPECT_EQ(Found(w), 1u) << w;
}

TEST_F(UserDictionarySave, AMacRomanWordWithoutAWindowsCharacterStopsTheSave) {
  FixtureHeader mac;
  mac.magic = "WB";
  // Mac Roman 0xB9 is π, which Windows-1252 lacks.
  const std::string bytes = DictionaryFileBytes(PlainWordData({"apa", "\xB9"}), mac);
  const std::string path = dir.Write("user.dic", bytes);
  OpenUser(path);
  ASSERT_EQ(TRVAddWord("ko"), TRV_OK);
  EXPECT_EQ(TRVSaveEditableDictionary(), TRV_ERR_FAILED);
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_EQ(Found("ko"), 1u);
}

}  // namespace
