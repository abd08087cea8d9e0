// How the library reports a shortage of memory: as a value, never as an
// exception that reaches the host. One rule, in three parts:
//
// 1. Memory the library asks for itself comes from an allocation that answers
//    null, straight into its owner: Allocate into a PlatformBuffer (memory
//    handed to the host, a call's buffers), GlobalAlloc into a MemoryBlock
//    (word data), new (std::nothrow) into a std::unique_ptr (the library's
//    own tables). The null becomes the caller's failure value on
//    the spot: false, LoadResult::NoMemory, a null result, and at the export
//    TRV_ERR_NO_MEMORY, whichever export it is.
// 2. The standard library's containers and strings throw std::bad_alloc
//    instead. The export guard (api/export_guard.h) catches it, and turns
//    it into TRV_ERR_NO_MEMORY; with it come down the owners above, so
//    nothing leaks.
// 3. A function whose contract promises an answer instead, and its state
//    as it was (UserWordList::Add: false, the list unchanged), wraps the
//    growth it guards in Grows() below. No other code catches
//    std::bad_alloc.
#pragma once

#include <new>

namespace stavkoll::platform {

// Runs grow, which may make a standard container grow: false when that ran
// out of memory (std::bad_alloc), true when grow ran to its end. grow must
// leave what it changes as it was when it throws; every other exception
// passes on.
template <typename Grow>
[[nodiscard]] bool Grows(Grow&& grow) {
  try {
    grow();
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace stavkoll::platform
