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

}  // namespace stavkoll::lsp
