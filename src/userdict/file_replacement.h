// Replacing a dictionary file on disk, through the one replacement that
// every writer of files uses (platform/file_replacement.h): written beside,
// flushed, renamed over, under the folder lock, mode and owner kept.
#pragma once

#include <cstdint>

#include "platform/file_replacement.h"
#include "stavkoll.h"

namespace stavkoll::userdict {

using platform::ReplacementTarget;

// Writes a dictionary file with the given word data (and the alphabet that
// format::CollectAlphabet finds in it) in target's place, as
// platform::ReplaceFile does. 0; 10 when the platform denies access, also
// for a read-only file; 7 for any other failure. On a failure the file is
// as it was and the temporary file is gone.
[[nodiscard]] ResultCode ReplaceDictionaryFile(const ReplacementTarget& target, const unsigned char* data,
                                 std::uint32_t length, const char* label);

// What an empty dictionary written at a path does with a file already there.
enum class ExistingFile {
  Replace,  // TRVCreateDictionary: the new, empty file takes its place
  Keep,     // setting up a missing user dictionary: another process made it
            // meanwhile, and its words stay
};

// An empty dictionary (word data of one NUL) at path, as ReplaceDictionaryFile;
// with ExistingFile::Keep, 0 and nothing written when a file stands there,
// 7 and nothing written when a look cannot tell whether one does.
[[nodiscard]] ResultCode WriteEmptyDictionary(const char* path, const char* label, ExistingFile existing);

}  // namespace stavkoll::userdict
