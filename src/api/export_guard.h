// The one guard that every export runs its work behind, so that no failure
// escapes to the host, whose code may be C or another language that cannot
// catch a C++ exception: an allocation that fails gives 1, any other
// failure 2. The library's own code reports failures as result codes; the
// guard is for what the standard library throws (a std::vector that cannot
// grow, a std::string that cannot be copied). The whole rule for a shortage
// of memory is platform/memory_shortage.h's.
#pragma once

#include <new>

#include "stavkoll.h"

namespace stavkoll::api {

template <typename Work>
[[nodiscard]] ResultCode Guarded(Work work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return TRV_ERR_NO_MEMORY;
  } catch (...) {
    return TRV_ERR_FAILED;
  }
}

}  // namespace stavkoll::api
