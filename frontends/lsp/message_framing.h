// The base protocol of the Language Server Protocol: every message is a
// header block ("Content-Length: N", other fields, an empty line) followed
// by N bytes of JSON.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace stavkoll::lsp {

// The biggest message body taken: a 64 MiB document escaped in JSON fits
// (its line breaks and quotes written as two bytes each), and a broken or
// hostile header cannot make the server hold gigabytes.
inline constexpr std::size_t kMaxMessageBytes = 96u << 20;
// A header line longer than any real one.
inline constexpr std::size_t kMaxHeaderLineBytes = 8192;

// Where the bytes come from: standard input, or memory in the tests.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to size bytes into buffer; 0 at the end of the input.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* buffer, std::size_t size) override;

 private:
  std::string_view bytes_;
};

enum class FrameStatus {
  kMessage,   // body holds one message
  kBadFrame,  // a header block without a usable length, or a body too big;
              // its bytes are skipped and the next message can follow
  kEnd        // the input ended (a message cut short is dropped)
};

// Splits the input into messages. Header lines may end in "\r\n", as the
// protocol says, or in "\n" alone; field names are matched in any case.
class MessageReader {
 public:
  explicit MessageReader(ByteSource& source) : source_(source) {}

  // The next message into body; for kBadFrame, problem says what was wrong.
  FrameStatus Next(std::string& body, std::string& problem);

 private:
  enum class LineStatus { kLine, kTooLong, kEnd };
  LineStatus ReadLine(std::string& line);
  bool Fill();
  // Takes n bytes into out (or drops them when out is null); false at the end.
  bool Take(std::uint64_t n, std::string* out);

  ByteSource& source_;
  std::string buffer_;
  std::size_t pos_ = 0;
};

// body with its header, ready to write.
std::string FramedMessage(std::string_view body);

}  // namespace stavkoll::lsp
