// A program of its own, placed in the build tree the way a module lies in an
// installed tree (folders below where the programs lie) and built with a
// layout of its own, as the Enchant module is: it must find the data through
// its own ways, not the programs' way that the speller library carries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "binary_layout.h"
#include "dictionary_location.h"
#include "module_path.h"
#include "support/default_dictionary.h"

namespace stavkoll::speller {
namespace {

std::filesystem::path FromUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

TEST(BinaryLayout, TheWaysAreWorkedOutFromWhereTheBinaryAndTheDataLie) {
  // Installed in <prefix>/lib/stavkoll/modules, data in <prefix>/data/stavkoll
  // (CMakeLists.txt beside this file); built two folders below the build
  // tree.
  const BinaryLayout layout = ThisBinarysLayout();
  EXPECT_STREQ(layout.installed, "../../../data/stavkoll");
  EXPECT_STREQ(layout.built, "../../share/stavkoll");
}

TEST(BinaryLayout, TheInstalledWayComesFirstThenTheBuiltOneThenNoneTwice) {
  ASSERT_EQ(std::getenv(kDictionaryVariable), nullptr) << "the test runs without it";
  const std::filesystem::path dir = ModuleDirectory();
  ASSERT_FALSE(dir.empty());
  const std::vector<std::string> candidates = DefaultDictionaryCandidates();
  ASSERT_GE(candidates.size(), 2u) << JoinedForMessage(candidates);
  EXPECT_EQ(FromUtf8(candidates[0]), (dir / "../../../data/stavkoll/sv_SE.dic").lexically_normal());
  EXPECT_EQ(FromUtf8(candidates[1]), (dir / "../../share/stavkoll/sv_SE.dic").lexically_normal());
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    for (std::size_t j = i + 1; j < candidates.size(); ++j) EXPECT_NE(candidates[i], candidates[j]);
  }
}

TEST(BinaryLayout, FindsTheBuildsDictionaryFromBelowTheProgramsFolder) {
  const std::string built = stavkoll::testing::DefaultDictionaryPath();
  if (built.empty()) GTEST_SKIP() << "the build has no default dictionary";
  const std::string found = FindDefaultDictionary();
  ASSERT_FALSE(found.empty()) << JoinedForMessage(DefaultDictionaryCandidates());
  std::error_code ec;
  EXPECT_TRUE(std::filesystem::equivalent(FromUtf8(found), built, ec)) << found;
}

}  // namespace
}  // namespace stavkoll::speller
