// The exit statuses of stavkoll, as scripts and editors rely on them.
#pragma once

namespace stavkoll::cli {

inline constexpr int kExitAllKnown = 0;      // every word known; also -a, -vv, --help
inline constexpr int kExitUnknownWords = 1;  // unknown words were reported
inline constexpr int kExitFailure = 2;       // usage, dictionary, input or output error

}  // namespace stavkoll::cli
