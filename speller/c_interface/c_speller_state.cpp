/*
 * Keeps the lock and the message in function-local statics, built on first use, so code running
 * during static initialization can already call in.
 */
#include "c_speller_state.h"

#include <cstring>

namespace stavkoll::speller::c_interface {
namespace {

std::string& Message() {
  static std::string message;
  return message;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::mutex& StateLock() {
  static std::mutex lock;
  return lock;
}

const std::string& LastError() { return Message(); }

void SetLastError(std::string_view message) { Message().assign(message); }

bool CopyCut(std::string_view text, char* buffer, std::size_t size) {
  std::size_t length = text.size();
  const bool fits = length < size;
  if (!fits) {
    // Room is left for the NUL: "aö" (3 bytes) with size 3 starts at 2, a continuation byte, and
    // is cut to 1.
    length = size - 1;
    while (length > 0 && IsContinuationByte(text[length])) --length;
  }
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return fits;
}

}  // namespace stavkoll::speller::c_interface
