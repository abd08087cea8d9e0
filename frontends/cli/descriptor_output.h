// An output stream over a file descriptor that remembers why a write
// failed, so that "stavkoll -l ... > /dev/full" ends with an error instead of
// the status of a run that went well.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace stavkoll::cli {

class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // The system's reason for the first failed write ("No space left on
  // device"), empty while every write went through.
  const std::string& Failure() const { return failure_; }

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;

 private:
  bool Drain();
  bool WriteAll(const char* data, std::size_t size);

  int fd_;
  std::array<char, 1 << 16> buffer_{};
  std::string failure_;
};

// The stream and its buffer together.
class DescriptorOutput {
 public:
  explicit DescriptorOutput(int fd) : buffer_(fd), stream_(&buffer_) {}
  std::ostream& Stream() { return stream_; }
  // Flushes; the system's reason when a write failed, else empty.
  std::string Finish();

 private:
  DescriptorBuffer buffer_;
  std::ostream stream_;
};

// Whether two descriptors write to one stream (the same pipe, terminal or
// file), so that what goes to one lands among what goes to the other. On
// Windows two pipes are taken for one, since a pipe there has no identity
// to compare.
bool SameStream(int a, int b);

}  // namespace stavkoll::cli
