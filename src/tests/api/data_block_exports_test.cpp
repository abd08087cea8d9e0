/*
 * Exercises the exports that hand out a dictionary's word data as a memory block and take such
 * data back, addressed by path or as the editable dictionary. A test writes a dictionary file into
 * a temporary directory, opens it, moves data through the C interface and compares the block, the
 * file's bytes or word lookups with what is expected. The open dictionaries are state of the
 * library and outlast a single test, so everything is closed before and after each one. Handed-out
 * memory goes back through the library when its Block leaves scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A handed-out block with its size, given back when it goes.
struct Block {
  // Null data means nothing was handed out; giving null back would answer TRV_ERR_FAILED and fail
  // the tests of refused calls.
  ~Block() {
    if (data != nullptr) {
      EXPECT_EQ(TRVDeleteDictionaryData(data), TRV_OK);
    }
  }
  // The bytes the host may read: size and the NUL behind them.
  std::string Bytes() const { return std::string(data, size + 1); }

  char* data = nullptr;
  // A size that no block here has, so a refused call can be seen to have left it alone.
  uint32_t size = 12345;
};

class DataBlockExports : public ::testing::Test {
 protected:
  void SetUp() override { CloseEverything(); }
  void TearDown() override { CloseEverything(); }

  // The first close may fail, the second may not. The fatal failure only leaves this function, but
  // Google Test skips the body of a test whose SetUp recorded one.
  static void CloseEverything() {
    if (TRVCloseDictionary(nullptr) != TRV_OK) {
      ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK);
    }
  }

  // The name doubles as the label in the file, so later comparisons pass it to LibraryFileBytes.
  // EXPECT is needed here because ASSERT works only in functions that return void.
  std::string OpenPlain(const std::string& name, const std::vector<std::string>& words) {
    const std::string path = dir.Write(name, LibraryFileBytes(PlainWordData(words), name));
    EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
    return path;
  }

  std::string OpenUser(const std::vector<std::string>& words) {
    const std::string path =
        dir.Write("user.dic", LibraryFileBytes(PlainWordData(words), "egen ordlista"));
    // This only names the file as the editable dictionary; the exports for editable data answer
    // TRV_ERR_STATE until the open has succeeded.
    EXPECT_EQ(TRVInitEditableDictionary(path.c_str(), "egen ordlista"), TRV_OK);
    EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
    return path;
  }

  // Goes with the fixture object, after TearDown has closed the dictionaries whose files lie in
  // it.
  TempDir dir;
};

TEST_F(DataBlockExports, PlainDataComesOutWithTheNulInFront) {
  const std::string path = OpenPlain("plain.dic", {"apa", "bil"});
  Block block;
  ASSERT_EQ(TRVGetDictionaryDataByPath(path.c_str(), &block.data, &block.size), TRV_OK);
  // The leading NUL, apa, a NUL and bil make 1 + 3 + 1 + 3 = 8; the closing NUL is readable but
  // not counted.
  EXPECT_EQ(block.size, 8u);
  EXPECT_EQ(block.Bytes(), std::string("\0apa\0bil\0", 9));
}

TEST_F(DataBlockExports, CompressedDataIsOneNul) {
  FixtureHeader h;
  h.compressed = 1;
  const std::string path = dir.Write("packed.dic", DictionaryFileBytes(CompressedApaData(), h));
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  Block block;
  ASSERT_EQ(TRVGetDictionaryDataByPath(path.c_str(), &block.data, &block.size), TRV_OK);
  // Still a success with a block to give back, although its size is 0.
  EXPECT_EQ(block.size, 0u);
  EXPECT_EQ(block.Bytes(), std::string(1, '\0'));

  // Not editable: refused, and the file stays as it was.
  const std::string before = ReadFileBytes(path);
  EXPECT_EQ(TRVSetDictionaryDataByPath(path.c_str(), "apa", 4), TRV_ERR_ARGUMENT);
  EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(DataBlockExports, GetChecksItsArguments) {
  const std::string path = OpenPlain("plain.dic", {"apa"});
  Block block;
  EXPECT_EQ(TRVGetDictionaryDataByPath(path.c_str(), nullptr, &block.size), TRV_ERR_ARGUMENT);
  EXPECT_EQ(block.size, 12345u);  // nothing written
  EXPECT_EQ(TRVGetDictionaryDataByPath(path.c_str(), &block.data, nullptr), TRV_ERR_ARGUMENT);
  EXPECT_EQ(block.data, nullptr);
  // Get answers TRV_ERR_STATE for a path that is not open, where Set by path answers
  // TRV_ERR_NOT_REGISTERED.
  EXPECT_EQ(TRVGetDictionaryDataByPath(dir.PathOf("none.dic").c_str(), &block.data, &block.size),
            TRV_ERR_STATE);
  EXPECT_EQ(block.data, nullptr);
  EXPECT_EQ(TRVGetDictionaryDataByPath(nullptr, &block.data, &block.size), TRV_ERR_STATE);
  // No user dictionary is open either, so these answers show that the pointers are checked before
  // the state.
  EXPECT_EQ(TRVGetEditableDictionaryData(nullptr, &block.size), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVGetEditableDictionaryData(&block.data, nullptr), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVDeleteDictionaryData(nullptr), TRV_ERR_FAILED);
}

TEST_F(DataBlockExports, SetByPathWritesTheBytesAsTheFilesWordData) {
  const std::string path = OpenPlain("plain.dic", {"apa", "bil"});
  const std::string data("ko\0\xF6ga\0", 7);
  ASSERT_EQ(TRVSetDictionaryDataByPath(path.c_str(), data.data(), 7), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(data, "plain.dic"));
  // Nothing is reopened in between: the open dictionary already answers from the new data.
  EXPECT_EQ(Found("\xF6ga"), 1u);
  EXPECT_EQ(Found("apa"), 0u);

  EXPECT_EQ(TRVSetDictionaryDataByPath(dir.PathOf("none.dic").c_str(), "a", 2),
            TRV_ERR_NOT_REGISTERED);
  // Null is refused even with size 0, while an empty string with size 0 is accepted.
  EXPECT_EQ(TRVSetDictionaryDataByPath(path.c_str(), nullptr, 0), TRV_ERR_ARGUMENT);
}

// Data without a closing NUL would lose its last byte when next handed out,
// and no data at all would make a file that never loads again.
TEST_F(DataBlockExports, SetByPathEndsTheDataWithANul) {
  const std::string path = OpenPlain("plain.dic", {"apa"});
  // The 7 bytes end at the l of bil; the closing NUL in the expected file is added by the call.
  ASSERT_EQ(TRVSetDictionaryDataByPath(path.c_str(), "apa\0bil", 7), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(PlainWordData({"apa", "bil"}), "plain.dic"));
  EXPECT_EQ(Found("bil"), 1u);

  ASSERT_EQ(TRVSetDictionaryDataByPath(path.c_str(), "", 0), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(std::string(1, '\0'), "plain.dic"));
  ASSERT_EQ(TRVCloseDictionary(path.c_str()), TRV_OK);
  EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
}

TEST_F(DataBlockExports, EditableDataHoldsAWordAddedJustBefore) {
  const std::string path = OpenUser({"bil"});
  ASSERT_EQ(TRVAddWord("apa"), TRV_OK);
  Block block;
  ASSERT_EQ(TRVGetEditableDictionaryData(&block.data, &block.size), TRV_OK);
  EXPECT_EQ(block.size, 8u);
  EXPECT_EQ(block.Bytes(), std::string("\0apa\0bil\0", 9));
  // Saved on the way: the word is in the file and no longer in memory.
  EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(PlainWordData({"apa", "bil"}), "egen ordlista"));
  EXPECT_EQ(TRVRemoveWord("apa"), TRV_ERR_FAILED);
}

TEST_F(DataBlockExports, EditableDataIsSortedWithRepeatsKept) {
  const std::string path = OpenUser({"ko"});
  // The leading NUL and the doubled one enclose empty entries, which are dropped; bil stands twice
  // and stays twice.
  const std::string data("\0bil\0apa\0\0bil\0", 14);
  ASSERT_EQ(TRVSetEditableDictionaryData(data.data(), 14), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path),
            LibraryFileBytes(PlainWordData({"apa", "bil", "bil"}), "egen ordlista"));
  EXPECT_EQ(Found("ko"), 0u);
  EXPECT_EQ(Found("bil"), 1u);
}

TEST_F(DataBlockExports, AHandedOutBlockGoesBackUnchanged) {
  // The words are already in sorted order; since Set sorts, others would come back rearranged.
  const std::string path = OpenUser({"apa", "bil", "\xF6ga"});
  const std::string before = ReadFileBytes(path);
  Block block;
  ASSERT_EQ(TRVGetEditableDictionaryData(&block.data, &block.size), TRV_OK);
  ASSERT_EQ(TRVSetEditableDictionaryData(block.data, block.size), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), before);
}

// A "WB" file's words are Mac Roman on disk (å is 0x8C) and Windows-1252 for
// the host (å is 0xE5): handed out converted, they go back through Set as
// the same words, now in a "WP" file.
TEST_F(DataBlockExports, MacRomanDataComesOutInWindows1252AndGoesBackLossless) {
  FixtureHeader mac;
  mac.magic = "WB";
  mac.label = "mac";
  const std::string path =
      dir.Write("mac.dic", DictionaryFileBytes(PlainWordData({"b\x8Ct", "h\x9Arn"}), mac));
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  Block block;
  ASSERT_EQ(TRVGetDictionaryDataByPath(path.c_str(), &block.data, &block.size), TRV_OK);
  EXPECT_EQ(block.Bytes(), std::string("\0b\xE5t\0h\xF6rn\0", 10));

  // The size leaves out the closing NUL, 9 of 10 bytes, and Set puts it back. The label mac
  // survives the rewrite.
  ASSERT_EQ(TRVSetDictionaryDataByPath(path.c_str(), block.data, block.size), TRV_OK);
  EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(block.Bytes(), "mac"));
  EXPECT_EQ(Found("b\xE5t"), 1u);
  EXPECT_EQ(Found("h\xF6rn"), 1u);
}

TEST_F(DataBlockExports, MacRomanDataWithoutAWindowsCharacterIsNotHandedOut) {
  FixtureHeader mac;
  mac.magic = "WB";
  // Mac Roman 0xB9 is π, which Windows-1252 lacks.
  const std::string path = dir.Write("mac.dic", DictionaryFileBytes(PlainWordData({"\xB9"}), mac));
  // Opening succeeds; only handing out fails, and it fails as a whole.
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  Block block;
  EXPECT_EQ(TRVGetDictionaryDataByPath(path.c_str(), &block.data, &block.size), TRV_ERR_FAILED);
  EXPECT_EQ(block.data, nullptr);
}

TEST_F(DataBlockExports, EditableExportsNeedTheOpenUserDictionary) {
  const std::string path = dir.PathOf("user.dic");
  ASSERT_EQ(TRVInitEditableDictionary(path.c_str(), nullptr), TRV_OK);
  Block block;
  EXPECT_EQ(TRVGetEditableDictionaryData(&block.data, &block.size), TRV_ERR_STATE);
  EXPECT_EQ(TRVSetEditableDictionaryData("apa", 4), TRV_ERR_STATE);
  EXPECT_EQ(TRVSetEditableDictionaryData(nullptr, 0), TRV_ERR_ARGUMENT);
  // A file that does not load leaves it closed, and is left alone.
  dir.Write("user.dic", "damaged");
  EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_ERR_FAILED);
  EXPECT_EQ(TRVGetEditableDictionaryData(&block.data, &block.size), TRV_ERR_STATE);
  EXPECT_EQ(block.data, nullptr);
  EXPECT_EQ(TRVSetEditableDictionaryData("apa", 4), TRV_ERR_STATE);
  EXPECT_EQ(ReadFileBytes(path), "damaged");
}

}  // namespace
