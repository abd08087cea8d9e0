// Adding lines to a plain-text list that other programs write too. Enchant
// and Hunspell's tools add a word by appending it under flock on the file;
// a writer that instead put a new file in the list's place would lose every
// append that waited for the lock meanwhile, since that append then lands
// in the replaced file. So words are added the same way, and the whole file
// is replaced only when something must be taken out of it.
#pragma once

#include <functional>
#include <string>

namespace stavkoll::speller {

// Opens the file for appending (creating it as an empty text file when
// missing, never its folder), takes the shared list lock (shared_list_lock.h;
// on Windows after the folder lock, which a rewrite of the list holds until
// its new file stands), reads what is on disk and appends what addition
// makes of it (nothing when it gives an empty string). When the file was put
// in another's place between the open and the lock, it starts over, with a
// pause. Gives an empty string on success, with the file's contents after
// the append in after; else a message naming the file and what kept the
// words out (the system's reason, or another program's lock that outlasted
// the wait), and the file is as it was.
std::string AppendToTextFile(const std::string& utf8Path,
                             const std::function<std::string(const std::string& onDisk)>& addition,
                             std::string& after);

}  // namespace stavkoll::speller
