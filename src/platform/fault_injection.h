// Test-only: makes the n-th operation of a kind fail, so that tests can walk
// every failure point of a save. Counting starts when a fault is armed.
// Create counts files created for writing, Open the files opened for reading
// (failing as an I/O error would: neither missing nor refused).
//
// Only the test variant of the platform layer (STAVKOLL_FAULT_INJECTION, the
// stavkoll_testing library) has the hooks; in the shipped library and the
// tools ShouldFail is a constant false and the backends' checks fold away.
#pragma once

namespace stavkoll::platform {

enum class FaultKind { Create, Write, Rename, Allocation, Flush, Open, Count };

#if defined(STAVKOLL_FAULT_INJECTION)

// Arms a failure of the n-th (1-based) operation of kind from now on;
// 0 disarms. Every armed kind counts its operations anew.
void FailNthOperation(FaultKind kind, int n);
void ClearFaults();
// How many operations of kind ran since it was last armed or cleared.
int OperationsSeen(FaultKind kind);

// Called by the backends before each operation: true when it must fail.
bool ShouldFail(FaultKind kind);

#else

constexpr bool ShouldFail(FaultKind) { return false; }

#endif

}  // namespace stavkoll::platform
