// The file layer as the dictionary code relies on it, on both backends: the
// reasons of failures (kept until the library asks, whatever ran between),
// short reads at the end, seeking, replacing renames and injected faults.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/fault_injection.h"
#include "platform/file.h"
#include "platform/memory_block.h"
#include "support/fixture_files.h"

namespace {

namespace platform = stavkoll::platform;
using platform::FileError;
using platform::FileMode;
using platform::kNoFile;
using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::TempDir;

// gtest builds a new fixture for each test, so each test works in a directory object of its own.
class PlatformFile : public ::testing::Test {
 protected:
  // Armed faults live in the platform layer and not in the fixture, so one that a test armed but
  // did not reach would strike in the next test. TearDown also runs after a failed ASSERT.
  void TearDown() override { platform::ClearFaults(); }
  TempDir dir;
};

TEST_F(PlatformFile, WritesSeeksAndReadsBack) {
  const std::string path = dir.PathOf("a.bin");
  const platform::FileHandle f = platform::CreateFileA(path.c_str(), FileMode::CreateAlways);
  ASSERT_NE(f, kNoFile);
  std::uint32_t done = 0;
  ASSERT_TRUE(platform::WriteFile(f, "0123456789", 10, &done));
  EXPECT_EQ(done, 10u);
  EXPECT_EQ(platform::GetFileSize(f), 10u);
  // The write left the position at 10. Moving it to 6 leaves 10 - 6 = 4 bytes for a read that asks
  // for 16.
  platform::SetFilePointer(f, 6);
  char buffer[16] = {};
  // A read past the end succeeds with the bytes there are.
  ASSERT_TRUE(platform::ReadFile(f, buffer, sizeof buffer, &done));
  EXPECT_EQ(done, 4u);
  EXPECT_EQ(std::string(buffer, done), "6789");
  EXPECT_TRUE(platform::FlushFileBuffers(f));
  EXPECT_TRUE(platform::CloseHandle(f));
  EXPECT_EQ(ReadFileBytes(path), "0123456789");
}

TEST_F(PlatformFile, CreatingTruncates) {
  const std::string path = dir.Write("a.bin", "old contents");
  const platform::FileHandle f = platform::CreateFileA(path.c_str(), FileMode::CreateAlways);
  ASSERT_NE(f, kNoFile);
  // The size is asked before any write, so it is the open itself that must have dropped the 12 old
  // bytes.
  EXPECT_EQ(platform::GetFileSize(f), 0u);
  EXPECT_TRUE(platform::CloseHandle(f));
}

TEST_F(PlatformFile, MissingFilesAreNotFoundEvenAfterLaterCalls) {
  const std::string missing = dir.PathOf("missing.dic");
  EXPECT_EQ(platform::CreateFileA(missing.c_str(), FileMode::OpenForReading), kNoFile);
  // Work between the failure and the question must not change the answer.
  platform::GlobalFree(platform::GlobalAlloc(64));
  const std::string other = dir.Write("other.bin", "x");
  // This delete fails for the same reason as the open, and the next one succeeds. Neither may
  // leave an answer other than NotFound, and the success must not reset it.
  EXPECT_FALSE(platform::DeleteFileA(missing.c_str()));
  EXPECT_TRUE(platform::DeleteFileA(other.c_str()));
  EXPECT_EQ(platform::GetLastError(), FileError::NotFound);

  // CreateAlways makes a file but not the folder above it. A missing folder gives the same reason
  // as a missing file, so callers have one case to handle.
  const std::string inMissingFolder = dir.PathOf("no-such-folder/a.dic");
  EXPECT_EQ(platform::CreateFileA(inMissingFolder.c_str(), FileMode::CreateAlways), kNoFile);
  EXPECT_EQ(platform::GetLastError(), FileError::NotFound);
}

TEST_F(PlatformFile, FoldersDoNotOpenAsFiles) {
  EXPECT_EQ(platform::CreateFileA(dir.path().string().c_str(), FileMode::OpenForReading), kNoFile);
  // Only the presence of a reason is checked, not which one, since systems differ in how they
  // refuse to open a folder.
  EXPECT_NE(platform::GetLastError(), FileError::None);
}

TEST_F(PlatformFile, ReadersShareTheFile) {
  const std::string path = dir.Write("a.dic", "data");
  const platform::FileHandle first = platform::CreateFileA(path.c_str(), FileMode::OpenForReading);
  const platform::FileHandle second = platform::CreateFileA(path.c_str(), FileMode::OpenForReading);
  // These are EXPECTs and not ASSERTs, so that a failed second open still lets the first handle be
  // closed below.
  EXPECT_NE(first, kNoFile);
  EXPECT_NE(second, kNoFile);
  if (first != kNoFile) {
    EXPECT_TRUE(platform::CloseHandle(first));
  }
  if (second != kNoFile) {
    EXPECT_TRUE(platform::CloseHandle(second));
  }
}

TEST_F(PlatformFile, RenameReplacesTheTarget) {
  const std::string from = dir.Write("new.dic", "new");
  const std::string to = dir.Write("old.dic", "old");
  ASSERT_TRUE(platform::MoveFileExA(from.c_str(), to.c_str()));
  EXPECT_EQ(ReadFileBytes(to), "new");
  // The old name must be gone as well, or a copy would pass for a rename.
  EXPECT_EQ(platform::CreateFileA(from.c_str(), FileMode::OpenForReading), kNoFile);
}

TEST_F(PlatformFile, InjectedFaultsFailWithoutAReason) {
  const std::string path = dir.PathOf("a.bin");
  platform::FailNthOperation(platform::FaultKind::Create, 1);
  EXPECT_EQ(platform::CreateFileA(path.c_str(), FileMode::CreateAlways), kNoFile);
  EXPECT_EQ(platform::GetLastError(), FileError::Other);

  // The count runs over writes only, so the create below goes through, the first write passes and
  // the second one fails.
  platform::FailNthOperation(platform::FaultKind::Write, 2);
  const platform::FileHandle f = platform::CreateFileA(path.c_str(), FileMode::CreateAlways);
  ASSERT_NE(f, kNoFile);
  std::uint32_t done = 0;
  EXPECT_TRUE(platform::WriteFile(f, "ab", 2, &done));
  EXPECT_FALSE(platform::WriteFile(f, "cd", 2, &done));
  // The count held 2 from the write before, so a failed write must set it to 0 itself.
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(platform::GetLastError(), FileError::Other);
  EXPECT_TRUE(platform::CloseHandle(f));
  // The failed write must leave nothing of "cd" behind.
  EXPECT_EQ(ReadFileBytes(path), "ab");
}

}  // namespace
