// Resizable memory blocks with the semantics of Win32 fixed global memory:
// the handle is the block's address, the size may exceed the request, and a
// resize may move the block (the new address becomes the new handle).
#pragma once

#include <cstddef>
#include <cstdint>

namespace stavkoll::platform {

using MemoryHandle = void*;

// A fixed block of at least bytes bytes, or null.
MemoryHandle GlobalAlloc(std::uint32_t bytes);
void* GlobalLock(MemoryHandle block);
bool GlobalUnlock(MemoryHandle block);
// The usable size of the block, at least what was asked for.
std::uint32_t GlobalSize(MemoryHandle block);
// The resized block (possibly moved), or null with the old block intact.
MemoryHandle GlobalReAlloc(MemoryHandle block, std::uint32_t bytes);
// Accepts null.
void GlobalFree(MemoryHandle block);

// The general-purpose allocator, for memory handed to the host and buffers of
// a call. Allocate gives null on failure; Release accepts null.
void* Allocate(std::size_t bytes);
void Release(void* memory);

}  // namespace stavkoll::platform
