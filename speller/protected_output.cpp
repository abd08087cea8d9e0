#include "protected_output.h"

#include <cstdio>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace stavkoll::speller {

int ProtectStandardOutput() {
  // Whatever the C streams hold already belongs to the old standard output.
  std::fflush(stdout);
#if defined(_WIN32)
  const int own = _dup(1);
  if (own < 0) return -1;
  // Protocol bytes go out exactly as written: no CR before each LF.
  _setmode(own, _O_BINARY);
  if (_dup2(2, 1) != 0) {
    _close(own);
    return -1;
  }
  // Code that writes through the Win32 handle rather than the C runtime's
  // descriptor goes to standard error too.
  SetStdHandle(STD_OUTPUT_HANDLE, GetStdHandle(STD_ERROR_HANDLE));
#else
  const int own = fcntl(1, F_DUPFD_CLOEXEC, 3);
  if (own < 0) return -1;
  if (dup2(2, 1) < 0) {
    close(own);
    return -1;
  }
#endif
  return own;
}

}  // namespace stavkoll::speller
