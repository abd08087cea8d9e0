#include "line_reader.h"

#include <array>
#include <cstring>
#include <string_view>

#include "console_code_page.h"

namespace stavkoll::cli {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";
constexpr std::size_t kChunk = 1 << 16;

// The first CR or LF from pos on, or npos. find_first_of calls memchr over
// its two characters for every byte of the text, a twentieth of the list
// mode's time; two calls of memchr over the line take far less.
std::size_t LineEnd(const std::string& text, std::size_t pos) {
  if (pos >= text.size()) return std::string::npos;
  const char* const from = text.data() + pos;
  const std::size_t size = text.size() - pos;
  const auto* lf = static_cast<const char*>(std::memchr(from, '\n', size));
  const std::size_t before = lf != nullptr ? static_cast<std::size_t>(lf - from) : size;
  const auto* cr = static_cast<const char*>(std::memchr(from, '\r', before));
  if (cr != nullptr) return pos + static_cast<std::size_t>(cr - from);
  return lf != nullptr ? pos + before : std::string::npos;
}

}  // namespace

LineReader::LineReader(std::istream& in, Encoding encoding) : in_(in), encoding_(encoding) {}

void LineReader::AppendWithFallback(std::string_view bytes, bool last) {
  std::string joined = std::move(unfinished_);
  unfinished_.clear();
  joined.append(bytes);
  if (!inFallback_) {
    const std::size_t tail = last ? 0 : UnfinishedUtf8Tail(joined);
    const std::string_view whole(joined.data(), joined.size() - tail);
    if (IsUtf8(whole)) {
      text_.append(whole);
      unfinished_.assign(joined, whole.size());
      return;
    }
    inFallback_ = true;
  }
  text_ += CodePageToUtf8(joined, fallback_);
}

bool LineReader::Fill() {
  if (ended_) return false;
  std::array<char, kChunk> chunk;
  in_.read(chunk.data(), chunk.size());
  const auto got = static_cast<std::size_t>(in_.gcount());
  std::string_view bytes(chunk.data(), got);
  if (!started_) {
    // The mark is looked for in the first chunk alone: a read gives at
    // least three bytes unless the input is shorter.
    started_ = true;
    if (bytes.starts_with(kUtf8Mark)) {
      bytes.remove_prefix(kUtf8Mark.size());
      encoding_ = Encoding::kUtf8;
      fallback_ = 0;
    } else if (bytes.starts_with(kLittleEndianMark)) {
      utf16_ = std::make_unique<Utf16Decoder>(ByteOrder::kLittleEndian);
      bytes.remove_prefix(2);
    } else if (bytes.starts_with(kBigEndianMark)) {
      utf16_ = std::make_unique<Utf16Decoder>(ByteOrder::kBigEndian);
      bytes.remove_prefix(2);
    } else {
      switch (SniffUnmarked(bytes)) {
        case Sniffed::kText:
          break;
        case Sniffed::kBinary:
          binary_ = true;
          ended_ = true;
          return false;
        case Sniffed::kUtf16LittleEndian:
          utf16_ = std::make_unique<Utf16Decoder>(ByteOrder::kLittleEndian);
          break;
        case Sniffed::kUtf16BigEndian:
          utf16_ = std::make_unique<Utf16Decoder>(ByteOrder::kBigEndian);
          break;
      }
    }
  }
  // Drop what was handed out already, so the text never holds more than
  // the line being read and one chunk.
  if (start_ > 0) {
    text_.erase(0, start_);
    scanned_ -= start_;
    start_ = 0;
  }
  const bool last = got < chunk.size();
  if (utf16_) {
    utf16_->Feed(bytes, text_);
  } else if (encoding_ != Encoding::kUtf8) {
    text_ += ToUtf8(bytes, encoding_);
  } else if (fallback_ != 0) {
    AppendWithFallback(bytes, last);
  } else {
    text_.append(bytes);
  }
  if (last) {
    ended_ = true;
    if (utf16_) utf16_->Finish(text_);
  }
  return got > 0 || ended_;
}

bool LineReader::Next(std::string& line) {
  for (;;) {
    const std::size_t end = LineEnd(text_, scanned_);
    if (end != std::string::npos) {
      // A CR at the end of what is read so far may be the first half of
      // CR LF.
      if (text_[end] == '\r' && end + 1 == text_.size() && !ended_) {
        scanned_ = end;
        Fill();
        continue;
      }
      line.assign(text_, start_, end - start_);
      std::size_t next = end + 1;
      if (text_[end] == '\r' && next < text_.size() && text_[next] == '\n') ++next;
      start_ = scanned_ = next;
      return true;
    }
    scanned_ = text_.size();
    if (ended_ || !Fill()) {
      if (start_ >= text_.size()) return false;
      line.assign(text_, start_, text_.size() - start_);
      start_ = scanned_ = text_.size();
      return true;
    }
  }
}

}  // namespace stavkoll::cli
