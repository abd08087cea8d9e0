#include "executable_path.h"

#include <cstdlib>
#include <system_error>

namespace stavkoll::cli {

std::filesystem::path ExecutableDirectory() {
  std::error_code ec;
#if defined(_WIN32)
  // The C runtime's full path of the program, filled in at start-up.
  if (_pgmptr == nullptr || *_pgmptr == '\0') return {};
  const std::filesystem::path exe(_pgmptr);
#else
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
#endif
  return exe.parent_path();
}

}  // namespace stavkoll::cli
