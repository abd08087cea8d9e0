// The general-purpose allocator of both backends, with its fault hook.
#include <cstdlib>

#include "platform/fault_injection.h"
#include "platform/memory_block.h"

namespace stavkoll::platform {

void* Allocate(std::size_t bytes) {
  if (ShouldFail(FaultKind::Allocation)) return nullptr;
  return std::malloc(bytes == 0 ? 1 : bytes);
}

void Release(void* memory) { std::free(memory); }

}  // namespace stavkoll::platform
