/*
 * Converts words between the input encodings, the dictionary's charset and UTF-8, with
 * Windows-1252 as the form in the middle. DecodeLine and ToDictionaryText refuse a word they
 * cannot carry over exactly, while FromDictionaryText and Utf8FromWindows1252 put a substitute in
 * its place and go on.
 */
#include "charset.h"

#include "check/mac_roman_table.h"
#include "windows1252.h"

namespace stavkoll::mkdict {
namespace {

// The Windows-1252 byte of a Mac Roman byte, through the library's one
// inverse table; nothing for the Mac bytes that Windows-1252 cannot hold.
std::optional<unsigned char> WindowsByteOf(unsigned char macRoman) {
  const unsigned char w = check::WindowsFromMacRoman(macRoman);
  // A zero in the inverse table means no counterpart, except for NUL, which maps to itself.
  if (w == 0 && macRoman != 0) return std::nullopt;
  return w;
}

// The five bytes Windows-1252 leaves unassigned, which the shared codec reads
// as the C1 controls of the same number; a word list holds no such byte.
bool IsUnassigned(unsigned char b) { return b >= 0x80 && b < 0xA0 && text::FromWindows1252(b) == b; }

}  // namespace

std::optional<unsigned char> Windows1252FromCodePoint(char32_t cp) {
  // The shared codec pairs these controls with the unassigned bytes, so U+0081 would come back as
  // byte 81 if it were not refused first.
  if (cp >= 0x80 && cp < 0xA0) return std::nullopt;  // C1 controls
  return text::ToWindows1252(cp);
}

std::optional<char32_t> CodePointFromWindows1252(unsigned char b) {
  if (IsUnassigned(b)) return std::nullopt;
  return text::FromWindows1252(b);
}

Decoded DecodeLine(const std::string& line, InputEncoding encoding) {
  Decoded d;
  if (encoding == InputEncoding::Windows1252) {
    for (char c : line) {
      if (!CodePointFromWindows1252(static_cast<unsigned char>(c))) {
        d.error = "not valid Windows-1252";
        return d;
      }
    }
    d.text = line;
    return d;
  }
  d.text.reserve(line.size());
  // DecodeUtf8 moves i past the character it reads, so the loop has no step of its own.
  for (std::size_t i = 0; i < line.size();) {
    const char32_t cp = text::DecodeUtf8(line, i);
    if (cp == text::kInvalidUtf8) {
      d.error = "not valid UTF-8";
      return d;
    }
    const std::optional<unsigned char> b = Windows1252FromCodePoint(cp);
    if (!b) {
      d.error = "a character that Windows-1252 cannot hold";
      return d;
    }
    d.text.push_back(static_cast<char>(*b));
  }
  return d;
}

std::optional<std::string> ToDictionaryText(const std::string& windows1252, TextCharset charset) {
  if (charset == TextCharset::Windows1252) return windows1252;
  std::string out(windows1252.size(), '\0');
  for (std::size_t i = 0; i < windows1252.size(); ++i) {
    const auto b = static_cast<unsigned char>(windows1252[i]);
    const unsigned char m = check::kMacRomanTable[b];
    // The forward table yields some byte for every input, so only the way back shows whether it is
    // the same character. An empty optional also differs from b and refuses the word.
    if (WindowsByteOf(m) != b) return std::nullopt;
    out[i] = static_cast<char>(m);
  }
  return out;
}

std::string FromDictionaryText(const std::string& text, TextCharset charset,
                               std::size_t* unmapped) {
  if (charset == TextCharset::Windows1252) return text;
  std::string out(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto m = static_cast<unsigned char>(text[i]);
    if (const std::optional<unsigned char> w = WindowsByteOf(m)) {
      out[i] = static_cast<char>(*w);
    } else {
      out[i] = '?';
      // The count is added to what the caller's variable already holds, so one variable can serve
      // many words.
      if (unmapped != nullptr) ++*unmapped;
    }
  }
  return out;
}

std::string Utf8FromWindows1252(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) {
    const std::optional<char32_t> cp = CodePointFromWindows1252(static_cast<unsigned char>(c));
    // An unassigned byte becomes the replacement character, so the output stays valid UTF-8.
    text::AppendUtf8(cp ? *cp : char32_t{0xFFFD}, out);
  }
  return out;
}

}  // namespace stavkoll::mkdict
