// The string table on Windows: real resources of the module, read with user32.
#include <windows.h>

#include "platform/string_table.h"

namespace stavkoll::platform {
namespace {
ModuleHandle libraryModule = nullptr;
}  // namespace

void SetModuleHandle(ModuleHandle module) { libraryModule = module; }

ModuleHandle LibraryModule() { return libraryModule; }

int LoadStringA(ModuleHandle module, unsigned id, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // A statically linked program carries the resources itself.
  HINSTANCE instance =
      module != nullptr ? static_cast<HINSTANCE>(module) : ::GetModuleHandleA(nullptr);
  const int n = ::LoadStringA(instance, id, buffer, size);
  if (n <= 0) buffer[0] = '\0';
  return n < 0 ? 0 : n;
}

}  // namespace stavkoll::platform
