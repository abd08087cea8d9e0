/*
 * Recognises the supported encoding names and converts text from those encodings to UTF-8.
 */
#include "file_encoding.h"

#include <algorithm>
#include <cctype>

#include "windows1252.h"

namespace stavkoll::expand {

std::optional<FileEncoding> EncodingNamed(std::string_view name) {
  std::string upper(name);
  // toupper is undefined for negative values, hence the unsigned char parameter.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper == "UTF-8" || upper == "UTF8") return FileEncoding::kUtf8;
  if (upper == "ISO8859-1" || upper == "ISO-8859-1" || upper == "LATIN1") {
    return FileEncoding::kLatin1;
  }
  return std::nullopt;
}

std::optional<std::string> ToUtf8(std::string_view text, FileEncoding encoding) {
  std::string out;
  out.reserve(text.size());
  if (encoding == FileEncoding::kLatin1) {
    // A Latin-1 byte equals its code point, so 0xE5 becomes U+00E5, written as C3 A5.
    for (char c : text) text::AppendUtf8(static_cast<unsigned char>(c), out);
    return out;
  }
  // This pass only validates; well-formed input is then copied unchanged.
  for (std::size_t pos = 0; pos < text.size();) {
    if (text::DecodeUtf8(text, pos) == text::kInvalidUtf8) return std::nullopt;
  }
  out.assign(text);
  return out;
}

}  // namespace stavkoll::expand
