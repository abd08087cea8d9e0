// Replacing a dictionary file on disk: the one way every file the library
// writes reaches its place, so that no write leaves a file half written,
// loses a word to another process's save, or changes what the file is.
//
// The new file is written beside the old one, flushed to the device, given a
// name of its own and only then renamed into the old one's place. Where the
// system allows (Linux), it has no name at all until it is complete, so a
// process killed while writing leaves no temporary file behind; elsewhere
// such a file stays under its unique name, from a save that never returned.
// The flush comes before the rename, not after it: a rename of bytes still
// in memory survives a killed process but not a power cut, after which the
// name could stand for an empty file and every word of the user be gone,
// not only the newest. Once ReplaceDictionaryFile has returned 0 the words
// are on the device, so a process killed right after keeps them.
//
// A hard link to the file is split by a replacement: the rename gives the
// name a new file, and the other names keep the old one. That is the cost
// of never leaving a half-written file behind. A symbolic link stays a
// link: the file it leads to is replaced.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_lock.h"
#include "stavkoll.h"

namespace stavkoll::userdict {

// The file that a write to a path replaces, held for as long as the object
// lives: path's symbolic links are followed to the file they lead to, and
// the folder lock (platform/file_lock.h) of that file is taken, so that
// whatever the holder reads of the file stays what is on disk until its
// replacement stands. Where the platform cannot lock, the replacement
// still works, only unguarded against other processes.
class ReplacementTarget {
 public:
  explicit ReplacementTarget(const char* path);
  ReplacementTarget(const ReplacementTarget&) = delete;
  ReplacementTarget& operator=(const ReplacementTarget&) = delete;
  ~ReplacementTarget();

  // The file to replace; it need not exist.
  const char* Path() const { return path_.c_str(); }

 private:
  std::string path_;
  platform::LockHandle lock_;
};

// Writes a dictionary file with the given word data (and the alphabet that
// format::CollectAlphabet finds in it) in target's place. The new file keeps the
// old one's mode and, where the process may set it, its owner (Windows: its
// hidden, system and archive flags). 0; 10 when the platform denies access,
// also for a read-only file, which is refused rather than replaced through
// the rename that its folder would allow; 7 for any other failure. On a
// failure the file is as it was and the temporary file is gone.
[[nodiscard]] ResultCode ReplaceDictionaryFile(const ReplacementTarget& target, const unsigned char* data,
                                 std::uint32_t length, const char* label);

// What an empty dictionary written at a path does with a file already there.
enum class ExistingFile {
  Replace,  // TRVCreateDictionary: the new, empty file takes its place
  Keep,     // setting up a missing user dictionary: another process made it
            // meanwhile, and its words stay
};

// An empty dictionary (word data of one NUL) at path, as ReplaceDictionaryFile;
// with ExistingFile::Keep, 0 and nothing written when a file stands there.
[[nodiscard]] ResultCode WriteEmptyDictionary(const char* path, const char* label, ExistingFile existing);

}  // namespace stavkoll::userdict
