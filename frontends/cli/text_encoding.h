// The encodings text reaches the checker in, besides UTF-8: ISO-8859-1 for
// editors that speak it on the pipe (-i latin1), Windows-1252 for Windows
// programs that write their ANSI code page (-i cp1252), and UTF-16 for files
// that say so with a byte-order mark (what Windows Notepad saves as
// "Unicode").
#pragma once

#include <string>
#include <string_view>

namespace stavkoll::cli {

// The encoding of input and output that -i and -T choose. Windows-1252 is
// ISO-8859-1 but for 0x80 to 0x9F, where it has "€", typographic quotes and
// dashes.
enum class Encoding { kUtf8, kLatin1, kWindows1252 };

// Text in encoding as UTF-8 (UTF-8 is taken as it is).
std::string ToUtf8(std::string_view bytes, Encoding encoding);

// UTF-8 text in encoding; false when it has a character the encoding lacks
// or bytes that are not UTF-8, and out is then unusable.
bool FromUtf8(std::string_view utf8, Encoding encoding, std::string& out);

// The length of an unfinished UTF-8 sequence at the end of bytes (a lead
// byte and fewer continuation bytes than it announces), 0 when there is
// none: a read may stop inside a character.
std::size_t UnfinishedUtf8Tail(std::string_view bytes);

// Whether bytes are UTF-8 throughout.
bool IsUtf8(std::string_view bytes);

// Every byte is the character of the same number.
std::string Latin1ToUtf8(std::string_view latin1);

// False when the text has a character above U+00FF or bytes that are not
// UTF-8; out is then unusable.
bool Utf8ToLatin1(std::string_view utf8, std::string& out);

enum class ByteOrder { kLittleEndian, kBigEndian };

// What the first bytes of a text without a byte-order mark are. A NUL byte
// makes them binary (as grep and git take them), unless the NULs fall as in
// UTF-16 without a mark: Swedish text is almost all below U+0100, so one
// byte of nearly every pair is NUL and the other almost never is, which no
// executable or image keeps up over a few kilobytes.
enum class Sniffed { kText, kBinary, kUtf16LittleEndian, kUtf16BigEndian };
Sniffed SniffUnmarked(std::string_view firstBytes);

// Decodes UTF-16 code units to UTF-8 incrementally: Feed takes any number
// of bytes (an odd byte or half a surrogate pair waits for the next call).
// A lone surrogate becomes U+FFFD, so every input ends as valid UTF-8.
class Utf16Decoder {
 public:
  explicit Utf16Decoder(ByteOrder order) : order_(order) {}
  void Feed(std::string_view bytes, std::string& utf8);
  // What is left at the end of the input: an odd byte or a lone high
  // surrogate, as U+FFFD.
  void Finish(std::string& utf8);

 private:
  ByteOrder order_;
  int pendingByte_ = -1;
  char32_t highSurrogate_ = 0;
};

}  // namespace stavkoll::cli
