// The malloc family of the bench process, forwarded to glibc's own entry
// points (__libc_malloc & co.), which stay reachable when a program replaces
// malloc. Nothing here may allocate.
#include "counting_allocator.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" {
// Declared by hand because glibc's headers do not offer them. Calling malloc itself from the
// replacements below would recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace bench {
namespace {

// These atomics are constant-initialized, so they are ready for allocations made before any
// constructor has run.
std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> reallocations{0};
std::atomic<std::uint64_t> frees{0};
// Signed, because a block allocated while counting was off may be freed while it is on, which can
// take the sum below zero.
std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakLiveBytes{0};

// The size glibc really set aside, often more than was asked for. Adding and subtracting the same
// measure makes a block cancel out when freed.
std::int64_t UsableSize(void* block) {
  return static_cast<std::int64_t>(malloc_usable_size(block));
}

void AddLive(std::int64_t bytes) {
  const std::int64_t now = liveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::int64_t peak = peakLiveBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once this thread has stored its value or
  // another has stored one at least as high.
  while (now > peak && !peakLiveBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

void* Allocated(void* block) {
  if (block != nullptr && counting.load(std::memory_order_relaxed)) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    AddLive(UsableSize(block));
  }
  return block;
}

// Must run before the block is released, since its size is read from the block.
void Freeing(void* block) {
  if (block != nullptr && counting.load(std::memory_order_relaxed)) {
    frees.fetch_add(1, std::memory_order_relaxed);
    liveBytes.fetch_sub(UsableSize(block), std::memory_order_relaxed);
  }
}

}  // namespace

void SetAllocationCounting(bool on) { counting.store(on, std::memory_order_relaxed); }

// The counters are read one after another, so other threads allocating meanwhile can make them
// differ slightly in time.
AllocationSnapshot TakeAllocationSnapshot() {
  AllocationSnapshot s;
  s.allocations = allocations.load(std::memory_order_relaxed);
  s.reallocations = reallocations.load(std::memory_order_relaxed);
  s.frees = frees.load(std::memory_order_relaxed);
  s.liveBytes = liveBytes.load(std::memory_order_relaxed);
  s.peakLiveBytes = peakLiveBytes.load(std::memory_order_relaxed);
  return s;
}

void ResetPeakLiveBytes() {
  peakLiveBytes.store(liveBytes.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

// Remembers the former setting, so that the end of an inner scope does not switch counting off for
// an outer one.
ScopedAllocationCounting::ScopedAllocationCounting()
    : previous_(counting.exchange(true, std::memory_order_relaxed)) {}

ScopedAllocationCounting::~ScopedAllocationCounting() { SetAllocationCounting(previous_); }

}  // namespace bench

extern "C" {

void* malloc(std::size_t size) { return bench::Allocated(__libc_malloc(size)); }

void* calloc(std::size_t count, std::size_t size) {
  return bench::Allocated(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) {
  if (block == nullptr) return malloc(size);
  // Read once, so that the sizes before and after are either both taken or both left out, even if
  // counting is switched meanwhile.
  const bool on = bench::counting.load(std::memory_order_relaxed);
  // The old size has to be taken now, as the block may be gone after the call. Growing from 24 to
  // 40 usable bytes then adds 16.
  const std::int64_t before = on ? bench::UsableSize(block) : 0;
  void* moved = __libc_realloc(block, size);
  if (on) {
    // If a request for a nonzero size fails, the old block stays valid and no counter changes.
    if (moved != nullptr) {
      bench::reallocations.fetch_add(1, std::memory_order_relaxed);
      bench::AddLive(bench::UsableSize(moved) - before);
    } else if (size == 0) {
      // realloc(p, 0) freed p.
      bench::frees.fetch_add(1, std::memory_order_relaxed);
      bench::liveBytes.fetch_sub(before, std::memory_order_relaxed);
    }
  }
  return moved;
}

void* reallocarray(void* block, std::size_t count, std::size_t size) {
  std::size_t bytes = 0;
  // A product that overflows would wrap to a small size, so the request fails and the old block is
  // left untouched.
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(block, bytes);
}

void free(void* block) {
  bench::Freeing(block);
  __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) {
  return bench::Allocated(__libc_memalign(alignment, size));
}

// Counted once, inside memalign; posix_memalign and valloc take the same path.
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  // A power of two shares no bit with the number below it: 32 & 31 is 0, while 24 & 23 is 16 and
  // is refused. Errors are returned as codes, and the caller's pointer is set only on success.
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* block = memalign(alignment, size);
  if (block == nullptr) return ENOMEM;
  *out = block;
  return 0;
}

void* valloc(std::size_t size) { return memalign(4096, size); }

}  // extern "C"
