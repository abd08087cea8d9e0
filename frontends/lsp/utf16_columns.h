// Positions in a line as the Language Server Protocol counts them (UTF-16
// code units) and as the server stores the line (UTF-8 bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace stavkoll::lsp {

// The byte offset in line of UTF-16 column. A column past the end gives the
// line's length, as the protocol asks ("defaults back to the line length");
// a column inside a character (between the two halves of a surrogate pair)
// gives the start of that character. A byte that is not UTF-8 counts as one
// unit, so that every byte has a column.
std::size_t ByteOffsetOfColumn(std::string_view line, std::uint64_t column);

// The UTF-16 column of a byte offset in line (at most line.size()).
std::uint64_t ColumnOfByteOffset(std::string_view line, std::size_t byteOffset);

// ColumnOfByteOffset for offsets that mostly ascend, each found from the one
// before: the columns of a line's findings take one walk of the line, not
// one walk each (a line of 100 words of 10,000 letters took a second).
class ColumnCursor {
 public:
  explicit ColumnCursor(std::string_view line) : line_(line) {}
  std::uint64_t ColumnOf(std::size_t byteOffset);

 private:
  std::string_view line_;
  std::size_t pos_ = 0;      // a character's start, at most the last offset asked
  std::uint64_t units_ = 0;  // the column of pos_
};

}  // namespace stavkoll::lsp
