// The lock on a plain-text list, held through one descriptor and asked for
// through another, as two programs would: the second waits and gives up,
// a reader of the list is not kept out (Windows byte locks are mandatory,
// so a lock on the list's own bytes would fail every read), and the lock is
// free again once given back, before any descriptor is closed.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <string>

#include "shared_list_lock.h"
#include "support/fixture_files.h"
#include "text_file_replacement.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace stavkoll::speller {
namespace {

using stavkoll::testing::TempDir;

// A descriptor of its own on the file, closed at the end of the test.
class OpenList {
 public:
#if defined(_WIN32)
  explicit OpenList(const std::string& path) : fd_(::_open(path.c_str(), _O_RDWR | _O_BINARY)) {}
  ~OpenList() {
    if (fd_ >= 0) ::_close(fd_);
  }
#else
  explicit OpenList(const std::string& path) : fd_(::open(path.c_str(), O_RDWR)) {}
  ~OpenList() {
    if (fd_ >= 0) ::close(fd_);
  }
#endif
  OpenList(const OpenList&) = delete;
  OpenList& operator=(const OpenList&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

TEST(SharedListLock, AHeldLockKeepsLockersOutButNotReadersUntilGivenBack) {
  TempDir dir;
  dir.Write("egen.txt", "hus\nbil\n");
  const std::string path = dir.PathOf("egen.txt");
  const OpenList holder(path);
  const OpenList other(path);
  ASSERT_GE(holder.Get(), 0);
  ASSERT_GE(other.Get(), 0);
  ASSERT_EQ(LockSharedList(holder.Get()), LockOutcome::kLocked);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(LockSharedList(other.Get(), std::chrono::milliseconds(300)), LockOutcome::kBusy);
  // It tried again for a while rather than giving up on the first refusal.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  EXPECT_NE(DescribeHeldLock(other.Get()), "");

  std::string error;
  EXPECT_EQ(ReadTextFile(path, error), std::optional<std::string>("hus\nbil\n")) << error;

  UnlockSharedList(holder.Get());
  EXPECT_EQ(LockSharedList(other.Get(), std::chrono::milliseconds(0)), LockOutcome::kLocked);
  // Held by the other now: the first is the one kept out.
  EXPECT_EQ(LockSharedList(holder.Get(), std::chrono::milliseconds(0)), LockOutcome::kBusy);
  UnlockSharedList(other.Get());
}

}  // namespace
}  // namespace stavkoll::speller
