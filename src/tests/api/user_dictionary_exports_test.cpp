#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "stavkoll.h"
#include "support/compressed_fixture.h"
#include "support/fixture_files.h"
#include "support/found_flags.h"

namespace {

using stavkoll::testing::CompressedApaData;
using stavkoll::testing::DictionaryFileBytes;
using stavkoll::testing::FixtureHeader;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::Found;
using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::TempDir;

std::uint32_t Le32(const std::string& bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  }
  return v;
}

int OpenCount() {
  DictionaryInfo info;
  int n = 0;
  while (TRVGetDictionaryInfo(n, &info) == TRV_OK) ++n;
  return n;
}

// Every test starts and ends with nothing open. The user dictionary stays set
// up on some test's path: that flag is never cleared.
class UserDictionaryExports : public ::testing::Test {
 protected:
  void SetUp() override { CloseEverything(); }
  void TearDown() override { CloseEverything(); }

  static void CloseEverything() {
    // An open user dictionary whose file is not open gives 3 once, and is
    // closed by then.
    if (TRVCloseDictionary(nullptr) != TRV_OK) {
      ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK);
    }
  }

  // Sets up and opens the user dictionary at name, writing bytes there first
  // unless they are empty.
  std::string OpenUser(const std::string& name, const std::string& bytes = "") {
    const std::string path = bytes.empty() ? dir.PathOf(name) : dir.Write(name, bytes);
    EXPECT_EQ(TRVInitEditableDictionary(path.c_str(), "egen ordlista"), TRV_OK);
    EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
    return path;
  }

  // Only the named files: no temporary file is left beside a saved one.
  void ExpectFolderHolds(std::size_t files) const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++n;
    EXPECT_EQ(n, files);
  }

  TempDir dir;
};

TEST_F(UserDictionaryExports, SetUpCreatesTheEmpty127ByteFile) {
  const std::string path = dir.PathOf("user.dic");
  ASSERT_EQ(TRVInitEditableDictionary(path.c_str(), "mina ord"), TRV_OK);
  const std::string bytes = ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 127u);
  EXPECT_EQ(bytes, LibraryFileBytes(std::string(1, '\0'), "mina ord"));
  EXPECT_EQ(bytes.substr(0, 3), std::string("WP\0", 3));
  EXPECT_EQ(Le32(bytes, 14), 126u);   // word data right behind the header
  EXPECT_EQ(Le32(bytes, 18), 1u);     // one NUL: the loader refuses length 0
  EXPECT_EQ(Le32(bytes, 92), 1u);     // words stored as typed
  EXPECT_EQ(Le32(bytes, 100), 0u);    // no alphabet

  // Set up but not open: the file is not registered and words are refused.
  EXPECT_EQ(OpenCount(), 0);
  EXPECT_EQ(TRVAddWord("ord"), TRV_ERR_STATE);
  EXPECT_EQ(TRVRemoveWord("ord"), TRV_ERR_STATE);
  EXPECT_EQ(TRVSaveEditableDictionary(), TRV_ERR_STATE);
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  EXPECT_EQ(TRVAddWord("ord"), TRV_OK);
  DictionaryInfo info;
  ASSERT_EQ(TRVGetDictionaryInfoByPath(path.c_str(), &info), TRV_OK);
  EXPECT_STREQ(info.label, "mina ord");
  EXPECT_EQ(info.caseSensitive, 1u);
}

TEST_F(UserDictionaryExports, SavingWritesTheWordsSortedWithTheirAlphabet) {
  const std::string path = OpenUser("user.dic");
  for (const char* w : {"\xF6r", "apa", "Zebra"}) ASSERT_EQ(TRVAddWord(w), TRV_OK);
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);

  const std::string bytes = ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 146u);
  EXPECT_EQ(Le32(bytes, 100), 7u);
  EXPECT_EQ(Le32(bytes, 14), 133u);
  EXPECT_EQ(Le32(bytes, 18), 13u);
  EXPECT_EQ(bytes.substr(126, 7), "Zabepr\xF6");
  EXPECT_EQ(bytes.substr(133), std::string("Zebra\0apa\0\xF6r\0", 13));
  EXPECT_EQ(bytes, LibraryFileBytes(PlainWordData({"Zebra", "apa", "\xF6r"}), "egen ordlista"));
  ExpectFolderHolds(1);

  // The words now come from the reloaded file; the added ones are gone from
  // memory, so they can no longer be removed, only found.
  EXPECT_EQ(TRVRemoveWord("apa"), TRV_ERR_FAILED);
  EXPECT_EQ(Found("Zebra"), 1u);
  EXPECT_EQ(Found("\xF6r"), 1u);
  EXPECT_EQ(Found("\xD6R"), 2u);  // known lower-cased only
  EXPECT_EQ(Found("zebra"), 0u);  // stored as typed
}

TEST_F(UserDictionaryExports, SavingKeepsRepeatsAndSortsTheFile) {
  // Out of order, apa twice.
  const std::string path =
      OpenUser("user.dic", LibraryFileBytes(PlainWordData({"bil", "apa", "apa"}), "egen ordlista"));
  ASSERT_EQ(TRVAddWord("ko"), TRV_OK);
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path),
            LibraryFileBytes(PlainWordData({"apa", "apa", "bil", "ko"}), "egen ordlista"));
  // Saving without additions rewrites the same words.
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path),
            LibraryFileBytes(PlainWordData({"apa", "apa", "bil", "ko"}), "egen ordlista"));
}

TEST_F(UserDictionaryExports, AddAndRemoveResults) {
  OpenUser("user.dic", LibraryFileBytes(PlainWordData({"bil"}), "egen ordlista"));
  EXPECT_EQ(TRVAddWord(nullptr), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVRemoveWord(nullptr), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVAddWord(""), TRV_ERR_FAILED);
  EXPECT_EQ(TRVAddWord("bil"), TRV_ERR_FAILED);  // the file holds it
  EXPECT_EQ(TRVAddWord("Bil"), TRV_OK);          // another word: case counts
  EXPECT_EQ(TRVAddWord("ord"), TRV_OK);
  EXPECT_EQ(TRVAddWord("ord"), TRV_OK);
  EXPECT_EQ(Found("ord"), 1u);  // seen at once
  EXPECT_EQ(TRVRemoveWord("ord"), TRV_OK);
  EXPECT_EQ(TRVRemoveWord("ord"), TRV_ERR_FAILED);
  EXPECT_EQ(TRVRemoveWord("bil"), TRV_ERR_FAILED);  // only in the file
  EXPECT_EQ(Found("ord"), 0u);
}

TEST_F(UserDictionaryExports, OpeningTwiceGives8AndClosingDropsUnsavedWords) {
  const std::string original = LibraryFileBytes(PlainWordData({"bil"}), "egen ordlista");
  const std::string path = OpenUser("user.dic", original);
  EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_ERR_STATE);
  ASSERT_EQ(TRVAddWord("xyzzy"), TRV_OK);
  ASSERT_EQ(TRVCloseDictionary(path.c_str()), TRV_OK);
  EXPECT_EQ(Found("xyzzy"), 0u);
  EXPECT_EQ(TRVCloseDictionary(path.c_str()), TRV_ERR_STATE);
  EXPECT_EQ(TRVAddWord("xyzzy"), TRV_ERR_STATE);
  EXPECT_EQ(ReadFileBytes(path), original);  // nothing was saved
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  EXPECT_EQ(Found("xyzzy"), 0u);
  EXPECT_EQ(Found("bil"), 1u);
}

// A user dictionary whose file failed to open is not open: the open can be
// tried again, and no word is taken (nor saved) for a list that is not there.
TEST_F(UserDictionaryExports, AUserFileThatFailedToOpenLeavesItClosed) {
  const std::string other = dir.Write("other.dic", LibraryFileBytes(PlainWordData({"apa"}), "other"));
  ASSERT_EQ(TRVOpenDictionary(other.c_str()), TRV_OK);
  const std::string path = dir.PathOf("user.dic");
  ASSERT_EQ(TRVInitEditableDictionary(path.c_str(), "ny"), TRV_OK);
  const std::string file = ReadFileBytes(path);
  std::filesystem::remove(path);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_ERR_CANNOT_OPEN) << attempt;
  }
  EXPECT_EQ(TRVAddWord("ord"), TRV_ERR_STATE);
  EXPECT_EQ(TRVSaveEditableDictionary(), TRV_ERR_STATE);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(OpenCount(), 1);
  EXPECT_EQ(Found("apa"), 1u);

  dir.Write("user.dic", file);
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  EXPECT_EQ(TRVAddWord("ord"), TRV_OK);
  EXPECT_EQ(Found("ord"), 1u);
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(PlainWordData({"ord"}), "ny"));
}

TEST_F(UserDictionaryExports, SavingAfterTheFileWentWritesItAgain) {
  const std::string path = dir.PathOf("user.dic");
  ASSERT_EQ(TRVInitEditableDictionary(path.c_str(), "ny"), TRV_OK);
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  std::filesystem::remove(path);
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(std::string(1, '\0'), "ny"));
  EXPECT_EQ(OpenCount(), 1);
  EXPECT_EQ(TRVAddWord("ord"), TRV_OK);
}

// Overwriting a file that exists but does not load would lose its words.
TEST_F(UserDictionaryExports, SavingLeavesADamagedUserFileAlone) {
  const std::string path = dir.PathOf("user.dic");
  ASSERT_EQ(TRVInitEditableDictionary(path.c_str(), nullptr), TRV_OK);
  const std::string damaged = "WPX not a dictionary";
  dir.Write("user.dic", damaged);
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_ERR_FAILED);
  EXPECT_EQ(TRVSaveEditableDictionary(), TRV_ERR_STATE);
  EXPECT_EQ(ReadFileBytes(path), damaged);
  EXPECT_EQ(OpenCount(), 0);
}

TEST_F(UserDictionaryExports, SetUpChecksItsArgumentsAndTheFile) {
  EXPECT_EQ(TRVInitEditableDictionary(nullptr, "x"), TRV_ERR_ARGUMENT);
  // 256 bytes do not fit; cutting would name another file.
  const std::string tooLong = dir.PathOf(std::string(256, 'a'));
  EXPECT_EQ(TRVInitEditableDictionary(tooLong.c_str(), nullptr), TRV_ERR_CANNOT_CREATE);
  // A missing folder: the file cannot be created.
  const std::string nowhere = dir.PathOf("no-such-folder/user.dic");
  EXPECT_EQ(TRVInitEditableDictionary(nowhere.c_str(), nullptr), TRV_ERR_CANNOT_CREATE);
  // A compressed dictionary is not editable.
  FixtureHeader compressed;
  compressed.compressed = 1;
  const std::string packed =
      dir.Write("packed.dic", DictionaryFileBytes(CompressedApaData(), compressed));
  ASSERT_EQ(TRVOpenDictionary(packed.c_str()), TRV_OK);
  EXPECT_EQ(TRVInitEditableDictionary(packed.c_str(), nullptr), TRV_ERR_FAILED);
  EXPECT_EQ(OpenCount(), 1);  // stays open as an ordinary dictionary
  ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK);
  EXPECT_EQ(TRVInitEditableDictionary(packed.c_str(), nullptr), TRV_ERR_FAILED);
  EXPECT_EQ(OpenCount(), 0);  // loaded, found not editable, closed again
  // A damaged one cannot be set up either, and is left as it is.
  const std::string damaged = dir.Write("damaged.dic", "WP");
  EXPECT_EQ(TRVInitEditableDictionary(damaged.c_str(), nullptr), TRV_ERR_FAILED);
  EXPECT_EQ(ReadFileBytes(damaged), "WP");
}

TEST_F(UserDictionaryExports, LabelsAreKeptOrCutTo63Bytes) {
  const std::string first = dir.PathOf("first.dic");
  ASSERT_EQ(TRVInitEditableDictionary(first.c_str(), "mina ord"), TRV_OK);
  const std::string second = dir.PathOf("second.dic");
  ASSERT_EQ(TRVInitEditableDictionary(second.c_str(), nullptr), TRV_OK);
  EXPECT_EQ(ReadFileBytes(second), LibraryFileBytes(std::string(1, '\0'), "mina ord"));
  const std::string third = dir.PathOf("third.dic");
  ASSERT_EQ(TRVInitEditableDictionary(third.c_str(), std::string(70, 'L').c_str()), TRV_OK);
  EXPECT_EQ(ReadFileBytes(third), LibraryFileBytes(std::string(1, '\0'), std::string(63, 'L')));
}

TEST_F(UserDictionaryExports, SetUpOfAnOpenEditableFileMakesItTheOpenUserDictionary) {
  const std::string path = dir.Write("words.dic", LibraryFileBytes(PlainWordData({"bil"}), "words"));
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  ASSERT_EQ(TRVInitEditableDictionary(path.c_str(), "mina"), TRV_OK);
  EXPECT_EQ(TRVAddWord("ko"), TRV_OK);
  DictionaryInfo info;
  ASSERT_EQ(TRVGetDictionaryInfoByPath(path.c_str(), &info), TRV_OK);
  EXPECT_STREQ(info.label, "mina");
  // Setting up another file saves this one first.
  const std::string next = dir.PathOf("next.dic");
  ASSERT_EQ(TRVInitEditableDictionary(next.c_str(), nullptr), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(PlainWordData({"bil", "ko"}), "mina"));
  // Still open, now on the new file, which the next save registers.
  EXPECT_EQ(TRVOpenDictionary(next.c_str()), TRV_ERR_STATE);
  EXPECT_EQ(TRVAddWord("ny"), TRV_ERR_FAILED);
  ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
  EXPECT_EQ(OpenCount(), 2);
  EXPECT_EQ(TRVAddWord("ny"), TRV_OK);
  // The previous file is an ordinary dictionary now.
  EXPECT_EQ(TRVCloseDictionary(path.c_str()), TRV_OK);
}

TEST_F(UserDictionaryExports, CreateWritesAnEmptyDictionaryThatIsNotOpened) {
  DictionaryInfo info{};
  const std::string path = dir.PathOf("new.dic");
  std::strcpy(info.path, path.c_str());
  std::memset(info.label, 'L', sizeof info.label);  // 64 bytes, no NUL
  info.caseSensitive = 0xFFFFFFFFu;                 // not read
  ASSERT_EQ(TRVCreateDictionary(&info), TRV_OK);
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes, LibraryFileBytes(std::string(1, '\0'), std::string(64, 'L')));
  EXPECT_EQ(bytes[90], '\0');
  EXPECT_EQ(OpenCount(), 0);
  ExpectFolderHolds(1);

  // It loads as an editable plain dictionary without words.
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  EXPECT_EQ(TRVCreateDictionary(&info), TRV_ERR_ALREADY_OPEN);
  DictionaryInfo other{};
  std::strcpy(other.path, dir.PathOf("other.dic").c_str());
  std::memset(other.label, 'l', sizeof other.label);  // the same label but for A to Z case
  EXPECT_EQ(TRVCreateDictionary(&other), TRV_ERR_STATE);
  EXPECT_FALSE(std::filesystem::exists(other.path));
}

TEST_F(UserDictionaryExports, CreateReplacesAFileAndRefusesBadArguments) {
  const std::string path = dir.Write("old.dic", LibraryFileBytes(PlainWordData({"apa"}), "old"));
  DictionaryInfo info{};
  std::strcpy(info.path, path.c_str());
  std::strcpy(info.label, "ny");
  ASSERT_EQ(TRVCreateDictionary(&info), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(std::string(1, '\0'), "ny"));

  EXPECT_EQ(TRVCreateDictionary(nullptr), TRV_ERR_ARGUMENT);
  DictionaryInfo full;
  std::memset(&full, 'a', sizeof full);  // a path without its NUL
  EXPECT_EQ(TRVCreateDictionary(&full), TRV_ERR_CANNOT_CREATE);
  std::strcpy(info.path, dir.PathOf("no-such-folder/x.dic").c_str());
  EXPECT_EQ(TRVCreateDictionary(&info), TRV_ERR_CANNOT_CREATE);
}

}  // namespace
