// The string table on POSIX: the rule strings compiled into the library as
// Windows-1252 bytes (resources/rule_strings_cp1252.cpp, generated).
#include <cstring>

#include "platform/string_table.h"
#include "resources/rule_strings.h"

namespace stavkoll::platform {
namespace {
ModuleHandle libraryModule = nullptr;
}  // namespace

void SetModuleHandle(ModuleHandle module) { libraryModule = module; }

ModuleHandle LibraryModule() { return libraryModule; }

int LoadStringA(ModuleHandle, unsigned id, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  const char* text = resources::FindRuleString(id);
  if (text == nullptr) {
    buffer[0] = '\0';
    return 0;
  }
  std::size_t n = std::strlen(text);
  if (n > static_cast<std::size_t>(size - 1)) n = static_cast<std::size_t>(size - 1);
  std::memcpy(buffer, text, n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

}  // namespace stavkoll::platform
