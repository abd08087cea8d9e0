// Character sets of the dictionary compiler: UTF-8 and Windows-1252 input,
// Windows-1252 ("WP") or Mac Roman ("WB") dictionary text, UTF-8 output.
#pragma once

#include <optional>
#include <string>

namespace stavkoll::mkdict {

enum class InputEncoding { Utf8, Windows1252 };
enum class TextCharset { Windows1252, MacRoman };

// The Windows-1252 byte of a Unicode code point, or none when the code page
// has no such character (C1 controls included).
std::optional<unsigned char> Windows1252FromCodePoint(char32_t cp);
// The code point of a Windows-1252 byte; none for the five unassigned bytes.
std::optional<char32_t> CodePointFromWindows1252(unsigned char b);

// A line decoded into Windows-1252 bytes. Error: the line is not valid in
// its encoding, or holds a character Windows-1252 cannot hold.
struct Decoded {
  std::string text;
  const char* error = nullptr;  // null on success
};
Decoded DecodeLine(const std::string& line, InputEncoding encoding);

// Windows-1252 text in the dictionary's character set; none when a character
// has no counterpart there (or none that converts back to the same text).
std::optional<std::string> ToDictionaryText(const std::string& windows1252, TextCharset charset);
// Dictionary text as Windows-1252; bytes without counterpart become '?'.
// unmapped, when given, counts them.
std::string FromDictionaryText(const std::string& text, TextCharset charset,
                               std::size_t* unmapped = nullptr);

// Windows-1252 text as UTF-8; the unassigned bytes become U+FFFD.
std::string Utf8FromWindows1252(const std::string& text);

}  // namespace stavkoll::mkdict
