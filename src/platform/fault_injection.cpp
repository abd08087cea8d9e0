/*
 * Counts operations by kind in one process-wide state and picks the one that must fail.
 */
#include "platform/fault_injection.h"

namespace stavkoll::platform {
namespace {

constexpr int kKinds = static_cast<int>(FaultKind::Count);

struct FaultState {
  int failAt[kKinds] = {};
  int seen[kKinds] = {};
};

FaultState& State() {
  static FaultState state;
  return state;
}

}  // namespace

void FailNthOperation(FaultKind kind, int n) {
  auto& s = State();
  s.failAt[static_cast<int>(kind)] = n;
  s.seen[static_cast<int>(kind)] = 0;
}

void ClearFaults() { State() = FaultState{}; }

int OperationsSeen(FaultKind kind) { return State().seen[static_cast<int>(kind)]; }

bool ShouldFail(FaultKind kind) {
  auto& s = State();
  const int k = static_cast<int>(kind);
  // Counted with nothing armed too, so a run without faults shows how many failure points there
  // are.
  ++s.seen[k];
  // Equality makes a fault strike once: with failAt 3, the third call fails and the fourth passes.
  return s.failAt[k] != 0 && s.seen[k] == s.failAt[k];
}

}  // namespace stavkoll::platform
