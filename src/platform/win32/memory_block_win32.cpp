// Word data blocks on Windows: fixed global memory from kernel32.
#include <windows.h>

#include "platform/fault_injection.h"
#include "platform/memory_block.h"

namespace stavkoll::platform {
namespace {

// A block of no bytes is still a block (the POSIX backend agrees): Windows
// would hand out a zero-length block or, for a resize, may discard it.
SIZE_T AtLeastOne(std::uint32_t bytes) { return bytes == 0 ? 1 : bytes; }

}  // namespace

MemoryHandle GlobalAlloc(std::uint32_t bytes) {
  if (ShouldFail(FaultKind::Allocation)) return nullptr;
  return ::GlobalAlloc(GMEM_FIXED, AtLeastOne(bytes));
}

void* GlobalLock(MemoryHandle block) { return ::GlobalLock(block); }

bool GlobalUnlock(MemoryHandle block) {
  ::GlobalUnlock(block);
  return true;
}

std::uint32_t GlobalSize(MemoryHandle block) {
  return block == nullptr ? 0 : static_cast<std::uint32_t>(::GlobalSize(block));
}

MemoryHandle GlobalReAlloc(MemoryHandle block, std::uint32_t bytes) {
  if (block == nullptr) return GlobalAlloc(bytes);
  if (ShouldFail(FaultKind::Allocation)) return nullptr;
  return ::GlobalReAlloc(block, AtLeastOne(bytes), GMEM_MOVEABLE);
}

void GlobalFree(MemoryHandle block) {
  if (block != nullptr) ::GlobalFree(block);
}

}  // namespace stavkoll::platform
