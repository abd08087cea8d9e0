// Word data blocks on Windows: fixed global memory from kernel32.
#include <windows.h>

#include "platform/fault_injection.h"
#include "platform/memory_block.h"

namespace stavkoll::platform {

MemoryHandle GlobalAlloc(std::uint32_t bytes) {
  if (ShouldFail(FaultKind::Allocation)) return nullptr;
  return ::GlobalAlloc(GMEM_FIXED, bytes);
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
  return ::GlobalReAlloc(block, bytes, GMEM_MOVEABLE);
}

void GlobalFree(MemoryHandle block) {
  if (block != nullptr) ::GlobalFree(block);
}

}  // namespace stavkoll::platform
