#include "executable_path.h"

#include <cstdlib>
#include <system_error>

namespace stavkoll::cli {

std::filesystem::path ExecutableDirectory() {
  std::error_code ec;
#if defined(_WIN32)
  // msvcrt.dll (what mingw links) fills _pgmptr with the program's full path
  // at start-up; _get_pgmptr exists only in the later runtimes.
  const char* program = _pgmptr;
  if (program == nullptr || *program == '\0') return {};
  std::filesystem::path exe(program);
#else
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
#endif
  return exe.parent_path();
}

}  // namespace stavkoll::cli
