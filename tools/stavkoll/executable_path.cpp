#include "executable_path.h"

#include <cstdlib>
#include <system_error>

namespace stavkoll::cli {

std::filesystem::path ExecutableDirectory() {
  std::error_code ec;
#if defined(_WIN32)
  char* program = nullptr;
  if (_get_pgmptr(&program) != 0 || program == nullptr) return {};
  std::filesystem::path exe(program);
#else
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
#endif
  return exe.parent_path();
}

}  // namespace stavkoll::cli
