// The character sets a Hunspell .aff names with SET and its .dic is written
// in. Words and affixes are converted to UTF-8 once they are split off their
// flags, since flags are taken from the bytes as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stavkoll::expand {

enum class FileEncoding { kUtf8, kLatin1 };

// The encoding SET names ("UTF-8", "ISO8859-1"; case ignored), or none.
std::optional<FileEncoding> EncodingNamed(std::string_view name);

// text in UTF-8; none when UTF-8 input is not well-formed.
std::optional<std::string> ToUtf8(std::string_view text, FileEncoding encoding);

}  // namespace stavkoll::expand
