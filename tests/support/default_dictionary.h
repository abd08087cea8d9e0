// Where the build put the default Swedish dictionary, for tests that use it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace stavkoll::testing {

// share/stavkoll/sv_SE.dic in the build tree, the parent of the tests' data
// folder; empty when it is not built (the test then skips).
inline std::string DefaultDictionaryPath() {
  const char* data = std::getenv("STAVKOLL_TEST_DATA");
  if (data == nullptr) return {};
  const std::filesystem::path path =
      std::filesystem::path(data).parent_path() / "share" / "stavkoll" / "sv_SE.dic";
  return std::filesystem::exists(path) ? path.string() : std::string();
}

}  // namespace stavkoll::testing
