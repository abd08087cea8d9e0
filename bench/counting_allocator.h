// Counts the heap traffic of the whole bench process. The bench binary
// replaces malloc, calloc, realloc, free and the aligned variants (glibc lets
// a program interpose them); operator new and delete of libstdc++ go through
// malloc and free, so stavkoll, Aspell and Hunspell are all seen by the same
// hook, in process.
//
// Counting is off unless switched on, so that the timed loops pay one
// predictable branch per call and nothing more. Figures are only meaningful as
// differences between two snapshots taken while counting is on.
#pragma once

#include <cstdint>

namespace bench {

struct AllocationSnapshot {
  std::uint64_t allocations = 0;  // malloc, calloc, aligned allocations, and realloc of null
  std::uint64_t reallocations = 0;
  std::uint64_t frees = 0;
  // Bytes held, as the allocator's usable sizes: what a block really costs,
  // not what was asked for. Signed: blocks made before counting began may be
  // freed while it is on.
  std::int64_t liveBytes = 0;
  // The highest liveBytes since the last ResetPeakLiveBytes.
  std::int64_t peakLiveBytes = 0;
};

// Switches counting on or off for every thread of the process (the bench runs
// on one thread).
void SetAllocationCounting(bool on);

AllocationSnapshot TakeAllocationSnapshot();

// Makes the current liveBytes the peak, so that the next snapshot's peak is
// the highest level reached after this call.
void ResetPeakLiveBytes();

// Counts while alive; restores the previous state on destruction.
class ScopedAllocationCounting {
 public:
  ScopedAllocationCounting();
  ~ScopedAllocationCounting();
  ScopedAllocationCounting(const ScopedAllocationCounting&) = delete;
  ScopedAllocationCounting& operator=(const ScopedAllocationCounting&) = delete;

 private:
  bool previous_;
};

}  // namespace bench
