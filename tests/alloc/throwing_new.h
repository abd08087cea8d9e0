// A global operator new whose n-th call throws std::bad_alloc (and whose
// nothrow forms then give null), for the programs that show that no such
// failure escapes to a host. Linking throwing_new.cpp replaces operator new
// and delete for the whole program, so it goes into programs of their own.
#pragma once

namespace stavkoll::testing {

// Makes the n-th allocation from now fail; 0 fails none.
void ArmAllocationFailure(int n);
// Stops failing; true when the armed allocation was reached.
bool DisarmAllocationFailure();

}  // namespace stavkoll::testing
