#include "text_encoding.h"

#include "windows1252.h"

namespace bench {

// The codec is the tools' own; the bench only adds the U+FFFD stand-in for
// bytes that are not UTF-8, so that no letter is made up.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = stavkoll::text::DecodeUtf8(text, i);
    out.push_back(c == stavkoll::text::kInvalidUtf8 ? char32_t{0xFFFD} : c);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) stavkoll::text::AppendUtf8(c, out);
  return out;
}

std::optional<std::string> ToWindows1252(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) {
    // The C1 controls are no text; the codec would map them to the unused bytes.
    if (c >= 0x80 && c < 0xA0) return std::nullopt;
    const std::optional<unsigned char> b = stavkoll::text::ToWindows1252(c);
    if (!b) return std::nullopt;
    out.push_back(static_cast<char>(*b));
  }
  return out;
}

bool IsWordLetter(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x300 && c <= 0x36F);
}

bool IsLowerCaseWord(std::u32string_view word) {
  for (const char32_t c : word) {
    const bool lower = (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
    if (!lower) return false;
  }
  return !word.empty();
}

}  // namespace bench
