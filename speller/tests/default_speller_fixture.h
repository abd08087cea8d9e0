// The speller over the default Swedish dictionary and its compound data,
// for the tests of what real text gets from it; skipped in a build that
// has not made them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "speller.h"
#include "support/default_dictionary.h"

namespace stavkoll::speller {

class DefaultSpellerTest : public ::testing::Test {
 protected:
  // Opens the default dictionary and its compound data. A fixture that
  // needs more calls this first and goes on only when it neither skipped
  // nor failed (IsSkipped(), HasFatalFailure()).
  void SetUp() override {
    path_ = stavkoll::testing::DefaultDictionaryPath();
    if (path_.empty()) GTEST_SKIP() << "the default dictionary share/stavkoll/sv_SE.dic is not built";
    ASSERT_EQ(speller_.OpenDictionary(path_), TRV_OK);
    std::string error;
    ASSERT_TRUE(speller_.UseCompoundDataBeside(path_, error)) << error;
  }

  std::string path_;  // the default dictionary's
  Speller speller_;
};

}  // namespace stavkoll::speller
