// The found flags of a word through the export, for tests that check what
// lookups see.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "stavkoll.h"

namespace stavkoll::testing {

inline std::uint32_t Found(const char* word) {
  std::uint32_t found = 99;
  EXPECT_EQ(TRVFindWord(word, &found), TRV_OK);
  return found;
}

}  // namespace stavkoll::testing
