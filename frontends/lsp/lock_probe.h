// Waits, with a bound, until no other program holds the lock that a save of
// the personal dictionary takes: flock on the file (Enchant's and
// Hunspell's tools lock a plain-text list so) and on its folder (the
// library's format). The library's save of its format waits for the lock
// without limit and holds the speller meanwhile; waiting here first,
// without the speller, keeps a lock holder that stopped from freezing the
// server's requests. (A plain-text list waits for its lock in its own save,
// which runs without the speller.)
#pragma once

#include <chrono>
#include <string>

namespace stavkoll::lsp {

// True when neither path nor its folder is locked, or once they are free
// within limit (looked at with growing pauses); a path or folder that does
// not exist counts as free. False after limit, with holder naming the
// locked file and the kind of lock. Always true where there is no flock.
bool WaitUntilUnlocked(const std::string& path, std::chrono::milliseconds limit, std::string& holder);

}  // namespace stavkoll::lsp
