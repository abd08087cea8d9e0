// Keeps a protocol stream on standard output clean of other writers.
#pragma once

namespace stavkoll::speller {

// Moves standard output to a new descriptor that only the caller writes to
// and points descriptor 1 at standard error, so that nothing else writing to
// standard output (the library's "GSError" diagnostic lines) can corrupt a
// protocol stream. Gives the new descriptor, or -1 on failure. Call once,
// before the library is used. On Windows the new descriptor is in binary
// mode, so that "\n" is not written as "\r\n" behind a byte count.
int ProtectStandardOutput();

}  // namespace stavkoll::speller
