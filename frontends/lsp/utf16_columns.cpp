#include "utf16_columns.h"

#include "windows1252.h"

namespace stavkoll::lsp {
namespace {

// Characters beyond the Basic Multilingual Plane take a surrogate pair.
std::uint64_t Utf16Units(char32_t cp) { return cp > 0xFFFF && cp != text::kInvalidUtf8 ? 2 : 1; }

// The UTF-16 units of the character at pos, with pos moved behind it. Most
// of a line is taken without a call: ASCII, and the two-byte characters
// ("å", "ä", "ö": C2 to DF and a continuation byte are always valid).
std::uint64_t Step(std::string_view line, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(line[pos]);
  if (lead < 0x80) {
    ++pos;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < line.size() &&
      (static_cast<unsigned char>(line[pos + 1]) & 0xC0) == 0x80) {
    pos += 2;
    return 1;
  }
  return Utf16Units(text::DecodeUtf8(line, pos));
}

}  // namespace

std::size_t ByteOffsetOfColumn(std::string_view line, std::uint64_t column) {
  std::size_t pos = 0;
  std::uint64_t units = 0;
  while (pos < line.size()) {
    std::size_t next = pos;
    const std::uint64_t width = Step(line, next);
    if (units + width > column) return pos;
    units += width;
    pos = next;
  }
  return line.size();
}

std::uint64_t ColumnOfByteOffset(std::string_view line, std::size_t byteOffset) {
  std::size_t pos = 0;
  std::uint64_t units = 0;
  while (pos < line.size() && pos < byteOffset) units += Step(line, pos);
  return units;
}

std::uint64_t ColumnCursor::ColumnOf(std::size_t byteOffset) {
  if (byteOffset < pos_) {
    pos_ = 0;
    units_ = 0;
  }
  // Up to the last character that starts before byteOffset, as
  // ColumnOfByteOffset counts: an offset inside a character counts it.
  while (pos_ < line_.size() && pos_ < byteOffset) {
    std::size_t next = pos_;
    const std::uint64_t width = Step(line_, next);
    if (next > byteOffset) return units_ + width;
    units_ += width;
    pos_ = next;
  }
  return units_;
}

}  // namespace stavkoll::lsp
