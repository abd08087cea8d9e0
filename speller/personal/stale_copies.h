// The temporary copies that killed saves leave beside a list. Where a file
// can be made without a name (Linux), a save leaves none; elsewhere
// (Windows, some network file systems) the copy has a name from its start,
// "egen.dic~a1z", and a process killed before its rename leaves it behind,
// as earlier versions left "egen.dic.4711.3.tmp".
#pragma once

#include <string>

namespace stavkoll::speller {

// Removes the copies of the file at utf8Path that no one has written for
// some minutes: a live save writes its copy in well under a second, so an
// older one belongs to a process that is gone. Nothing is reported; it
// only tidies, and a shortage of memory leaves the copies for a later call.
void RemoveStaleCopies(const std::string& utf8Path);

// Whether name is a copy's name of the file target (names only, no folder).
bool IsCopyNameOf(const std::string& name, const std::string& target);

}  // namespace stavkoll::speller
