// The few MessagePack types of wordfreq's lists (arrays, maps, strings and
// small unsigned integers), read from bytes in memory. Every read checks the
// bytes left before it looks at them; a failed read leaves the reader where
// it was and says what it expected at which byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace stavkoll::dictgen {

class MessagePackReader {
 public:
  explicit MessagePackReader(std::string_view bytes) : bytes_(bytes) {}

  // Each reads one value of its type (an array or map: its header, the
  // count of what follows) and returns false, with error set, when the next
  // value is of another type or is cut short.
  [[nodiscard]] bool ReadArray(std::uint32_t& count, std::string& error);
  [[nodiscard]] bool ReadMap(std::uint32_t& count, std::string& error);
  [[nodiscard]] bool ReadString(std::string_view& text, std::string& error);
  [[nodiscard]] bool ReadUnsigned(std::uint64_t& value, std::string& error);

  std::size_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  // The big-endian integer of width bytes after the type byte, when the
  // bytes are there.
  [[nodiscard]] bool ReadLength(std::size_t width, std::uint64_t& value) const;
  bool Fail(const char* expected, std::string& error) const;

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace stavkoll::dictgen
