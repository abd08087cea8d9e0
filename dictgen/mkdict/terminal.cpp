/*
 * Asks the platform's isatty about file descriptor 2, turning any nonzero answer into true.
 */
#include "terminal.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace stavkoll::mkdict {

bool StderrIsTerminal() {
#ifdef _WIN32
  return _isatty(2) != 0;
#else
  return isatty(2) != 0;
#endif
}

}  // namespace stavkoll::mkdict
