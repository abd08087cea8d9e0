// The process's resident set, for a second view of a load beside the heap
// counts: it also sees files a checker maps instead of reading.
#pragma once

namespace bench {

// Resident bytes of this process (Linux /proc/self/statm), 0 when unknown.
long ResidentBytes();

}  // namespace bench
