// Keeps a protocol stream on standard output clean. The library writes its
// diagnostic lines for damaged compressed data ("GSError1", "GSError2") to
// standard error, yet anything else in the process that prints (a library
// the platform loads, a stray debugging line) must not land between the
// answers of a front end whose standard output carries them to a client (the
// ispell pipe, the language server).
#pragma once

namespace stavkoll::speller {

// Moves standard output to a new descriptor that only the caller writes to
// and points descriptor 1 at standard error, so that nothing else writing
// to standard output (the library's "GSError" diagnostic lines) can corrupt
// a protocol stream. Gives the new descriptor, or -1 on failure. Call once,
// before the library is used.
int ProtectStandardOutput();

}  // namespace stavkoll::speller
