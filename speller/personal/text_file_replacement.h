// Replaces a small text file on disk the safe way, for the personal word
// lists the speller layer writes itself (the library's own files are saved
// by the library). Another checker, or a second editor, may save the same
// file at the same time, so the new contents are made from what is on disk
// under a lock.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace stavkoll::speller {

// Under an exclusive lock: reads the file (nothing when it is missing),
// lets merge turn that into the new contents, writes them to a temporary
// file with a unique name in the same folder, flushes it to the disk, gives
// it the old file's permissions and renames it over the file. A path that
// is a symbolic link is followed, so the link stays and its target is
// replaced. Gives an empty string on success, else a message with the
// system's reason ("Permission denied", "No space left on device"); on a
// failure the old file is left as it was.
std::string ReplaceTextFile(const std::string& utf8Path,
                            const std::function<std::string(const std::optional<std::string>& onDisk)>& merge);

// The contents of a file; nothing when it cannot be read, with the reason
// in error.
std::optional<std::string> ReadTextFile(const std::string& utf8Path, std::string& error);

}  // namespace stavkoll::speller
