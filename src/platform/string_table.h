// The library's string resources (the spelling rules) and its module handle.
#pragma once

namespace stavkoll::platform {

using ModuleHandle = void*;

// Kept by the entry point on process attach; null in a statically linked
// program, where the resources of the program itself are meant.
void SetModuleHandle(ModuleHandle module);
ModuleHandle LibraryModule();

// Copies string id into buffer as Windows-1252 text, cut to size - 1 bytes,
// always NUL-terminated when size > 0. Returns the number of bytes copied,
// 0 when the string does not exist.
int LoadStringA(ModuleHandle module, unsigned id, char* buffer, int size);

}  // namespace stavkoll::platform
