#include "windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace stavkoll::text {
namespace {

// The characters of bytes 0x80 to 0x9F, the only range where Windows-1252
// differs from Latin-1. Unassigned bytes keep their C1 control.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decomposed letters ("a" followed by U+0308 COMBINING DIAERESIS, as macOS
// writes file names and some programs paste text) and the Windows-1252
// letter each equals. Per accent: pairs of base letter and composed letter.
struct Composition {
  char32_t accent;
  std::string_view pairs;
};
constexpr std::array<Composition, 8> kCompositions = {{
    {0x0300, "AÀEÈIÌOÒUÙaàeèiìoòuù"},
    {0x0301, "AÁEÉIÍOÓUÚYÝaáeéiíoóuúyý"},
    {0x0302, "AÂEÊIÎOÔUÛaâeêiîoôuû"},
    {0x0303, "AÃNÑOÕaãnñoõ"},
    {0x0308, "AÄEËIÏOÖUÜYŸaäeëiïoöuüyÿ"},
    {0x030A, "AÅaå"},
    {0x0327, "CÇcç"},
    {0x030C, "SŠZŽsšzž"},
}};

// The letter that base followed by accent composes to, or 0.
char32_t Composed(char32_t base, char32_t accent) {
  for (const Composition& c : kCompositions) {
    if (c.accent != accent) continue;
    for (std::size_t pos = 0; pos < c.pairs.size();) {
      const char32_t from = DecodeUtf8(c.pairs, pos);
      const char32_t to = DecodeUtf8(c.pairs, pos);
      if (from == base) return to;
    }
  }
  return 0;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1Fu;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0Fu;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07u;
    smallest = 0x10000;
  } else {
    ++pos;
    return kInvalidUtf8;
  }
  if (text.size() - pos < length) {
    ++pos;
    return kInvalidUtf8;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) {
      ++pos;
      return kInvalidUtf8;
    }
    cp = (cp << 6) | (byte & 0x3Fu);
  }
  if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kInvalidUtf8;
  }
  pos += length;
  return cp;
}

void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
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

std::optional<unsigned char> ToWindows1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

char32_t FromWindows1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80u];
  return byte;
}

ConversionProblem Utf8ToWindows1252(std::string_view utf8, std::string& out) {
  // Most words are plain ASCII, which is its own Windows-1252 (but for NUL,
  // refused below).
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte != 0 && byte < 0x80;
      })) {
    out.assign(utf8);
    return ConversionProblem::kNone;
  }
  out.clear();
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = DecodeUtf8(utf8, pos);
    if (cp == kInvalidUtf8) return ConversionProblem::kNotUtf8;
    // Every accent is above U+007F: behind a word's ASCII letters, the
    // common case, there is none to look for.
    if (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) >= 0x80) {
      std::size_t next = pos;
      const char32_t composed = Composed(cp, DecodeUtf8(utf8, next));
      if (composed != 0) {
        cp = composed;
        pos = next;
      }
    }
    const auto byte = ToWindows1252(cp);
    // NUL would end the library's string early and check a different word.
    if (!byte || *byte == 0) return ConversionProblem::kNotInWindows1252;
    out.push_back(static_cast<char>(*byte));
  }
  return ConversionProblem::kNone;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) AppendUtf8(FromWindows1252(static_cast<unsigned char>(c)), out);
  return out;
}

}  // namespace stavkoll::text
