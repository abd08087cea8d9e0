/*
 * Puts descriptors 1 and 2 on two files, calls ProtectStandardOutput, writes once through stdio
 * and once through the descriptor it returned, then reads the files to see where each write went.
 * The descriptors belong to the whole process, so the real ones are saved first and put back
 * before the files are compared.
 */
#include "protected_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define write _write
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace stavkoll::speller {
namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int OpenForWriting(const std::filesystem::path& path) {
#if defined(_WIN32)
  // Without _O_BINARY, Windows would write each newline as two bytes, and Contents reads the bytes
  // raw.
  return _open(path.string().c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0600);
#else
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
#endif
}

// The library's diagnostic lines, written with puts as the library does,
// must reach standard error, and what the caller writes to the descriptor it
// was given must reach the old standard output, in full and unchanged.
TEST(ProtectStandardOutput, SendsOtherWritersToStandardError) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::filesystem::path outPath = dir / "stavkoll_protected_stdout.txt";
  const std::filesystem::path errPath = dir / "stavkoll_protected_stderr.txt";
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = dup(1);
  const int savedErr = dup(2);
  ASSERT_GE(savedOut, 0);
  ASSERT_GE(savedErr, 0);
  const int outFile = OpenForWriting(outPath);
  const int errFile = OpenForWriting(errPath);
  ASSERT_GE(outFile, 0);
  ASSERT_GE(errFile, 0);
  dup2(outFile, 1);
  dup2(errFile, 2);
  close(outFile);
  close(errFile);

  const int own = ProtectStandardOutput();
  // Only noted here and asserted after the restore: an ASSERT that returned now would leave the
  // test program's own output going to the files.
  const bool protectedOk = own >= 0;
  if (protectedOk) {
    std::puts("GSError1");
    // puts only fills a buffer; the flush must come while descriptor 1 is still redirected.
    std::fflush(stdout);
    const char answer[] = "& komer 1 0: kommer\n\n";
    const int written = static_cast<int>(write(own, answer, sizeof answer - 1));
    EXPECT_EQ(written, static_cast<int>(sizeof answer - 1));
    close(own);
  }

  std::fflush(stdout);
  dup2(savedOut, 1);
  dup2(savedErr, 2);
  close(savedOut);
  close(savedErr);
  ASSERT_TRUE(protectedOk);
  EXPECT_EQ(Contents(outPath), "& komer 1 0: kommer\n\n");
  EXPECT_NE(Contents(errPath).find("GSError1"), std::string::npos);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
}

}  // namespace
}  // namespace stavkoll::speller
