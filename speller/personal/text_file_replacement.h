// Reading and replacing the small text files the speller layer writes
// itself: the plain-text personal word lists (the library's own files are
// saved by the library). Another checker, or a second editor, may save the
// same file at the same time, so the new contents are made from what is on
// disk under the lock that the library's saves take too.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace stavkoll::speller {

// Under the folder lock: reads the file (nothing when it is missing or
// empty), lets merge turn that into the new contents, and puts them in the
// file's place through the one replacement of the library's platform layer
// (platform/file_replacement.h): a symbolic link is followed, mode and
// owner are kept, a read-only file or folder is refused. Gives an empty
// string on success, else a message naming the file, with the system's
// reason ("Permission denied", "No space left on device"); on a failure the
// old file is left as it was.
std::string ReplaceTextFile(const std::string& utf8Path,
                            const std::function<std::string(const std::optional<std::string>& onDisk)>& merge);

// The contents of a file; nothing when it cannot be read, with the reason
// in error.
std::optional<std::string> ReadTextFile(const std::string& utf8Path, std::string& error);

}  // namespace stavkoll::speller
