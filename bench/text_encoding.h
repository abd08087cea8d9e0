// The bench's character work: UTF-8 in and out, Windows-1252 for stavkoll,
// and which code points count as letters of a word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bench {

// Code points of UTF-8 text; a malformed sequence becomes U+FFFD, one per
// byte, so nothing is lost silently and no letter is made up.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view text);

// The Windows-1252 bytes of text, or nothing when a code point has no place
// in that code page (č, ş, ā ...).
std::optional<std::string> ToWindows1252(std::u32string_view text);

// True for the letters that make up words of the benchmark text: Latin
// letters of any accent (A-Z, U+00C0-U+024F except × and ÷, U+1E00-U+1EFF)
// and combining accents, so that "Ajdovščina" stays one word (which
// Windows-1252 cannot hold) instead of falling apart. Everything else (digits,
// punctuation, %s, other scripts) separates words.
bool IsWordLetter(char32_t c);

// True when every code point is a lower-case letter of Windows-1252's Latin
// range (a-z, ß-ÿ except ÷).
bool IsLowerCaseWord(std::u32string_view word);

}  // namespace bench
