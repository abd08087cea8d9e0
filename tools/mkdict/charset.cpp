/*
 * Converts text between the encodings around a dictionary, with Windows-1252 as the working form
 * in the middle. DecodeLine brings an input line to that form, ToDictionaryText and
 * FromDictionaryText go to and from the dictionary's own bytes, and Utf8FromWindows1252 makes
 * UTF-8 text again. The first two refuse what they cannot represent exactly, while the last two
 * put a replacement character in its place. Both Mac Roman directions use one shared inverse
 * table.
 */
#include "charset.h"

#include "check/mac_roman_table.h"

namespace stavkoll::mkdict {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 marks the five unassigned ones.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Mac Roman to Windows-1252, the inverse of the library's table. Where two
// Windows-1252 characters share a Mac Roman byte (the soft hyphen and '-'),
// the lower one, ASCII first, owns it; 0 marks bytes without counterpart.
struct MacRomanInverse {
  unsigned char toWindows[256] = {};
  // Needed beside toWindows because NUL is a byte value too: a 0 in toWindows alone would not tell
  // it from a byte without counterpart.
  bool assigned[256] = {};
  MacRomanInverse() {
    for (unsigned b = 0; b < 256; ++b) {
      const unsigned char m = check::kMacRomanTable[b];
      // The marker is itself a byte value, so an entry equal to it means "no counterpart" except
      // at the marker's own index, where the byte stands for itself.
      if (m == check::kNoMacRoman && b != check::kNoMacRoman) continue;
      if (assigned[m]) continue;
      assigned[m] = true;
      toWindows[m] = static_cast<unsigned char>(b);
    }
  }
};

const MacRomanInverse& Inverse() {
  // Built on the first call and shared afterwards; C++ runs this initialisation once even when
  // several threads arrive together.
  static const MacRomanInverse inverse;
  return inverse;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // U+00E5 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x25 = 0xA5.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The next code point of UTF-8 text at i, strictly: no overlong forms, no
// surrogates, nothing above U+10FFFF. None when the bytes are not UTF-8.
std::optional<char32_t> NextUtf8(const std::string& s, std::size_t& i) {
  // The caller keeps i below s.size(). i moves only on success, so after a failure it still points
  // at the lead byte.
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  std::size_t n;
  char32_t cp;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    n = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    return std::nullopt;
  }
  // n counts the bytes after the lead, so n + 1 must remain: a two-byte lead (n = 1) as the last
  // byte of the text is refused here.
  if (s.size() - i <= n) return std::nullopt;
  for (std::size_t k = 1; k <= n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    // E2 82 AC grows from 0x2 over 0x82 to 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // min catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += n + 1;
  return cp;
}

}  // namespace

std::optional<unsigned char> Windows1252FromCodePoint(char32_t cp) {
  // Code points 0x80 to 0x9F are not taken over as bytes; they go to the search, which does not
  // hold them, and end as none. U+20AC is found at k = 0 and gives 0x80.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (unsigned k = 0; k < 32; ++k) {
    if (kHighControls[k] != 0 && kHighControls[k] == cp) return static_cast<unsigned char>(0x80 + k);
  }
  return std::nullopt;
}

std::optional<char32_t> CodePointFromWindows1252(unsigned char b) {
  if (b < 0x80 || b >= 0xA0) return b;
  const char32_t cp = kHighControls[b - 0x80];
  if (cp == 0) return std::nullopt;
  return cp;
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
  for (std::size_t i = 0; i < line.size();) {
    const std::optional<char32_t> cp = NextUtf8(line, i);
    if (!cp) {
      // The text decoded before the bad spot stays in d.text, so error has to be looked at first.
      d.error = "not valid UTF-8";
      return d;
    }
    const std::optional<unsigned char> b = Windows1252FromCodePoint(*cp);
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
    // The round trip must give the same byte back. The soft hyphen shares its Mac Roman byte with
    // '-', which owns it, so a word with a soft hyphen is refused instead of coming back changed.
    if (!Inverse().assigned[m] || Inverse().toWindows[m] != b) return std::nullopt;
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
    if (Inverse().assigned[m]) {
      out[i] = static_cast<char>(Inverse().toWindows[m]);
    } else {
      out[i] = '?';
      // Adds to the caller's count without resetting it, so one counter can run over many words.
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
    AppendUtf8(out, cp ? *cp : char32_t{0xFFFD});
  }
  return out;
}

}  // namespace stavkoll::mkdict
