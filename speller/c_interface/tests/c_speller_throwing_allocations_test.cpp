// Every allocation of a call failing in turn: the C interface answers with a
// result code of its header, hands nothing out on a failure, and the
// speller still answers rightly afterwards. (A program of its own: it
// replaces the global operator new, which the shared library then uses.)
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "alloc/throwing_new.h"
#include "stavkoll_speller.h"
#include "support/fixture_files.h"

namespace {

using stavkoll::testing::ArmAllocationFailure;
using stavkoll::testing::DisarmAllocationFailure;
using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

// Runs call with the 1st, 2nd, ... allocation throwing until one runs
// through without reaching the armed one; how many runs reached it.
int FailEachAllocation(const std::function<StavkollResult()>& call,
                       const std::function<void(StavkollResult)>& after) {
  int failed = 0;
  for (int n = 1; n < 100000; ++n) {
    ArmAllocationFailure(n);
    const StavkollResult result = call();
    const bool reached = DisarmAllocationFailure();
    after(result);
    if (!reached) return failed;
    ++failed;
  }
  ADD_FAILURE() << "no end to its allocations";
  return failed;
}

TEST(CSpellerThrowingAllocations, EveryCallAnswersWithAResultCode) {
  const TempDir dir;
  const std::string dictionary =
      dir.Write("ord.dic", LibraryFileBytes(PlainWordData({"hus", "kommer"}), "ord"));
  const std::string personal = dir.Write("egna.txt", "");

  StavkollSpeller* speller = nullptr;
  const int opens = FailEachAllocation(
      [&] { return StavkollSpellerOpen(dictionary.c_str(), personal.c_str(), &speller); },
      [&](StavkollResult result) {
        // The loader reports memory it cannot have for a word list as a
        // damaged file.
        EXPECT_TRUE(result == STAVKOLL_OK || result == STAVKOLL_ERR_NO_MEMORY ||
                    result == STAVKOLL_ERR_DAMAGED || result == STAVKOLL_ERR_PERSONAL)
            << result;
        EXPECT_EQ(speller != nullptr, result == STAVKOLL_OK);
        // Nothing is left open by a failed open, and an open one closes.
        EXPECT_EQ(StavkollSpellerClose(speller), STAVKOLL_OK);
        speller = nullptr;
      });
  EXPECT_GT(opens, 0);

  ASSERT_EQ(StavkollSpellerOpen(dictionary.c_str(), personal.c_str(), &speller), STAVKOLL_OK);
  const auto stillRight = [&] {
    int32_t correct = 0;
    EXPECT_EQ(StavkollSpellerCheck(speller, "Hus", &correct), STAVKOLL_OK);
    EXPECT_EQ(correct, 1);
  };
  int32_t correct = -1;
  FailEachAllocation([&] { return StavkollSpellerCheck(speller, "komer hus", &correct); },
                     [&](StavkollResult result) {
                       EXPECT_TRUE(result == STAVKOLL_OK || result == STAVKOLL_ERR_NO_MEMORY);
                       EXPECT_EQ(correct, 0);
                       stillRight();
                     });
  char** list = nullptr;
  size_t count = 0;
  FailEachAllocation([&] { return StavkollSpellerSuggestList(speller, "komer", &list, &count); },
                     [&](StavkollResult result) {
                       EXPECT_TRUE(result == STAVKOLL_OK || result == STAVKOLL_ERR_NO_MEMORY);
                       EXPECT_EQ(list != nullptr, result == STAVKOLL_OK);
                       StavkollSpellerFreeList(list);
                       list = nullptr;
                       stillRight();
                     });
  FailEachAllocation([&] { return StavkollSpellerAddWord(speller, "gurkmeja"); },
                     [&](StavkollResult result) {
                       EXPECT_TRUE(result == STAVKOLL_OK || result == STAVKOLL_ERR_NO_MEMORY ||
                                   result == STAVKOLL_ERR_PERSONAL)
                           << result;
                       stillRight();
                     });
  EXPECT_EQ(StavkollSpellerClose(speller), STAVKOLL_OK);
}

}  // namespace
