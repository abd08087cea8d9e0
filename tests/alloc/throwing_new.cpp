#include "throwing_new.h"

#include <cstdlib>
#include <new>

namespace {

int failAt = 0;  // 0: no allocation fails
int seen = 0;

}  // namespace

namespace stavkoll::testing {

void ArmAllocationFailure(int n) {
  seen = 0;
  failAt = n;
}

bool DisarmAllocationFailure() {
  const bool reached = failAt != 0 && seen >= failAt;
  failAt = 0;
  return reached;
}

}  // namespace stavkoll::testing

// gcc takes the free of these replacements for a free of memory from the
// library's operator new, which it is not: both halves are here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Every form, so that none comes from elsewhere (the sanitizers bring their
// own) and every new is freed by the matching delete.
void* operator new(std::size_t size) {
  if (failAt != 0 && ++seen == failAt) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
