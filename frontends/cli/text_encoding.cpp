/*
 * Converts text between UTF-8 and the encodings that input and output may have, and judges raw
 * bytes before they are converted. ToUtf8 and FromUtf8 pick the conversion by encoding; UTF-8
 * itself is copied, and only FromUtf8 checks it. The functions keep no state between calls,
 * whereas Utf16Decoder carries an odd byte or a high surrogate from one Feed to the next. Its
 * Finish must follow the last Feed, or a truncated end would vanish without a trace.
 */
#include "text_encoding.h"

#include "windows1252.h"

namespace stavkoll::cli {

using text::AppendUtf8;
using text::DecodeUtf8;
using text::kInvalidUtf8;

namespace {
constexpr char32_t kReplacement = 0xFFFD;
// As much as grep looks at for a NUL.
constexpr std::size_t kSniffBytes = 8192;
}  // namespace

Sniffed SniffUnmarked(std::string_view firstBytes) {
  const std::string_view sample = firstBytes.substr(0, kSniffBytes);
  if (sample.find('\0') == std::string_view::npos) return Sniffed::kText;
  const std::size_t pairs = sample.size() / 2;
  std::size_t evenNuls = 0;
  std::size_t oddNuls = 0;
  for (std::size_t i = 0; i + 1 < sample.size(); i += 2) {
    evenNuls += sample[i] == '\0';
    oddNuls += sample[i + 1] == '\0';
  }
  // At least nine pairs in ten with the NUL on the one side, at most one in
  // twenty on the other.
  const auto most = [pairs](std::size_t n) { return pairs >= 2 && n * 10 >= pairs * 9; };
  const auto few = [pairs](std::size_t n) { return n * 20 <= pairs; };
  // In 40 bytes, 20 pairs, 18 NULs on one side are enough and 1 on the other is allowed. A lone
  // pair with a NUL is too little to tell and counts as binary.
  if (most(oddNuls) && few(evenNuls)) return Sniffed::kUtf16LittleEndian;
  if (most(evenNuls) && few(oddNuls)) return Sniffed::kUtf16BigEndian;
  return Sniffed::kBinary;
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  // Without the cast, 0xE5 would be negative where char is signed and turn into a huge code point.
  for (const char c : latin1) AppendUtf8(static_cast<unsigned char>(c), out);
  return out;
}

bool Utf8ToLatin1(std::string_view utf8, std::string& out) {
  out.clear();
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, pos);
    if (cp == kInvalidUtf8 || cp > 0xFF) return false;
    out.push_back(static_cast<char>(cp));
  }
  return true;
}

std::string ToUtf8(std::string_view bytes, Encoding encoding) {
  switch (encoding) {
    case Encoding::kLatin1:
      return Latin1ToUtf8(bytes);
    case Encoding::kWindows1252:
      return text::Windows1252ToUtf8(bytes);
    case Encoding::kUtf8:
      break;
  }
  return std::string(bytes);
}

bool FromUtf8(std::string_view utf8, Encoding encoding, std::string& out) {
  switch (encoding) {
    case Encoding::kLatin1:
      return Utf8ToLatin1(utf8, out);
    case Encoding::kWindows1252:
      return text::Utf8ToWindows1252(utf8, out) == text::ConversionProblem::kNone;
    case Encoding::kUtf8:
      break;
  }
  out.assign(utf8);
  return IsUtf8(utf8);
}

std::size_t UnfinishedUtf8Tail(std::string_view bytes) {
  // A lead byte at most three bytes from the end, with too few after it.
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    // For a tail of E2 82, back is 2 at the lead byte, whose length 3 is more, so 2 bytes are
    // unfinished.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (DecodeUtf8(bytes, pos) == kInvalidUtf8) return false;
  }
  return true;
}

void Utf16Decoder::Feed(std::string_view bytes, std::string& utf8) {
  for (const char c : bytes) {
    const int byte = static_cast<unsigned char>(c);
    if (pendingByte_ < 0) {
      pendingByte_ = byte;
      continue;
    }
    const char32_t unit = order_ == ByteOrder::kLittleEndian
                              ? static_cast<char32_t>(pendingByte_ | (byte << 8))
                              : static_cast<char32_t>((pendingByte_ << 8) | byte);
    pendingByte_ = -1;
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      // D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; a low surrogate with no high one
      // before it is replaced.
      AppendUtf8(highSurrogate_ != 0
                     ? 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00)
                     : kReplacement,
                 utf8);
      highSurrogate_ = 0;
      continue;
    }
    // The waiting high surrogate was not followed by a low one, so its replacement goes out before
    // this unit.
    if (highSurrogate_ != 0) AppendUtf8(kReplacement, utf8);
    highSurrogate_ = 0;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate_ = unit;
      continue;
    }
    AppendUtf8(unit, utf8);
  }
}

void Utf16Decoder::Finish(std::string& utf8) {
  // One replacement stands for both when a high surrogate and an odd byte are left.
  if (highSurrogate_ != 0 || pendingByte_ >= 0) AppendUtf8(kReplacement, utf8);
  highSurrogate_ = 0;
  pendingByte_ = -1;
}

}  // namespace stavkoll::cli
