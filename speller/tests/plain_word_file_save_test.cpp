// Saves of a plain-text personal list that cannot go as planned: each step
// of the replacement (a removal rewrites the file) failed in turn, a file or folder that may not be
// written, and the mode and owner a save must keep. The file must stay as it
// was, nothing may be left beside it, and the words must stay unsaved for
// the next save.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "plain_word_file.h"
#include "platform/fault_injection.h"
#include "support/fixture_files.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace stavkoll::speller {
namespace {

namespace fs = std::filesystem;
using platform::ClearFaults;
using platform::FailNthOperation;
using platform::FaultKind;
using platform::OperationsSeen;
using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::TempDir;

std::size_t FilesIn(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

TEST(PlainWordFileSave, FailingEachStepKeepsTheListAndItsUnsavedWords) {
  TempDir dir;
  const std::string path = dir.PathOf("egen.txt");
  const struct {
    FaultKind kind;
    int steps;
  } kSteps[] = {
      {FaultKind::Create, 1}, {FaultKind::Write, 1}, {FaultKind::Flush, 1}, {FaultKind::Rename, 1}};
  for (const auto& step : kSteps) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(step.kind) << ", step " << n);
      dir.Write("egen.txt", "hus\nbåt\n");
      PlainWordFile list(path, "hus\nbåt\n");
      ASSERT_TRUE(list.Add("bil"));
      ASSERT_TRUE(list.Remove("båt"));
      FailNthOperation(step.kind, n);
      const std::string error = list.Save();
      const bool failed = OperationsSeen(step.kind) >= n;
      ClearFaults();
      if (!failed) {
        EXPECT_EQ(error, "");
        EXPECT_EQ(n - 1, step.steps) << "failure points";
        EXPECT_EQ(ReadFileBytes(path), "hus\nbil\n");
        break;
      }
      EXPECT_NE(error.find("egen.txt"), std::string::npos) << error;
      EXPECT_EQ(ReadFileBytes(path), "hus\nbåt\n");
      EXPECT_EQ(FilesIn(dir.path()), 1u);
      EXPECT_TRUE(list.HasUnsaved());
      // The next save writes the word.
      EXPECT_EQ(list.Save(), "");
      EXPECT_EQ(ReadFileBytes(path), "hus\nbil\n");
      ASSERT_LT(n, 16) << "the walk did not end";
    }
  }
}

// Where a file could not be written without a name (Windows, some network
// file systems), a killed save leaves its temporary copy; the next rewrite
// of the same list removes those no one has written for minutes, and
// nothing else.
TEST(PlainWordFileSave, ARewriteRemovesTheCopiesOfKilledSaves) {
  TempDir dir;
  const std::string path = dir.Write("egen.txt", "hus\nbåt\n");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
  const struct {
    const char* name;
    bool stale;
    bool removed;
  } kFiles[] = {
      {"egen.txt~a1z", true, true},         // this version's name
      {"egen.txt.4711.3.tmp", true, true},  // an earlier version's
      {"egen.txt~b2y", false, false},       // written just now: maybe in use
      {"annan.txt~a1z", true, false},       // another list's
      {"egen.txt~a1zz", true, false},       // not a temporary name
      {"egen.txt.x.3.tmp", true, false},
  };
  for (const auto& file : kFiles) {
    dir.Write(file.name, "hus\n");
    if (file.stale) fs::last_write_time(dir.PathOf(file.name), old);
  }
  PlainWordFile list(path, "hus\nbåt\n");
  ASSERT_TRUE(list.Remove("båt"));
  ASSERT_EQ(list.Save(), "");
  for (const auto& file : kFiles) {
    EXPECT_EQ(fs::exists(dir.PathOf(file.name)), !file.removed) << file.name;
  }
}

#if !defined(_WIN32)
// A copy that took the writer's owner would lock the user out of a list
// that root saved for them (a shared account, sudo -E): a privileged
// process keeps the owner, any process the mode.
TEST(PlainWordFileSave, KeepsTheModeAndWhereItMayTheOwner) {
  TempDir dir;
  const std::string path = dir.Write("egen.txt", "hus\n");
  const bool privileged = geteuid() == 0;
  const uid_t owner = privileged ? 65534 : geteuid();
  const gid_t group = privileged ? 65534 : getegid();
  ASSERT_EQ(chown(path.c_str(), owner, group), 0);
  const mode_t kModes[] = {0600, 0640, 0664};
  for (const mode_t mode : kModes) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    PlainWordFile list(path, ReadFileBytes(path));
    list.Add("ord" + std::to_string(mode));
    ASSERT_EQ(list.Save(), "");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
  }
}
#endif

// Refusals that a privileged process (root, as CI runs) never meets: these
// run again as an unprivileged user (tests/processes/unprivileged_saves_test.sh)
// and skip where they would prove nothing.
class UnwritableSave : public ::testing::Test {
 protected:
  ~UnwritableSave() override {
    std::error_code ignored;
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::directory_iterator(dir.path(), ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  static bool MayStillWrite(const fs::path& file) {
    std::ofstream probe(file, std::ios::app);
    return probe.is_open();
  }

  TempDir dir;
};

TEST_F(UnwritableSave, AReadOnlyPlainListIsRefusedAndLeftAsItWas) {
  const std::string path = dir.Write("egen.txt", "hus\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#if !defined(_WIN32)
  // On Windows the read-only flag binds every process, and the save goes
  // by the flag.
  if (MayStillWrite(path)) GTEST_SKIP() << "this process may write a read-only file";
#endif
  PlainWordFile list(path, "hus\n");
  list.Add("bil");
  // The folder would allow the rename; the file's own permission decides.
  const std::string error = list.Save();
  EXPECT_NE(error.find("egen.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  EXPECT_EQ(ReadFileBytes(path), "hus\n");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
  EXPECT_TRUE(list.HasUnsaved());
}

// A removal needs a new file beside the old one, which the folder refuses;
// an added word is only appended, which the file's own permission allows.
TEST_F(UnwritableSave, ARewriteInAFolderThatCannotBeWrittenIsRefused) {
  const std::string path = dir.Write("egen.txt", "hus\nbåt\n");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (MayStillWrite(dir.path() / "probe")) {
    fs::remove(dir.path() / "probe");
    GTEST_SKIP() << "this process may write a folder without write permission";
  }
  PlainWordFile list(path, "hus\nbåt\n");
  list.Add("bil");
  list.Remove("båt");
  const std::string error = list.Save();
  EXPECT_NE(error.find("egen.txt"), std::string::npos) << error;
  EXPECT_EQ(ReadFileBytes(path), "hus\nbåt\n");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
  EXPECT_TRUE(list.HasUnsaved());

  PlainWordFile adding(path, "hus\nbåt\n");
  adding.Add("bil");
  EXPECT_EQ(adding.Save(), "");
  EXPECT_EQ(ReadFileBytes(path), "hus\nbåt\nbil\n");
}

}  // namespace
}  // namespace stavkoll::speller
