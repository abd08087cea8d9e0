// The program's protocol stream: standard input read as raw bytes, and the
// descriptor that ProtectStandardOutput gave for writing.
#pragma once

#include <cstddef>
#include <string_view>

#include "message_framing.h"

namespace stavkoll::lsp {

// Standard input in binary mode (on Windows a text-mode stream would turn
// "\r\n" into "\n" inside a counted body).
class StandardInput : public ByteSource {
 public:
  StandardInput();
  std::size_t Read(char* buffer, std::size_t size) override;
};

// Writes all of bytes to descriptor fd; false when the stream is gone.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace stavkoll::lsp
