// Keeps a protocol stream on standard output clean. The library writes its
// diagnostic lines for damaged compressed data ("GSError1", "GSError2") to
// standard output, which is its design and stays so; a front end whose
// standard output carries answers to a client (the ispell pipe, the
// language server) must not let them land between its answers.
#pragma once

namespace stavkoll::speller {

// Moves standard output to a new descriptor that only the caller writes to
// and points descriptor 1 at standard error, so that nothing else writing
// to standard output (the library's "GSError" diagnostic lines) can corrupt
// a protocol stream. Gives the new descriptor, or -1 on failure. Call once,
// before the library is used.
int ProtectStandardOutput();

}  // namespace stavkoll::speller
