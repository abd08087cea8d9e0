#include "tokenizer.h"

#include <array>

#include "windows1252.h"
#include "word_characters.h"

namespace stavkoll::speller {

namespace {

// Nearly every character of a Swedish text is ASCII: those are decoded here
// without a call.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) {
    ++pos;
    return byte;
  }
  return text::DecodeUtf8(text, pos);
}

bool IsWideBlank(char32_t cp) {
  return cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

// Asked of every character between the words: ASCII in line.
inline bool IsBlank(char32_t cp) {
  if (cp < 0x80) return cp == ' ' || (cp >= '\t' && cp <= '\r');  // tab, LF, VT, FF, CR
  return IsWideBlank(cp);
}

// What the pass that finds a piece's end needs to know of a byte.
enum class ByteKind : unsigned char {
  kOther,        // any other ASCII character
  kBlank,        // an ASCII blank
  kAddressMark,  // ':', '@', 'w' or 'W', of which every address has one
  kNotAscii      // a byte of a longer character, decoded to tell
};
const std::array<ByteKind, 256> kByteKinds = [] {
  std::array<ByteKind, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    const auto cp = static_cast<char32_t>(c);
    kinds[c] = c >= 0x80                                       ? ByteKind::kNotAscii
               : IsBlank(cp)                                   ? ByteKind::kBlank
               : c == ':' || c == '@' || c == 'w' || c == 'W' ? ByteKind::kAddressMark
                                                               : ByteKind::kOther;
  }
  return kinds;
}();

// IsWordCharacter of the characters below U+0100 (ASCII and the letters of
// Swedish, "åäö"), asked without a call.
const std::array<bool, 0x100> kWordCharacters = [] {
  std::array<bool, 0x100> table{};
  for (char32_t cp = 0; cp < table.size(); ++cp) table[cp] = IsWordCharacter(cp);
  return table;
}();

inline bool IsWordChar(char32_t cp) {
  return cp < kWordCharacters.size() ? kWordCharacters[cp] : IsWordCharacter(cp);
}

bool IsDigit(char32_t cp) { return cp >= '0' && cp <= '9'; }

bool IsAsciiLetter(unsigned char byte) {
  return byte < 0x80 && kWordCharacters[byte] && !IsDigit(byte);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A blank-separated piece of text that is an address rather than words.
// Every piece it accepts has one of the address marks of kByteKinds, so
// that a piece without any is never asked.
bool IsAddress(std::string_view piece) {
  std::size_t start = 0;  // past opening brackets and quotes
  while (start < piece.size() && (piece[start] == '(' || piece[start] == '<' ||
                                  piece[start] == '[' || piece[start] == '"' ||
                                  piece[start] == '\'')) {
    ++start;
  }
  const std::string_view rest = piece.substr(start);
  if (rest.find("://") != std::string_view::npos) return true;
  if (StartsWith(rest, "www.") || StartsWith(rest, "WWW.") || StartsWith(rest, "mailto:")) {
    return true;
  }
  const std::size_t at = rest.find('@');
  return at != std::string_view::npos && at > 0 &&
         rest.find('.', at + 1) != std::string_view::npos;
}

// Walks the characters of a line, counting them, with one character of
// look-ahead.
class Cursor {
 public:
  explicit Cursor(std::string_view line) : line_(line) { Load(); }

  bool AtEnd() const { return pos_ >= line_.size(); }
  char32_t Current() const { return current_; }
  std::size_t Byte() const { return pos_; }
  std::size_t Char() const { return chars_; }
  // The character after the current one, or a blank at the end.
  char32_t Next() const {
    if (next_ >= line_.size()) return ' ';
    std::size_t p = next_;
    return DecodeUtf8(line_, p);
  }
  void Advance() {
    pos_ = next_;
    ++chars_;
    Load();
  }
  // Advances over the ASCII letters from here on, before end: most of a
  // word, each a word character and no digit.
  void SkipAsciiLetters(std::size_t end) {
    std::size_t p = pos_;
    while (p < end && IsAsciiLetter(static_cast<unsigned char>(line_[p]))) ++p;
    if (p == pos_) return;
    chars_ += p - pos_;
    pos_ = p;
    Load();
  }

 private:
  void Load() {
    next_ = pos_;
    current_ = AtEnd() ? U' ' : DecodeUtf8(line_, next_);
  }

  std::string_view line_;
  std::size_t pos_ = 0;
  std::size_t next_ = 0;
  std::size_t chars_ = 0;
  char32_t current_ = U' ';
};

}  // namespace

void Tokenizer::ForEach(std::string_view line, const std::function<void(const Token&)>& visit) {
  Token token;
  Cursor c(line);
  while (!c.AtEnd()) {
    if (IsBlank(c.Current())) {
      c.Advance();
      continue;
    }
    // Every address has a ':', an '@' or a "www.": a piece without any,
    // as most are, is told from one by the pass that finds its end.
    std::size_t pieceEnd = c.Byte();
    bool mayBeAddress = false;
    while (pieceEnd < line.size()) {
      const ByteKind kind = kByteKinds[static_cast<unsigned char>(line[pieceEnd])];
      if (kind == ByteKind::kOther) {
        ++pieceEnd;
      } else if (kind == ByteKind::kBlank) {
        break;
      } else if (kind == ByteKind::kAddressMark) {
        mayBeAddress = true;
        ++pieceEnd;
      } else {
        std::size_t p = pieceEnd;
        if (IsBlank(DecodeUtf8(line, p))) break;
        pieceEnd = p;
      }
    }
    const std::string_view piece = line.substr(c.Byte(), pieceEnd - c.Byte());
    if (mayBeAddress && IsAddress(piece)) {
      token.text.assign(piece);
      token.byteOffset = c.Byte();
      token.charOffset = c.Char();
      token.followedByPeriod = false;
      token.skipped = true;
      visit(token);
      while (c.Byte() < pieceEnd) c.Advance();
      continue;
    }
    while (c.Byte() < pieceEnd) {
      if (!IsWordChar(c.Current())) {
        c.Advance();
        continue;
      }
      const std::size_t firstByte = c.Byte();
      const std::size_t firstChar = c.Char();
      bool hasDigit = false;
      while (c.Byte() < pieceEnd) {
        if (IsWordChar(c.Current())) {
          hasDigit = hasDigit || IsDigit(c.Current());
          c.Advance();
          c.SkipAsciiLetters(pieceEnd);
        } else if (IsJoiner(c.Current()) && IsWordChar(c.Next())) {
          // The piece ends at a blank, so a word character behind the
          // joiner lies inside it.
          c.Advance();
        } else {
          break;
        }
      }
      token.text.assign(line.substr(firstByte, c.Byte() - firstByte));
      token.byteOffset = firstByte;
      token.charOffset = firstChar;
      token.followedByPeriod = c.Byte() < pieceEnd && c.Current() == '.';
      token.skipped = hasDigit;
      visit(token);
    }
  }
}

std::vector<Token> Tokenizer::Split(std::string_view line) {
  std::vector<Token> tokens;
  ForEach(line, [&](const Token& token) {
    if (!token.skipped) tokens.push_back(token);
  });
  return tokens;
}

}  // namespace stavkoll::speller
