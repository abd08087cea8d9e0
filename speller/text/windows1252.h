// The boundary between UTF-8 text, as people and word lists write it, and the
// Windows-1252 bytes the library speaks; the one codec of every tool. Nothing
// is ever replaced by a look-alike: a character without a Windows-1252 byte
// makes the conversion fail, so the caller can report the word instead of
// checking a mangled one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stavkoll::text {

// Stands for one byte that does not start a valid UTF-8 sequence; it lies
// outside Unicode, so it never equals a real character.
inline constexpr char32_t kInvalidUtf8 = 0x110000;

// Decodes the character at text[pos] and moves pos past it. An overlong,
// surrogate, truncated or out-of-range sequence gives kInvalidUtf8 and moves
// pos by one byte, so every byte is visited. pos must be below text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of cp (a Unicode scalar value) to out.
void AppendUtf8(char32_t cp, std::string& out);

// The Windows-1252 byte of cp, or nothing when the code page has none.
// The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the C1 controls of the same number, as on Windows.
std::optional<unsigned char> ToWindows1252(char32_t cp);

// The character of a Windows-1252 byte; every byte has one.
char32_t FromWindows1252(unsigned char byte);

// Why a text could not be converted to Windows-1252.
enum class ConversionProblem { kNone, kNotUtf8, kNotInWindows1252 };

// Converts UTF-8 text to Windows-1252 into out. A letter written decomposed
// (base letter and combining accent) becomes its one Windows-1252 byte,
// since the two spellings are the same text. On a problem out holds the
// bytes converted so far and must not be used.
ConversionProblem Utf8ToWindows1252(std::string_view utf8, std::string& out);

// Converts Windows-1252 bytes to UTF-8; this cannot fail.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace stavkoll::text
