#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dictionary/match_endings.h"
#include "dictionary/plain_word_list.h"
#include "platform/memory_block.h"

namespace stavkoll::dictionary {
namespace {

// A list loaded the way the loader does it: a block 16 bytes larger than the
// data, the data's length as it counts.
std::unique_ptr<PlainWordList> Loaded(const std::string& data) {
  auto list = std::make_unique<PlainWordList>();
  platform::MemoryBlock block(platform::GlobalAlloc(static_cast<std::uint32_t>(data.size() + 16)));
  std::memcpy(platform::BlockLock(block.Get()).Bytes(), data.data(), data.size());
  EXPECT_EQ(list->Load(std::move(block), static_cast<std::uint32_t>(data.size()), false),
            LoadResult::Built);
  return list;
}

// The bytes of a literal, its inner NULs included and its final NUL not.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

const std::string kApaBilOrd = Bytes("apa\0bil\0ord\0");

TEST(PlainWordList, FindsEveryEntryAndNothingElse) {
  auto list = Loaded(kApaBilOrd);
  for (const char* w : {"apa", "bil", "ord"}) EXPECT_TRUE(list->Contains(w)) << w;
  for (const char* w : {"ap", "bila", "", "a", "orda", "zzz", "0"}) EXPECT_FALSE(list->Contains(w)) << w;
}

TEST(PlainWordList, EmptyDataHoldsOnlyTheEmptyWord) {
  // A new dictionary's data is one NUL; the bisection meets the empty entry
  // in front and so holds the empty word.
  auto list = Loaded(std::string(1, '\0'));
  EXPECT_TRUE(list->Contains(""));
  EXPECT_FALSE(list->Contains("a"));
}

TEST(PlainWordList, FindsWordsWithEndingLists) {
  // An ending is added to the whole stem: flicka+n is flickan, flicka+or is
  // flickaor, never flickor.
  auto list = Loaded(Bytes("apa\0bil\x01" "ar\x01" "en\0flicka\x01n\x01or\0gris\0"));
  for (const char* w : {"bil", "bilar", "bilen", "flicka", "flickan", "flickaor", "apa", "gris"}) {
    EXPECT_TRUE(list->Contains(w)) << w;
  }
  for (const char* w : {"bila", "bilarna", "flick", "flickor", "flickorna", "flickn"}) {
    EXPECT_FALSE(list->Contains(w)) << w;
  }
}

TEST(PlainWordList, ComparesBytesAsUnsigned) {
  // Z (0x5A) sorts before a, and ö (0xF6) after z.
  auto list = Loaded(Bytes("Zebra\0apa\0zon\0\xF6l\0"));
  for (const char* w : {"Zebra", "apa", "zon", "\xF6l"}) EXPECT_TRUE(list->Contains(w)) << w;
  EXPECT_FALSE(list->Contains("\xF6"));
}

TEST(PlainWordList, LengthBoundsTheSearch) {
  // Bytes behind the length that counts are not part of the list.
  auto shorter = std::make_unique<PlainWordList>();
  platform::MemoryBlock block(platform::GlobalAlloc(12 + 16));
  std::memcpy(platform::BlockLock(block.Get()).Bytes(), kApaBilOrd.data(), 12);
  ASSERT_EQ(shorter->Load(std::move(block), 8, false), LoadResult::Built);
  EXPECT_TRUE(shorter->Contains("bil"));
  EXPECT_FALSE(shorter->Contains("ord"));
}

TEST(PlainWordList, SetDataHoldsExactlyTheBytesGiven) {
  auto list = Loaded(kApaBilOrd);
  // Loaded data is shifted behind a NUL in front.
  EXPECT_EQ(list->DataLength(), 12u);
  EXPECT_EQ(std::string(static_cast<const char*>(list->DataBlock()), 4), std::string("\0apa", 4));

  const std::string data("apa\0bil\0", 8);
  ASSERT_TRUE(list->SetData(data.data(), 8));
  EXPECT_EQ(list->DataLength(), 8u);
  EXPECT_EQ(std::string(static_cast<const char*>(list->DataBlock()), 8), data);
  EXPECT_TRUE(list->Contains("bil"));
  EXPECT_FALSE(list->Contains("ord"));
}

TEST(PlainWordList, HostDataWithoutFinalNulIsSearchedSafely) {
  auto list = std::make_unique<PlainWordList>();
  ASSERT_TRUE(list->SetData("apa\0bil", 7));
  EXPECT_TRUE(list->Contains("bil"));
  EXPECT_FALSE(list->Contains("bilen"));
}

TEST(FindPlainWord, NoBlockHoldsNothing) { EXPECT_FALSE(FindPlainWord("", nullptr, 0)); }

TEST(MatchEndings, MatchesTheStemAloneAndEachEnding) {
  const auto* entry = reinterpret_cast<const unsigned char*>("\x01" "ar\x01" "en");
  auto match = [&](const char* rest) {
    return MatchEndings(entry, reinterpret_cast<const unsigned char*>(rest));
  };
  EXPECT_EQ(match(""), 0);
  EXPECT_EQ(match("ar"), 0);
  EXPECT_EQ(match("en"), 0);
  EXPECT_LT(match("a"), 0);
  EXPECT_LT(match("arna"), 0);
  EXPECT_LT(match("x"), 0);
  const auto* bare = reinterpret_cast<const unsigned char*>("");
  EXPECT_EQ(MatchEndings(bare, bare), 0);
  EXPECT_EQ(MatchEndings(bare, reinterpret_cast<const unsigned char*>("s")), -'s');
}

}  // namespace
}  // namespace stavkoll::dictionary
