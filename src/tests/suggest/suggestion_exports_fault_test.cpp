// The suggestion exports when memory runs out, with the allocator's fault
// hook (reachable only in the static library).
#include <gtest/gtest.h>

#include <cstring>

#include "platform/fault_injection.h"
#include "stavkoll.h"

namespace {

int32_t STAVKOLL_CALL KnowsBit(const char* word, int32_t) { return std::strcmp(word, "bit") == 0; }

class SuggestionExportsOutOfMemory : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK); }
  void TearDown() override {
    stavkoll::platform::ClearFaults();
    TRVFreeSuggestions(&list);
  }

  uint32_t status = 77;
  char* list = nullptr;
};

TEST_F(SuggestionExportsOutOfMemory, HandOutNothingAndLeaveTheEngineReady) {
  using stavkoll::platform::FaultKind;
  // Allocation 1 stores the candidate "bit", allocation 2 is the list.
  stavkoll::platform::FailNthOperation(FaultKind::Allocation, 1);
  EXPECT_EQ(TRVGetSuggestionsCB("bilt", &status, &list, &KnowsBit, 0), TRV_ERR_NO_MEMORY);
  EXPECT_EQ(status, TRV_SUGGEST_NONE);
  EXPECT_EQ(list, nullptr);

  stavkoll::platform::FailNthOperation(FaultKind::Allocation, 2);
  EXPECT_EQ(TRVGetSuggestionsCB("bilt", &status, &list, &KnowsBit, 0), TRV_ERR_NO_MEMORY);
  EXPECT_EQ(status, TRV_SUGGEST_FOUND);
  EXPECT_EQ(list, nullptr);

  stavkoll::platform::ClearFaults();
  ASSERT_EQ(TRVGetSuggestionsCB("bilt", &status, &list, &KnowsBit, 0), TRV_OK);
  EXPECT_EQ(status, TRV_SUGGEST_FOUND);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list, "bit#");
}

}  // namespace
