// The smallest compressed word data that loads, for tests that need a
// dictionary that is not editable.
#pragma once

#include <string>

namespace stavkoll::testing {

// One stream-coded block holding the word "apa": a pair description that
// leaves all 256 codes literal (skip 128, skip 128), the code length 4
// (little-endian), the codes "apa" NUL.
inline std::string CompressedApaData() { return std::string("\xFF\xFF\x04\0\0\0apa\0", 10); }

}  // namespace stavkoll::testing
