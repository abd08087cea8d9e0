// The word frequencies compiled for the default dictionary, loaded as the
// speller layer loads them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "word_frequencies.h"

namespace stavkoll::speller {
namespace {

std::unique_ptr<WordFrequencies> LoadBuilt() {
  const char* path = std::getenv("STAVKOLL_DEFAULT_FREQUENCIES");
  EXPECT_NE(path, nullptr);
  std::string error;
  auto frequencies = WordFrequencies::Load(path ? path : "", error);
  EXPECT_NE(frequencies, nullptr) << error;
  return frequencies;
}

TEST(SwedishFrequencies, TheCommonestWordsAreAtTheTop) {
  const auto frequencies = LoadBuilt();
  ASSERT_NE(frequencies, nullptr);
  // wordfreq's bins for är, och and kommer are 149, 159 and 251.
  EXPECT_EQ(frequencies->Centibels("\xE4r"), 149);
  EXPECT_EQ(frequencies->Centibels("och"), 149);
  EXPECT_EQ(frequencies->Centibels("kommer"), 254);
  EXPECT_EQ(frequencies->Centibels("agitatorerna"), 800);  // bin 790
  EXPECT_GT(frequencies->Centibels("bilarnas"), frequencies->Centibels("bil"));
  EXPECT_GT(frequencies->Centibels("bil"), 0);
}

TEST(SwedishFrequencies, CoversListedFormsInLowerCaseAndCompounds) {
  const auto frequencies = LoadBuilt();
  ASSERT_NE(frequencies, nullptr);
  // Listed with a capital, looked up in lower case.
  EXPECT_GT(frequencies->Centibels("stockholm"), 0);
  EXPECT_EQ(frequencies->Centibels("Stockholm"), 0);
  // Not a listed form but a compound wordfreq knows.
  EXPECT_GT(frequencies->Centibels("sommarstugan"), 0);
  // Neither Swedish nor in wordfreq.
  EXPECT_EQ(frequencies->Centibels("qxzvbnmkl"), 0);
}

}  // namespace
}  // namespace stavkoll::speller
