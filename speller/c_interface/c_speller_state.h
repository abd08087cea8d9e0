// What the C interface keeps for the whole process: the one lock that takes
// its calls one at a time (the library behind it has one state a process and
// holds no lock of its own) and the message of the last failure.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace stavkoll::speller::c_interface {

std::mutex& StateLock();

// Within the lock.
const std::string& LastError();
void SetLastError(std::string_view message);

// Copies text with its NUL into buffer (size above 0), cut to fit at the
// start of a UTF-8 character, never inside one; false when it was cut.
bool CopyCut(std::string_view text, char* buffer, std::size_t size);

}  // namespace stavkoll::speller::c_interface
