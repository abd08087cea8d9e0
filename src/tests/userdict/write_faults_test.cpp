// Every write of a dictionary file, failed at each of its steps in turn: the
// old file must stay as it was (or, once it has been replaced, be the complete
// new one), the result must be the documented one, nothing may be left
// behind, and the library must go on working. Leaks show in the sanitizer
// build.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "stavkoll.h"
#include "support/fixture_files.h"
#include "support/found_flags.h"

namespace {

using stavkoll::platform::ClearFaults;
using stavkoll::platform::FailNthOperation;
using stavkoll::platform::FaultKind;
using stavkoll::platform::OperationsSeen;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::Found;
using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::TempDir;

constexpr FaultKind kFileSteps[] = {FaultKind::Create, FaultKind::Write, FaultKind::Flush,
                                    FaultKind::Rename};

void CloseEverything() {
  if (TRVCloseDictionary(nullptr) != TRV_OK) {
    ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK);
  }
}

std::size_t FilesIn(const std::filesystem::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// One operation under test. setUp runs before each attempt; check gets the
// result of an attempt whose n-th operation of the kind failed; every attempt
// ends with everything closed.
struct Walk {
  std::function<void()> setUp;
  std::function<ResultCode()> run;
  std::function<void(FaultKind kind, int n, ResultCode r)> check;
};

// Fails the 1st, 2nd, ... operation of kind until run no longer reaches that
// many; the last attempt must succeed. Gives the number of failure points.
int FailEachStep(const Walk& walk, FaultKind kind) {
  for (int n = 1; n <= 64; ++n) {
    walk.setUp();
    FailNthOperation(kind, n);
    const ResultCode r = walk.run();
    const bool failed = OperationsSeen(kind) >= n;
    ClearFaults();
    if (!failed) {
      EXPECT_EQ(r, TRV_OK) << "no fault armed";
      CloseEverything();
      return n - 1;
    }
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(kind) << ", step " << n);
    walk.check(kind, n, r);
    CloseEverything();
  }
  ADD_FAILURE() << "the walk did not end";
  return 0;
}

class WriteFaults : public ::testing::Test {
 protected:
  void SetUp() override { CloseEverything(); }
  void TearDown() override {
    ClearFaults();
    CloseEverything();
  }

  TempDir dir;
};

TEST_F(WriteFaults, ASaveThatFailsKeepsTheOldFileAndTheWords) {
  const std::string path = dir.PathOf("user.dic");
  const std::string before = LibraryFileBytes(PlainWordData({"apa", "bil"}), "egen ordlista");
  const std::string after =
      LibraryFileBytes(PlainWordData({"apa", "bil", "ko", "\xF6ra"}), "egen ordlista");
  Walk walk;
  walk.setUp = [&] {
    dir.Write("user.dic", before);
    ASSERT_EQ(TRVInitEditableDictionary(path.c_str(), "egen ordlista"), TRV_OK);
    ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
    ASSERT_EQ(TRVAddWord("ko"), TRV_OK);
    ASSERT_EQ(TRVAddWord("\xF6ra"), TRV_OK);
  };
  walk.run = [] { return TRVSaveEditableDictionary(); };
  walk.check = [&](FaultKind kind, int, ResultCode r) {
    const std::string now = ReadFileBytes(path);
    if (kind == FaultKind::Allocation) {
      // The word data (nothing written), or the reload once the new file
      // stands (the loader's result).
      EXPECT_EQ(r, TRV_ERR_NO_MEMORY);
      EXPECT_TRUE(now == before || now == after);
    } else {
      EXPECT_EQ(r, TRV_ERR_CANNOT_CREATE);
      EXPECT_EQ(now, before);
    }
    EXPECT_EQ(FilesIn(dir.path()), 1u);
    // The added words are still known, and the next save writes them all.
    EXPECT_EQ(Found("ko"), 1u);
    ASSERT_EQ(TRVSaveEditableDictionary(), TRV_OK);
    EXPECT_EQ(ReadFileBytes(path), after);
    for (const char* w : {"apa", "bil", "ko", "\xF6ra"}) EXPECT_EQ(Found(w), 1u) << w;
  };
  EXPECT_EQ(FailEachStep(walk, FaultKind::Create), 1);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Write), 3);  // header, alphabet, words
  EXPECT_EQ(FailEachStep(walk, FaultKind::Flush), 1);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Rename), 1);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Allocation), 2);
}

TEST_F(WriteFaults, ReplacingDataThatFailsKeepsTheOldFileAndItsWords) {
  const std::string before = LibraryFileBytes(PlainWordData({"apa", "bil"}), "plain");
  const std::string data = PlainWordData({"ko", "\xF6ra"});
  const std::string after = LibraryFileBytes(data, "plain");
  const std::string path = dir.PathOf("plain.dic");
  Walk walk;
  walk.setUp = [&] {
    dir.Write("plain.dic", before);
    ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  };
  walk.run = [&] {
    return TRVSetDictionaryDataByPath(path.c_str(), data.data(),
                                      static_cast<uint32_t>(data.size()));
  };
  walk.check = [&](FaultKind kind, int n, ResultCode r) {
    if (kind == FaultKind::Allocation && n == 1) {
      // The word list cannot take the data: it keeps its own.
      EXPECT_EQ(r, TRV_ERR_FAILED);
      EXPECT_EQ(ReadFileBytes(path), before);
      EXPECT_EQ(Found("apa"), 1u);
    } else if (kind == FaultKind::Allocation) {
      // The file is written; only its reload failed, which is not reported.
      EXPECT_EQ(r, TRV_OK);
      EXPECT_EQ(ReadFileBytes(path), after);
    } else {
      EXPECT_EQ(r, TRV_ERR_CANNOT_CREATE);
      EXPECT_EQ(ReadFileBytes(path), before);
      // Lookups see what the file holds.
      EXPECT_EQ(Found("apa"), 1u);
      EXPECT_EQ(Found("ko"), 0u);
    }
    EXPECT_EQ(FilesIn(dir.path()), 1u);
    ASSERT_EQ(TRVSetDictionaryDataByPath(path.c_str(), data.data(),
                                         static_cast<uint32_t>(data.size())),
              TRV_OK);
    EXPECT_EQ(ReadFileBytes(path), after);
    EXPECT_EQ(Found("\xF6ra"), 1u);
  };
  EXPECT_EQ(FailEachStep(walk, FaultKind::Create), 1);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Write), 3);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Flush), 1);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Rename), 1);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Allocation), 2);  // the data, the reload
}

TEST_F(WriteFaults, ACreateThatFailsKeepsTheFileThere) {
  const std::string before = LibraryFileBytes(PlainWordData({"apa"}), "gammal");
  const std::string path = dir.PathOf("old.dic");
  DictionaryInfo info{};
  std::strcpy(info.path, path.c_str());
  std::strcpy(info.label, "ny");
  Walk walk;
  walk.setUp = [&] { dir.Write("old.dic", before); };
  walk.run = [&] { return TRVCreateDictionary(&info); };
  walk.check = [&](FaultKind, int, ResultCode r) {
    EXPECT_EQ(r, TRV_ERR_CANNOT_CREATE);
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(FilesIn(dir.path()), 1u);
    ASSERT_EQ(TRVCreateDictionary(&info), TRV_OK);
    EXPECT_EQ(ReadFileBytes(path), LibraryFileBytes(std::string(1, '\0'), "ny"));
  };
  EXPECT_EQ(FailEachStep(walk, FaultKind::Create), 1);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Write), 2);  // header, the one NUL
  EXPECT_EQ(FailEachStep(walk, FaultKind::Flush), 1);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Rename), 1);
  EXPECT_EQ(FailEachStep(walk, FaultKind::Allocation), 0);
}

TEST_F(WriteFaults, ASetUpThatCannotCreateTheFileLeavesNothing) {
  const std::string path = dir.PathOf("user.dic");
  Walk walk;
  walk.setUp = [&] { std::filesystem::remove(path); };
  walk.run = [&] { return TRVInitEditableDictionary(path.c_str(), nullptr); };
  walk.check = [&](FaultKind, int, ResultCode r) {
    EXPECT_EQ(r, TRV_ERR_CANNOT_CREATE);
    EXPECT_EQ(FilesIn(dir.path()), 0u);
  };
  for (FaultKind kind : kFileSteps) EXPECT_GE(FailEachStep(walk, kind), 1);
}

// A look at the file that fails for a reason but "nothing there" (an I/O
// error, no descriptor left) tells nothing: the set-up reports the file made
// only when it is there, and never writes over one it could not examine.
TEST_F(WriteFaults, ASetUpThatCannotExamineTheFileSaysSo) {
  const std::string path = dir.PathOf("user.dic");
  const std::string words = LibraryFileBytes(PlainWordData({"apa"}), "egen ordlista");
  for (const bool there : {false, true}) {
    SCOPED_TRACE(there ? "a file there" : "no file");
    Walk walk;
    walk.setUp = [&] {
      std::filesystem::remove(path);
      if (there) dir.Write("user.dic", words);
    };
    walk.run = [&] { return TRVInitEditableDictionary(path.c_str(), nullptr); };
    walk.check = [&](FaultKind, int, ResultCode r) {
      if (r == TRV_OK) {
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
      } else {
        EXPECT_EQ(r, TRV_ERR_CANNOT_CREATE);
        EXPECT_EQ(std::filesystem::exists(path), there);
      }
      if (there) {
        EXPECT_EQ(ReadFileBytes(path), words);
      }
      EXPECT_EQ(FilesIn(dir.path()), std::filesystem::exists(path) ? 1u : 0u);
      ASSERT_EQ(TRVInitEditableDictionary(path.c_str(), nullptr), TRV_OK);
    };
    EXPECT_GE(FailEachStep(walk, FaultKind::Open), there ? 1 : 3);
  }
}

// The user dictionary is open, its words are in memory, and its file exists
// but does not load (here: a set-up moved it to a damaged file after the save
// of the previous one failed). Writing the words over that file would lose
// whatever it holds.
TEST_F(WriteFaults, ASaveLeavesAUserFileThatFailedToLoadAlone) {
  const std::string first = dir.Write("first.dic", LibraryFileBytes(PlainWordData({"apa"}), "f"));
  const std::string damaged = dir.Write("second.dic", "WP but damaged");
  ASSERT_EQ(TRVInitEditableDictionary(first.c_str(), nullptr), TRV_OK);
  ASSERT_EQ(TRVOpenDictionary(first.c_str()), TRV_OK);
  ASSERT_EQ(TRVAddWord("ko"), TRV_OK);
  FailNthOperation(FaultKind::Create, 1);
  EXPECT_EQ(TRVInitEditableDictionary(damaged.c_str(), nullptr), TRV_ERR_FAILED);
  ClearFaults();
  EXPECT_EQ(ReadFileBytes(first), LibraryFileBytes(PlainWordData({"apa"}), "f"));

  EXPECT_EQ(TRVSaveEditableDictionary(), TRV_ERR_FAILED);
  EXPECT_EQ(ReadFileBytes(damaged), "WP but damaged");
  EXPECT_EQ(Found("ko"), 1u);  // still in memory for a later save
}

}  // namespace
