// No export lets a failure escape to the host: with the n-th allocation
// from operator new failing (std::bad_alloc, and null for the nothrow forms
// that the library uses where it handles a shortage itself), every export
// returns a result code, whatever n, and the library works on afterwards.
// This program replaces the global operator new, so it is a program of its
// own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "alloc/throwing_new.h"
#include "stavkoll.h"
#include "support/fixture_files.h"

namespace {

using stavkoll::testing::ArmAllocationFailure;
using stavkoll::testing::DisarmAllocationFailure;
using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

// How an attempt whose allocation failed may end.
enum class Shortage {
  AnyCode,     // any result code
  NoMemoryOr0  // 1, or 0 when the call could do without that allocation
};

struct Scenario {
  const char* what;
  std::function<void()> setUp;         // runs unarmed
  std::function<ResultCode()> call;    // runs with one allocation failing
  Shortage shortage = Shortage::AnyCode;
};

class ThrowingAllocations : public ::testing::Test {
 protected:
  // Fails the 1st, 2nd, ... allocation of the call until it makes no more;
  // every attempt must return (no exception), and the last one succeed.
  void FailEachAllocation(const Scenario& s) {
    for (int n = 1; n <= 400; ++n) {
      s.setUp();
      ResultCode r = TRV_ERR_FAILED;
      bool threw = false;
      ArmAllocationFailure(n);
      try {
        r = s.call();
      } catch (...) {
        threw = true;
      }
      const bool failed = DisarmAllocationFailure();
      ASSERT_FALSE(threw) << s.what << ": an exception escaped at allocation " << n;
      if (failed && s.shortage == Shortage::NoMemoryOr0 && r != TRV_OK) {
        EXPECT_EQ(r, TRV_ERR_NO_MEMORY) << s.what << " with allocation " << n << " failing";
      }
      if (TRVCloseDictionary(nullptr) != TRV_OK) TRVCloseDictionary(nullptr);
      if (!failed) {
        EXPECT_EQ(r, TRV_OK) << s.what << " with no allocation failing";
        return;
      }
    }
    ADD_FAILURE() << s.what << ": more than 400 allocations";
  }

  TempDir dir;
};

TEST_F(ThrowingAllocations, NoExportLetsOneEscape) {
  const std::string plain = dir.Write("plain.dic", LibraryFileBytes(PlainWordData({"apa", "bil"}), "p"));
  const std::string user = dir.PathOf("user.dic");
  const std::string data = PlainWordData({"ko", "\xF6ga"});
  const std::string longWord(300, 'a');  // beyond the 256-byte buffer
  uint32_t found = 0;
  uint32_t status = 0;
  char* list = nullptr;
  char* block = nullptr;
  uint32_t size = 0;
  auto openPlain = [&] { ASSERT_EQ(TRVOpenDictionary(plain.c_str()), TRV_OK); };
  auto openUser = [&] {
    std::remove(user.c_str());
    ASSERT_EQ(TRVInitEditableDictionary(user.c_str(), "egen"), TRV_OK);
    ASSERT_EQ(TRVOpenDictionary(user.c_str()), TRV_OK);
    ASSERT_EQ(TRVAddWord("ord"), TRV_OK);
  };
  DictionaryInfo info{};
  std::strcpy(info.path, dir.PathOf("new.dic").c_str());
  std::strcpy(info.label, "ny");
  const Scenario scenarios[] = {
      {"TRVOpenDictionary", [] {}, [&] { return TRVOpenDictionary(plain.c_str()); },
       Shortage::NoMemoryOr0},
      {"TRVFindWord", openPlain,
       [&] { return TRVFindWord(longWord.c_str(), &found); }},
      {"TRVGetSuggestions", openPlain,
       [&] {
         const ResultCode r = TRVGetSuggestions("bli", &status, &list);
         TRVFreeSuggestions(&list);
         return r;
       }},
      {"TRVInitEditableDictionary", [&] { std::remove(user.c_str()); },
       [&] { return TRVInitEditableDictionary(user.c_str(), "egen"); }, Shortage::NoMemoryOr0},
      {"TRVInitEditableDictionary of a file there", [&] {
         std::remove(user.c_str());
         ASSERT_EQ(TRVInitEditableDictionary(user.c_str(), "egen"), TRV_OK); },
       [&] { return TRVInitEditableDictionary(user.c_str(), "egen"); }, Shortage::NoMemoryOr0},
      {"TRVSaveEditableDictionary", openUser, [] { return TRVSaveEditableDictionary(); },
       Shortage::NoMemoryOr0},
      {"TRVGetEditableDictionaryData", openUser,
       [&] {
         const ResultCode r = TRVGetEditableDictionaryData(&block, &size);
         if (r == TRV_OK) TRVDeleteDictionaryData(block);
         return r;
       }},
      {"TRVSetEditableDictionaryData", openUser,
       [&] {
         return TRVSetEditableDictionaryData(data.data(), static_cast<uint32_t>(data.size()));
       },
       Shortage::NoMemoryOr0},
      {"TRVCreateDictionary", [] {}, [&] { return TRVCreateDictionary(&info); }},
      {"TRVGetDictionaryDataByPath", openPlain,
       [&] {
         const ResultCode r = TRVGetDictionaryDataByPath(plain.c_str(), &block, &size);
         if (r == TRV_OK) TRVDeleteDictionaryData(block);
         return r;
       }},
      {"TRVSetDictionaryDataByPath", openPlain,
       [&] {
         return TRVSetDictionaryDataByPath(plain.c_str(), data.data(),
                                           static_cast<uint32_t>(data.size()));
       }},
  };
  for (const Scenario& s : scenarios) FailEachAllocation(s);
}

// An open that runs out of memory anywhere, also while the spelling rules are
// rebuilt for the new alphabet, fails with 1 and leaves the library as it
// was: the dictionaries open before, and rules that still make suggestions.
TEST_F(ThrowingAllocations, AFailedOpenLeavesTheOpenDictionariesAndTheirRules) {
  const std::string first = dir.Write("first.dic", LibraryFileBytes(PlainWordData({"bil"}), "f"));
  // New letters, so that the rules must be built anew.
  const std::string second =
      dir.Write("second.dic", LibraryFileBytes(PlainWordData({"\xE5ka", "\xF6ga"}), "s"));
  for (int n = 1; n <= 400; ++n) {
    ASSERT_EQ(TRVOpenDictionary(first.c_str()), TRV_OK);
    ArmAllocationFailure(n);
    const ResultCode r = TRVOpenDictionary(second.c_str());
    const bool failed = DisarmAllocationFailure();
    if (!failed) {
      EXPECT_EQ(r, TRV_OK);
      ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK);
      return;
    }
    EXPECT_EQ(r, TRV_ERR_NO_MEMORY) << "allocation " << n;
    DictionaryInfo info{};
    EXPECT_EQ(TRVGetDictionaryInfo(1, &info), TRV_ERR_ARGUMENT) << "allocation " << n;
    uint32_t status = 0;
    char* list = nullptr;
    EXPECT_EQ(TRVGetSuggestions("bli", &status, &list), TRV_OK) << "allocation " << n;
    EXPECT_EQ(status, static_cast<uint32_t>(TRV_SUGGEST_FOUND)) << "allocation " << n;
    if (list != nullptr) {
      EXPECT_STREQ(list, "bil") << "allocation " << n;
    }
    TRVFreeSuggestions(&list);
    ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK);
  }
  ADD_FAILURE() << "more than 400 allocations";
}

}  // namespace
