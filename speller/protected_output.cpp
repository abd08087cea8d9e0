#include "protected_output.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace stavkoll::speller {

int ProtectStandardOutput() {
  // Whatever stdio holds must reach the old stream before it moves.
  std::fflush(stdout);
#ifdef _WIN32
  const int protocol = _dup(1);
  if (protocol < 0) return -1;
  if (_dup2(2, 1) != 0) {
    _close(protocol);
    return -1;
  }
  _setmode(protocol, _O_BINARY);
#else
  const int protocol = dup(1);
  if (protocol < 0) return -1;
  if (dup2(2, 1) < 0) {
    close(protocol);
    return -1;
  }
#endif
  return protocol;
}

}  // namespace stavkoll::speller
