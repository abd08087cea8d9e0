// Where the code of the speller layer lies on disk, to find files installed
// beside it. The layer is linked into programs (stavkoll, stavkoll-lsp) and
// into modules that a host loads (the Enchant provider, the Python
// extension): in a module, "beside" means beside the module, not beside the
// host program that loaded it.
#pragma once

#include <filesystem>

namespace stavkoll::speller {

// The folder of the program or module that holds this code, or an empty path
// when the platform does not say.
std::filesystem::path ModuleDirectory();

}  // namespace stavkoll::speller
