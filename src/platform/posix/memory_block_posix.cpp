// POSIX stand-ins for Win32 fixed global memory: a size word in front of the
// bytes, so that GlobalSize can answer, rounded up to 16 bytes as Windows does.
#include <cstdlib>
#include <cstring>

#include "platform/fault_injection.h"
#include "platform/memory_block.h"

namespace stavkoll::platform {
namespace {

constexpr std::size_t kHeader = 16;  // keeps the bytes 16-aligned

std::uint32_t RoundUp(std::uint32_t bytes) { return (bytes + 15u) & ~15u; }

std::uint32_t& SizeOf(MemoryHandle block) {
  return *reinterpret_cast<std::uint32_t*>(static_cast<char*>(block) - kHeader);
}

}  // namespace

MemoryHandle GlobalAlloc(std::uint32_t bytes) {
  if (ShouldFail(FaultKind::Allocation) || bytes > 0xFFFFFFF0u) return nullptr;
  const std::uint32_t size = RoundUp(bytes == 0 ? 1 : bytes);
  char* raw = static_cast<char*>(std::malloc(kHeader + size));
  if (raw == nullptr) return nullptr;
  MemoryHandle block = raw + kHeader;
  SizeOf(block) = size;
  return block;
}

void* GlobalLock(MemoryHandle block) { return block; }

bool GlobalUnlock(MemoryHandle) { return true; }

std::uint32_t GlobalSize(MemoryHandle block) { return block == nullptr ? 0 : SizeOf(block); }

MemoryHandle GlobalReAlloc(MemoryHandle block, std::uint32_t bytes) {
  if (block == nullptr) return GlobalAlloc(bytes);
  if (ShouldFail(FaultKind::Allocation) || bytes > 0xFFFFFFF0u) return nullptr;
  const std::uint32_t size = RoundUp(bytes == 0 ? 1 : bytes);
  char* raw = static_cast<char*>(std::realloc(static_cast<char*>(block) - kHeader, kHeader + size));
  if (raw == nullptr) return nullptr;
  MemoryHandle moved = raw + kHeader;
  SizeOf(moved) = size;
  return moved;
}

void GlobalFree(MemoryHandle block) {
  if (block != nullptr) std::free(static_cast<char*>(block) - kHeader);
}

}  // namespace stavkoll::platform
