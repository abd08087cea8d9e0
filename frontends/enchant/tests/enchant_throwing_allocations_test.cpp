// Every entry point of the provider answers, whatever allocation throws
// std::bad_alloc: a check gives "misspelled", a suggestion request no
// suggestions, a dictionary request no dictionary, and the provider answers
// as before once memory is there again. An exception escaping an entry
// point would end this program (they are noexcept), as it would end a C
// host. This program replaces the global operator new, which the module
// and the library it loads use as well, so it is a program of its own.
#include <dlfcn.h>
#include <enchant-provider.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include "alloc/throwing_new.h"

namespace {

using stavkoll::testing::ArmAllocationFailure;
using stavkoll::testing::DisarmAllocationFailure;

using InitFunction = EnchantProvider* (*)();

// The n to fail: every one up to 64, then about an eighth further each
// time, so that a call of thousands of allocations is walked in a hundred
// steps and a throw is met in every stretch of it.
int NextN(int n) { return n < 64 ? n + 1 : n + n / 8; }

class EnchantThrowingAllocations : public testing::Test {
 protected:
  void SetUp() override {
    module_ = dlopen(STAVKOLL_ENCHANT_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
    auto init = reinterpret_cast<InitFunction>(dlsym(module_, "init_enchant_provider"));
    ASSERT_NE(init, nullptr);
    provider_ = init();
    ASSERT_NE(provider_, nullptr);
    if (provider_->dictionary_exists(provider_, "sv_SE") == 0) {
      GTEST_SKIP() << "the build has no default dictionary";
    }
    dict_ = provider_->request_dict(provider_, "sv_SE");
    ASSERT_NE(dict_, nullptr);
  }

  void TearDown() override {
    if (dict_ != nullptr) provider_->dispose_dict(provider_, dict_);
    if (provider_ != nullptr) provider_->dispose(provider_);
    // The module stays loaded: its library keeps state for the process.
  }

  int Check(std::string_view word) { return dict_->check(dict_, word.data(), word.size()); }

  // The suggestions, or "" for none; the list is checked to be well formed.
  std::string FirstSuggestion(std::string_view word) {
    size_t count = 99;
    char** list = dict_->suggest(dict_, word.data(), word.size(), &count);
    EXPECT_EQ(list == nullptr, count == 0) << word;
    std::string first = count > 0 ? list[0] : "";
    if (list != nullptr) {
      EXPECT_EQ(list[count], nullptr);
    }
    g_strfreev(list);
    return first;
  }

  // Runs call with the 1st, 2nd, ... allocation throwing until one runs
  // through without reaching the armed allocation; how many runs reached it.
  int FailEachAllocation(const char* what, const std::function<void(bool* reached)>& call) {
    int failed = 0;
    for (int n = 1; n < 1000000; n = NextN(n)) {
      ArmAllocationFailure(n);
      bool reached = false;
      call(&reached);
      if (!reached) return failed;
      ++failed;
    }
    ADD_FAILURE() << what << ": no end to its allocations";
    return failed;
  }

  void* module_ = nullptr;
  EnchantProvider* provider_ = nullptr;
  EnchantDict* dict_ = nullptr;
};

TEST_F(EnchantThrowingAllocations, ChecksAndSuggestionsAnswerSafely) {
  ASSERT_EQ(Check("hus"), 0);
  int misspelled = 0;
  const int checks = FailEachAllocation("check", [&](bool* reached) {
    const int answer = Check("blåbärssylten");
    *reached = DisarmAllocationFailure();
    EXPECT_TRUE(answer == 0 || answer == 1) << answer;
    if (!*reached) {
      EXPECT_EQ(answer, 0);
    }
    misspelled += answer;
  });
  EXPECT_GT(checks, 0) << "no allocation to fail in a check";
  EXPECT_GT(misspelled, 0) << "a throw gives misspelled";

  FailEachAllocation("suggest", [&](bool* reached) {
    const std::string first = FirstSuggestion("komer");
    *reached = DisarmAllocationFailure();
    if (!*reached) {
      EXPECT_EQ(first, "kommer");
    }
  });
  FailEachAllocation("add", [&](bool* reached) {
    dict_->add_to_session(dict_, "pyenchant", 9);
    *reached = DisarmAllocationFailure();
  });

  // Memory is there again: the answers are what they were.
  EXPECT_EQ(Check("hus"), 0);
  EXPECT_EQ(Check("komer"), 1);
  EXPECT_EQ(FirstSuggestion("komer"), "kommer");
}

TEST_F(EnchantThrowingAllocations, DictionaryRequestsAnswerSafely) {
  // A second dictionary and the list of them: no dictionary, no list, or
  // the real ones, never a throw.
  FailEachAllocation("request_dict", [&](bool* reached) {
    EnchantDict* language = provider_->request_dict(provider_, "sv");
    *reached = DisarmAllocationFailure();
    if (!*reached) {
      EXPECT_NE(language, nullptr);
    }
    if (language != nullptr) provider_->dispose_dict(provider_, language);
  });
  FailEachAllocation("list_dicts", [&](bool* reached) {
    size_t count = 99;
    char** tags = provider_->list_dicts(provider_, &count);
    *reached = DisarmAllocationFailure();
    EXPECT_EQ(tags == nullptr, count == 0);
    if (!*reached) {
      EXPECT_EQ(count, 3u);  // sv_SE, sv_FI, sv
    }
    g_strfreev(tags);
  });
  EXPECT_EQ(Check("hus"), 0);
}

}  // namespace
