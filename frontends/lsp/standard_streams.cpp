/*
 * Moves raw bytes through descriptors in calls of at most 1 MiB, repeating a call that a signal
 * interrupted.
 */
#include "standard_streams.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace stavkoll::lsp {
namespace {

// Small enough for every platform's read and write counts.
constexpr std::size_t kMaxTransfer = 1u << 20;

}  // namespace

StandardInput::StandardInput() {
#ifdef _WIN32
  _setmode(0, _O_BINARY);
#endif
}

std::size_t StandardInput::Read(char* buffer, std::size_t size) {
  const std::size_t n = size < kMaxTransfer ? size : kMaxTransfer;
  for (;;) {
#ifdef _WIN32
    const int got = _read(0, buffer, static_cast<unsigned>(n));
#else
    const ssize_t got = read(0, buffer, n);
#endif
    if (got >= 0) return static_cast<std::size_t>(got);
    // A failed read looks like the end of input: the caller gets 0 for both.
    if (errno != EINTR) return 0;
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t n = bytes.size() < kMaxTransfer ? bytes.size() : kMaxTransfer;
#ifdef _WIN32
    const int put = _write(fd, bytes.data(), static_cast<unsigned>(n));
#else
    const ssize_t put = write(fd, bytes.data(), n);
#endif
    if (put < 0) {
      if (errno == EINTR) continue;
      // Earlier rounds may already have written the front of bytes.
      return false;
    }
    // A call may take only part: with 4 of 10 bytes taken, the next round writes the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

}  // namespace stavkoll::lsp
