/*
 * Checks the exported calls that open, close and describe dictionaries, using small files written
 * to a temporary folder. The tests compare result codes and then read the registry back as
 * DictionaryInfo records, by index, path or label. That registry belongs to the library and
 * outlives a single test, so the fixture empties it before and after. Indices follow the order of
 * opening, starting at 0, and several tests rely on that.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stavkoll.h"
#include "support/fixture_files.h"

namespace {

using stavkoll::testing::DictionaryFileBytes;
using stavkoll::testing::FixtureHeader;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

class DictionaryExports : public ::testing::Test {
 protected:
  // A null path closes everything that is open. A failed assertion here makes GoogleTest skip the
  // test body, so no test runs on leftovers.
  void SetUp() override { ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK); }
  void TearDown() override { TRVCloseDictionary(nullptr); }

  // Only writes the file and returns its path; opening is left to the caller. Calling it again
  // with the same name replaces the contents.
  std::string Make(const std::string& name, const std::string& label = "test") {
    FixtureHeader h;
    h.label = label;
    return dir.Write(name, DictionaryFileBytes(PlainWordData({"apa", "bil"}), h));
  }

  // Probes indices from 0 until one is refused, which works because open dictionaries have no gaps
  // between them: with two open, 0 and 1 succeed and 2 ends the loop.
  static int Count() {
    DictionaryInfo info;
    int n = 0;
    while (TRVGetDictionaryInfo(n, &info) == TRV_OK) ++n;
    return n;
  }

  TempDir dir;
};

TEST_F(DictionaryExports, NullArgumentsGetTheirCodes) {
  DictionaryInfo info;
  // Opening a null path has a code of its own, unlike the info calls below.
  EXPECT_EQ(TRVOpenDictionary(nullptr), TRV_ERR_NOT_REGISTERED);
  const std::string path = Make("a.dic");
  // With index 0 and this path registered, only the null pointers can cause the errors that
  // follow.
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  EXPECT_EQ(TRVGetDictionaryInfo(0, nullptr), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVGetDictionaryInfoByPath(nullptr, &info), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVGetDictionaryInfoByLabel(nullptr, &info), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVGetDictionaryInfoByPath(path.c_str(), nullptr), TRV_ERR_ARGUMENT);
}

TEST_F(DictionaryExports, InfoOutsideTheRegistryLeavesTheRecordUntouched) {
  ASSERT_EQ(TRVOpenDictionary(Make("a.dic").c_str()), TRV_OK);
  DictionaryInfo info;
  // A known fill makes any write to the record visible. Index 1 below is the first one past the
  // single open dictionary.
  std::memset(&info, 0x5A, sizeof info);
  for (int32_t index : {-1, 1, 1000}) {
    EXPECT_EQ(TRVGetDictionaryInfo(index, &info), TRV_ERR_ARGUMENT) << index;
    EXPECT_EQ(info.path[0], 0x5A);
    EXPECT_EQ(info.caseSensitive, 0x5A5A5A5Au);
  }
}

TEST_F(DictionaryExports, InfoCopiesPathLabelAndFlags) {
  FixtureHeader h;
  // Fills the label field completely, leaving no room for a NUL, so the check below compares
  // exactly 64 bytes instead of using STREQ.
  h.label = std::string(64, 'x');
  // 7 rather than 1 shows that the value is passed on as stored, not reduced to a yes or no.
  h.caseSensitive = 7;
  const std::string path = dir.Write("full.dic", DictionaryFileBytes(PlainWordData({"ord"}), h));
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  DictionaryInfo info;
  std::memset(&info, 0x5A, sizeof info);
  ASSERT_EQ(TRVGetDictionaryInfoByPath(path.c_str(), &info), TRV_OK);
  EXPECT_STREQ(info.path, path.c_str());
  // Starts at the terminating NUL: the rest of the field must be zeroed, with none of the 0x5A
  // fill left.
  for (std::size_t i = path.size(); i < sizeof info.path; ++i) ASSERT_EQ(info.path[i], 0) << i;
  EXPECT_EQ(std::string(info.label, 64), std::string(64, 'x'));
  EXPECT_EQ(info.caseSensitive, 7u);
  EXPECT_EQ(info.compressed, 0u);
  EXPECT_EQ(info.withEndings, 0u);
}

TEST_F(DictionaryExports, OpeningTwiceAndClosingWhatIsNotOpen) {
  const std::string path = Make("a.dic");
  EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_ERR_ALREADY_OPEN);
  EXPECT_EQ(TRVCloseDictionary(dir.PathOf("b.dic").c_str()), TRV_ERR_NOT_REGISTERED);
  EXPECT_EQ(TRVCloseDictionary(path.c_str()), TRV_OK);
  EXPECT_EQ(TRVCloseDictionary(path.c_str()), TRV_ERR_NOT_REGISTERED);
  EXPECT_EQ(TRVCloseDictionary(nullptr), TRV_OK);  // on an empty registry too
}

TEST_F(DictionaryExports, PathsCompareByteForByte) {
  // Two spellings of a path are two dictionaries, even of the same file.
  const std::string path = Make("a.dic");
  const std::string other = dir.PathOf(".") + "/a.dic";
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  ASSERT_EQ(TRVOpenDictionary(other.c_str()), TRV_OK);
  DictionaryInfo info;
  ASSERT_EQ(TRVGetDictionaryInfo(1, &info), TRV_OK);
  EXPECT_STREQ(info.path, other.c_str());
}

TEST_F(DictionaryExports, ClosingKeepsTheOrderOfTheOthers) {
  const std::string x = Make("x.dic"), y = Make("y.dic"), z = Make("z.dic");
  for (const auto& p : {x, y, z}) ASSERT_EQ(TRVOpenDictionary(p.c_str()), TRV_OK);
  ASSERT_EQ(TRVCloseDictionary(y.c_str()), TRV_OK);
  DictionaryInfo info;
  ASSERT_EQ(TRVGetDictionaryInfo(0, &info), TRV_OK);
  EXPECT_STREQ(info.path, x.c_str());
  // z was opened third, at index 2, and moves down to 1 once y is gone.
  ASSERT_EQ(TRVGetDictionaryInfo(1, &info), TRV_OK);
  EXPECT_STREQ(info.path, z.c_str());
  EXPECT_EQ(Count(), 2);
}

TEST_F(DictionaryExports, At255TheNextOpenIsRefusedWithoutTouchingTheFile) {
  for (int i = 0; i < 255; ++i) {
    ASSERT_EQ(TRVOpenDictionary(Make("d" + std::to_string(i) + ".dic").c_str()), TRV_OK) << i;
  }
  // With room left, a missing file gives TRV_ERR_CANNOT_OPEN, so this code shows that the limit is
  // checked first.
  EXPECT_EQ(TRVOpenDictionary(dir.PathOf("missing.dic").c_str()), TRV_ERR_TOO_MANY);
  EXPECT_EQ(TRVOpenDictionary(Make("one-more.dic").c_str()), TRV_ERR_TOO_MANY);
  EXPECT_EQ(Count(), 255);
}

TEST_F(DictionaryExports, FailedOpenLeavesNoRecordAndCanBeRetried) {
  const std::string path = dir.Write("bad.dic", "WPX");
  EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_ERR_FAILED);
  EXPECT_EQ(TRVOpenDictionary(dir.PathOf("missing.dic").c_str()), TRV_ERR_CANNOT_OPEN);
  EXPECT_EQ(Count(), 0);
  // Puts a valid file at the path that just failed.
  Make("bad.dic");
  EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
}

TEST_F(DictionaryExports, LongPathIsRefusedNotCut) {
  // Cut to 255 bytes, the long path would name this existing file.
  const std::size_t base = dir.PathOf("").size();
  // Keeps the unsigned subtraction below from wrapping and leaves at least 56 characters for the
  // name.
  ASSERT_LT(base, 200u);
  const std::string exact = Make(std::string(255 - base, 'n'));
  ASSERT_EQ(exact.size(), 255u);
  const std::string longPath = exact + "-and-more";
  EXPECT_EQ(TRVOpenDictionary(longPath.c_str()), TRV_ERR_CANNOT_OPEN);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(TRVOpenDictionary(exact.c_str()), TRV_OK);
}

TEST_F(DictionaryExports, LabelsIgnoreTheCaseOfAToZOnly) {
  ASSERT_EQ(TRVOpenDictionary(Make("a.dic", "egen ordlista").c_str()), TRV_OK);
  ASSERT_EQ(TRVOpenDictionary(Make("b.dic", "v\xE4xt\xF6rter").c_str()), TRV_OK);
  DictionaryInfo info;
  EXPECT_EQ(TRVGetDictionaryInfoByLabel("EGEN ORDLISTA", &info), TRV_OK);
  EXPECT_EQ(TRVGetDictionaryInfoByLabel("Egen Ordlista", &info), TRV_OK);
  // The bytes for Ä and Ö do not match ä and ö; the next lookup keeps those two in lower case and
  // succeeds.
  EXPECT_EQ(TRVGetDictionaryInfoByLabel("V\xC4XT\xD6RTER", &info), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVGetDictionaryInfoByLabel("V\xE4XT\xF6RTER", &info), TRV_OK);
  // The whole label has to match, not just its beginning.
  EXPECT_EQ(TRVGetDictionaryInfoByLabel("egen", &info), TRV_ERR_ARGUMENT);
}

TEST_F(DictionaryExports, FileWithoutWordDataIsRegisteredEmpty) {
  FixtureHeader h;
  h.caseSensitive = 1;
  h.withEndings = 1;
  // The header gives a length of 3 although no word data is passed. The open still succeeds, and
  // the flags set above read back as 0.
  h.wordDataLength = 3;
  const std::string path = dir.Write("e.dic", DictionaryFileBytes("", h));
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  DictionaryInfo info;
  ASSERT_EQ(TRVGetDictionaryInfo(0, &info), TRV_OK);
  EXPECT_EQ(info.caseSensitive, 0u);
  EXPECT_EQ(info.compressed, 0u);
  EXPECT_EQ(info.withEndings, 0u);
  // Starts at a value the lookup must overwrite, so the 0 below has to come from the call.
  uint32_t found = 9;
  EXPECT_EQ(TRVFindWord("", &found), TRV_OK);
  EXPECT_EQ(found, 0u);
}

}  // namespace
