/*
 * Decides whether standard output gets colour, asking the environment before the terminal itself.
 */
#include "terminal.h"

#include <cstdlib>
#include <string_view>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace stavkoll::cli {

bool StandardOutputWantsColour() {
#if defined(_WIN32)
  return false;
#else
  // Being set is enough, even to an empty value.
  if (std::getenv("NO_COLOR") != nullptr) return false;
  const char* term = std::getenv("TERM");
  if (term == nullptr || std::string_view(term) == "dumb") return false;
  return isatty(STDOUT_FILENO) == 1;
#endif
}

}  // namespace stavkoll::cli
