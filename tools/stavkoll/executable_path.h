// Where the running program lies, to find files installed beside it.
#pragma once

#include <filesystem>

namespace stavkoll::cli {

// The folder holding the running program, or an empty path when the
// platform does not say.
std::filesystem::path ExecutableDirectory();

}  // namespace stavkoll::cli
