/*
 * Writes small dictionary files with a chosen header and word data into a temporary directory,
 * loads them with LoadDictionary, and checks the result code and the record it fills. The path
 * travels in the record, so it must be set before the call. Failures are kept apart by code: a
 * file that cannot be opened, memory that cannot be had, and damaged contents. Later tests cut
 * compressed lists short, then look at what a successful load leaves in the record, with and
 * without a word list.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionary/dictionary_loader.h"
#include "platform/fault_injection.h"
#include "support/compressed_fixture.h"
#include "support/default_dictionary.h"
#include "support/fixture_files.h"

namespace stavkoll::dictionary {
namespace {

using stavkoll::testing::CompressedApaData;
using stavkoll::testing::DefaultDictionaryPath;
using stavkoll::testing::DictionaryFileBytes;
using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::FixtureHeader;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

// One row of the table below; what is printed when the row fails, since the parameter itself says
// little about which header field was changed.
struct HeaderCase {
  const char* what;
  FixtureHeader header;
  std::string data;
  ResultCode expected;
};

const std::string kWords = PlainWordData({"apa", "bil"});

// Applies one change to a default header, so a row's result can be put down to that field alone.
// It takes a plain function pointer, so the lambdas passed in cannot capture anything.
FixtureHeader With(void (*change)(FixtureHeader&)) {
  FixtureHeader h;
  change(h);
  return h;
}

class HeaderCheck : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderCheck, GivesItsResultCode) {
  const HeaderCase& c = GetParam();
  TempDir dir;
  DictionaryRecord rec;
  const std::string path = dir.Write("d.dic", DictionaryFileBytes(c.data, c.header));
  std::snprintf(rec.path, sizeof rec.path, "%s", path.c_str());
  // The null second argument loads without a refresh callback. After a refusal the record must not
  // be left holding a list.
  EXPECT_EQ(LoadDictionary(rec, nullptr), c.expected) << c.what;
  if (c.expected != TRV_OK) {
    EXPECT_EQ(rec.wordList, nullptr);
  }
}

// Offsets must lie within the file, but a plain list's length may exceed it and is cut to what is
// there: offset 4000 fails while length 100000 loads. The alphabet length 0xFFFFFFF0 guards
// against 32-bit wraparound: added to an offset of 126, say, it gives 110, which a check of the
// sum alone would accept.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderCheck,
    ::testing::Values(
        HeaderCase{"well formed", {}, kWords, TRV_OK},
        HeaderCase{"WPX magic", With([](FixtureHeader& h) { h.magic = "WPX"; }), kWords, TRV_ERR_FAILED},
        HeaderCase{"WP with any byte 3", With([](FixtureHeader& h) { h.byte3 = 0x7E; }), kWords, TRV_OK},
        HeaderCase{"unknown magic", With([](FixtureHeader& h) { h.magic = "XP"; }), kWords, TRV_ERR_FAILED},
        HeaderCase{"header length 127", With([](FixtureHeader& h) { h.headerLength = 127; }), kWords,
                   TRV_ERR_FAILED},
        HeaderCase{"word data length 0", With([](FixtureHeader& h) { h.wordDataLength = 0; }), kWords,
                   TRV_ERR_FAILED},
        HeaderCase{"word data inside the header", With([](FixtureHeader& h) { h.wordDataOffset = 125; }),
                   kWords, TRV_ERR_FAILED},
        HeaderCase{"word data behind the end", With([](FixtureHeader& h) { h.wordDataOffset = 4000; }),
                   kWords, TRV_ERR_FAILED},
        HeaderCase{"alphabet behind the end", With([](FixtureHeader& h) { h.alphabetOffset = 4000; }),
                   kWords, TRV_ERR_FAILED},
        HeaderCase{"alphabet longer than the file",
                   With([](FixtureHeader& h) { h.alphabetLength = 0xFFFFFFF0u; }), kWords, TRV_ERR_FAILED},
        HeaderCase{"no alphabet", With([](FixtureHeader& h) { h.alphabet = ""; }), kWords, TRV_OK},
        HeaderCase{"word data length beyond the file",
                   With([](FixtureHeader& h) { h.wordDataLength = 100000; }), kWords, TRV_OK},
        HeaderCase{"big endian", With([](FixtureHeader& h) { h.magic = "WB"; }), kWords, TRV_OK}));

TEST(LoadDictionary, MissingFileGivesCannotOpen) {
  TempDir dir;
  DictionaryRecord rec;
  std::snprintf(rec.path, sizeof rec.path, "%s", dir.PathOf("none.dic").c_str());
  EXPECT_EQ(LoadDictionary(rec, nullptr), TRV_ERR_CANNOT_OPEN);
}

TEST(LoadDictionary, TruncatedHeaderIsDamaged) {
  TempDir dir;
  // An empty file, a cut inside the magic, and a header that is nearly whole.
  for (std::size_t n : {0u, 1u, 125u}) {
    DictionaryRecord rec;
    const std::string bytes = DictionaryFileBytes(kWords).substr(0, n);
    std::snprintf(rec.path, sizeof rec.path, "%s", dir.Write("t.dic", bytes).c_str());
    EXPECT_EQ(LoadDictionary(rec, nullptr), TRV_ERR_FAILED) << n;
  }
}

// Loads bytes through a fresh record, so nothing carries over between calls, and checks for
// callers that a refused file leaves no word list.
ResultCode LoadBytes(const TempDir& dir, const std::string& bytes) {
  DictionaryRecord rec;
  std::snprintf(rec.path, sizeof rec.path, "%s", dir.Write("d.dic", bytes).c_str());
  const ResultCode r = LoadDictionary(rec, nullptr);
  if (r != TRV_OK) {
    EXPECT_EQ(rec.wordList, nullptr);
  }
  return r;
}

// A compressed word list cut short refuses its data: the file is damaged (2),
// and only memory that cannot be had is reported as such (1).
TEST(LoadDictionary, ATruncatedCompressedListIsDamagedNotOutOfMemory) {
  TempDir dir;
  FixtureHeader h;
  h.compressed = 1;
  const std::string data = CompressedApaData();
  // The whole list must load first, or the refusals in the loop would prove nothing about the
  // cuts.
  ASSERT_EQ(LoadBytes(dir, DictionaryFileBytes(data, h)), TRV_OK);
  for (std::size_t n = 1; n < data.size(); ++n) {
    EXPECT_EQ(LoadBytes(dir, DictionaryFileBytes(data.substr(0, n), h)), TRV_ERR_FAILED) << n;
  }
  // The data is complete here, so the failed allocation is the only possible cause. The check
  // after it is an EXPECT, which lets the test go on to ClearFaults even when it fails; a fault
  // left armed could hit a later test.
  platform::FailNthOperation(platform::FaultKind::Allocation, 1);
  EXPECT_EQ(LoadBytes(dir, DictionaryFileBytes(data, h)), TRV_ERR_NO_MEMORY);
  platform::ClearFaults();

  // The report that found it: a copy of the default dictionary cut in half.
  const std::string full = DefaultDictionaryPath();
  // Kept last because the skip leaves the test at once; the checks above have run by then.
  if (full.empty()) GTEST_SKIP() << "the default dictionary is not built";
  const std::string bytes = ReadFileBytes(full);
  EXPECT_EQ(LoadBytes(dir, bytes.substr(0, bytes.size() / 2)), TRV_ERR_FAILED);
}

// Cut exactly between two blocks, a compressed list would still decode, and
// the missing block's words would be unknown; the header's length of the word
// data shows the loss. A plain list is cut to the file as before (above).
TEST(LoadDictionary, ACompressedListCutBetweenBlocksIsDamaged) {
  TempDir dir;
  FixtureHeader h;
  h.compressed = 1;
  const std::string apa = CompressedApaData();
  std::string bil = apa;
  // Three bytes replace three, so both blocks have the same size and the lengths stored in the
  // copy stay true. The words also stay in order across the blocks, apa before bil.
  bil.replace(6, 3, "bil");
  const std::string file = DictionaryFileBytes(apa + bil, h);
  ASSERT_EQ(LoadBytes(dir, file), TRV_OK);
  // The cut is made after the header was written, so the header still states the length of both
  // blocks while only the first remains.
  EXPECT_EQ(LoadBytes(dir, file.substr(0, file.size() - bil.size())), TRV_ERR_FAILED);
  // The same single block with a matching length loads, which shows that the length, not the
  // block, caused the refusal above.
  h.wordDataLength = static_cast<std::uint32_t>(apa.size());
  EXPECT_EQ(LoadBytes(dir, DictionaryFileBytes(apa, h)), TRV_OK);
}

TEST(LoadDictionary, FileEndingAtWordDataHasNoWordList) {
  TempDir dir;
  DictionaryRecord rec;
  FixtureHeader h;
  h.caseSensitive = 1;
  h.label = "tom";
  // Must not be 0, which is refused as a bad header; 5 promises data that the file does not hold.
  h.wordDataLength = 5;
  const std::string path = dir.Write("e.dic", DictionaryFileBytes("", h));
  std::snprintf(rec.path, sizeof rec.path, "%s", path.c_str());
  int refreshed = 0;
  static int* counter;
  // Assigned apart from the declaration because a static's initialiser runs only once: if the test
  // is repeated in one process, the pointer would keep the address of the earlier run's local. The
  // lambda can use a static without capturing it.
  counter = &refreshed;
  ASSERT_EQ(LoadDictionary(rec, [] {
              ++*counter;
              return true;
            }),
            TRV_OK);
  EXPECT_EQ(rec.wordList, nullptr);
  // The header says 1, but without a word list the flag stays 0, though the label is still taken
  // over.
  EXPECT_EQ(rec.caseSensitive, 0u);
  EXPECT_EQ(rec.editable, 0u);
  EXPECT_STREQ(rec.label, "tom");
  EXPECT_EQ(refreshed, 1);
}

TEST(LoadDictionary, FillsTheRecordFromTheHeader) {
  TempDir dir;
  for (const char* magic : {"WP", "WB"}) {
    DictionaryRecord rec;
    FixtureHeader h;
    h.magic = magic;
    h.caseSensitive = 1;
    h.label = std::string(64, 'L');  // a full label has no NUL in the field
    std::snprintf(rec.path, sizeof rec.path, "%s", dir.Write("f.dic", DictionaryFileBytes(kWords, h)).c_str());
    ASSERT_EQ(LoadDictionary(rec, nullptr), TRV_OK) << magic;
    // Compares exactly 64 bytes and so does not depend on a NUL behind a full label.
    EXPECT_EQ(std::string(rec.label, 64), std::string(64, 'L'));
    EXPECT_EQ(rec.caseSensitive, 1u);
    const bool big = std::string(magic) == "WB";
    EXPECT_EQ(rec.macRoman, big ? 1u : 0u);
    // A plain Mac Roman file is editable as well: its words are converted
    // when they move into a "WP" file.
    EXPECT_EQ(rec.editable, 1u);
    ASSERT_NE(rec.wordList, nullptr);
    EXPECT_TRUE(rec.wordList->Contains("bil"));
    // The distinct letters of "apa" and "bil" in byte order: a, b, i, l, p.
    EXPECT_STREQ(rec.wordList->Alphabet(), "abilp");
  }
}

}  // namespace
}  // namespace stavkoll::dictionary
