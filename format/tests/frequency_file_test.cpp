/*
 * Checks the word frequency file by round trips: entries are encoded, the bytes decoded, and the
 * resulting table asked for words that are in it and words that are not. Expected values are
 * stored levels, 149 + 21 * level, rather than the centibels given. The larger test compares the
 * table with a std::map built beside it under the same rule for equal keys.
 */
#include "frequency_file.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace stavkoll::format {
namespace {

// Uses EXPECT because ASSERT returns without a value, which a function with a result cannot do. A
// failed encoding passes an empty string on to Decode, so both errors are reported before value()
// throws.
FrequencyTable Decoded(const std::vector<FrequencyEntry>& entries) {
  std::string error;
  const std::optional<std::string> bytes = EncodeFrequencyFile(entries, error);
  EXPECT_TRUE(bytes.has_value()) << error;
  std::optional<FrequencyTable> table = FrequencyTable::Decode(bytes.value_or(""), error);
  EXPECT_TRUE(table.has_value()) << error;
  return std::move(table).value();
}

TEST(FrequencyFile, KeepsEachWordsLevel) {
  // The level is the distance from 149 divided by 21, rounded: 244 gives 95 / 21 = 4.5, so level 5
  // and 149 + 105 = 254; 390 gives 11.5, just below the half, so level 11 and 380.
  const FrequencyTable table = Decoded({{"\xE4r", 149},
                                        {"och", 152},
                                        {"kommer", 244},
                                        {"bil", 390},
                                        {"bilarnas", 612},
                                        {"h\xE4stsko", 800}});
  EXPECT_EQ(table.Centibels("\xE4r"), 149);
  EXPECT_EQ(table.Centibels("och"), 149);  // the same level as "är"
  EXPECT_EQ(table.Centibels("kommer"), 254);
  EXPECT_EQ(table.Centibels("bil"), 380);
  EXPECT_EQ(table.Centibels("bilarnas"), 611);
  EXPECT_EQ(table.Centibels("h\xE4stsko"), 800);
  EXPECT_EQ(table.Size(), 6u);
}

TEST(FrequencyFile, AbsentWordsHaveNoFrequency) {
  const FrequencyTable table = Decoded({{"bil", 390}, {"bilar", 450}});
  // The key is taken from the bytes as they are, so another case or a trailing space makes another
  // word.
  for (const char* word : {"", "bi", "bila", "bilarna", "Bil", "BIL", "bil "}) {
    EXPECT_EQ(table.Centibels(word), 0) << word;
  }
  // A table without entries must still encode, decode and answer lookups.
  EXPECT_EQ(Decoded({}).Centibels("bil"), 0);
}

TEST(FrequencyFile, StoresTheNearestLevel) {
  // The first limit lies between 159 (10 above 149, rounded down) and 160 (11 above, rounded up to
  // 170). An odd step leaves no whole number halfway.
  const struct {
    int given;
    int stored;
  } kCases[] = {{1, 149}, {149, 149}, {159, 149}, {160, 170}, {790, 800}, {800, 800}, {5000, 800}};
  for (const auto& c : kCases) EXPECT_EQ(StoredCentibels(c.given), c.stored) << c.given;
}

TEST(FrequencyFile, TheSameWordTwiceKeepsTheHigherFrequency) {
  // The most frequent entry stands in the middle, so keeping simply the first or the last would
  // fail.
  const FrequencyTable table = Decoded({{"bil", 700}, {"bil", 390}, {"bil", 500}});
  EXPECT_EQ(table.Size(), 1u);
  EXPECT_EQ(table.Centibels("bil"), StoredCentibels(390));
}

// Many blocks, keys that lie close and far apart, and the words between
// them: every lookup agrees with a map of the keys, including the rare
// absent word whose key meets a stored one.
TEST(FrequencyFile, LookupsAgreeWithAMapOfTheKeys) {
  // The fixed seed gives the same words on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<FrequencyEntry> entries;
  std::map<std::uint32_t, int> model;
  for (int i = 0; i < 20000; ++i) {
    const std::string word = "w" + std::to_string(random());
    // Runs from 149 to 848, so some entries lie past the rarest level and are stored as 800.
    const int centibels = 149 + static_cast<int>(random() % 700);
    entries.push_back({word, centibels});
    const auto [it, added] = model.emplace(FrequencyKey(word), StoredCentibels(centibels));
    // Fewer centibels mean a higher frequency, hence the minimum.
    if (!added) it->second = std::min(it->second, StoredCentibels(centibels));
  }
  const FrequencyTable table = Decoded(entries);
  ASSERT_EQ(table.Size(), model.size());
  const std::vector<std::pair<std::uint32_t, int>> modelEntries(model.begin(), model.end());
  EXPECT_EQ(table.Entries(), modelEntries);
  for (const FrequencyEntry& e : entries)
    ASSERT_EQ(table.Centibels(e.word), model[FrequencyKey(e.word)]);
  for (int i = 0; i < 20000; ++i) {
    const std::string word = "x" + std::to_string(i);
    const auto it = model.find(FrequencyKey(word));
    ASSERT_EQ(table.Centibels(word), it == model.end() ? 0 : it->second) << word;
  }
  // The ends of the key range, where a lookup may fall before the first block or behind the last
  // entry.
  for (const std::uint32_t key : {0u, 1u, 0xFFFFFFFFu}) {
    const auto it = model.find(key);
    EXPECT_EQ(table.CentibelsOfKey(key), it == model.end() ? 0 : it->second);
  }
}

// A handful of words spreads its keys over all 2^32, so each gap needs a
// wide remainder; and a block of exactly 64 entries ends where the next
// would begin.
TEST(FrequencyFile, SparseAndFullBlocksRoundTrip) {
  // With 65 entries the second block holds a single one, which has a level but no gap.
  for (const std::size_t count : {1u, 2u, 63u, 64u, 65u, 128u}) {
    std::vector<FrequencyEntry> entries;
    for (std::size_t i = 0; i < count; ++i) entries.push_back({"ord" + std::to_string(i), 300});
    const FrequencyTable table = Decoded(entries);
    ASSERT_EQ(table.Size(), count);
    // 300 is 151 above 149, nearest to level 7: 149 + 147 = 296.
    for (const FrequencyEntry& e : entries) EXPECT_EQ(table.Centibels(e.word), 296) << e.word;
  }
}

}  // namespace
}  // namespace stavkoll::format
