/*
 * Cuts an incoming byte stream into messages and puts the header on outgoing ones. Next reads
 * header lines through ReadLine up to an empty one, then takes the body by count through Take.
 * Both draw on one buffer, where pos_ marks the first byte not yet consumed, and both call Fill
 * only once the buffer is used up, so it never holds more than one chunk. A refused message whose
 * length is known still has its body consumed, which puts the next call at a header.
 */
#include "message_framing.h"

#include <algorithm>
#include <new>
#include <cctype>
#include <cstring>

namespace stavkoll::lsp {
namespace {

constexpr std::size_t kReadChunk = 65536;

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The value of a Content-Length field: digits only. A value of more than 18
// digits cannot be a length anyone means.
bool ParseLength(std::string_view value, std::uint64_t& length) {
  // Eighteen digits stay below 10^18, so the sum cannot overflow 64 bits. Leading zeros are
  // accepted: "0042" gives 42.
  if (value.empty() || value.size() > 18) return false;
  length = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return false;
    length = length * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

}  // namespace

std::size_t MemorySource::Read(char* buffer, std::size_t size) {
  const std::size_t n = std::min(size, bytes_.size());
  // An empty view may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (n > 0) std::memcpy(buffer, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return n;
}

bool MessageReader::Fill() {
  if (pos_ > 0 && pos_ == buffer_.size()) {
    buffer_.clear();
    pos_ = 0;
  }
  const std::size_t old = buffer_.size();
  buffer_.resize(old + kReadChunk);
  const std::size_t n = source_.Read(buffer_.data() + old, kReadChunk);
  // Cuts off the room that was not filled: after a read of 10 bytes the size is old + 10, so no
  // padding is parsed as input.
  buffer_.resize(old + n);
  return n > 0;
}

MessageReader::LineStatus MessageReader::ReadLine(std::string& line) {
  line.clear();
  bool tooLong = false;
  for (;;) {
    // A last line without its newline counts as the end of the input, not as a line.
    if (pos_ == buffer_.size() && !Fill()) return LineStatus::kEnd;
    const std::size_t newline = buffer_.find('\n', pos_);
    const std::size_t end = newline == std::string::npos ? buffer_.size() : newline;
    if (!tooLong) {
      line.append(buffer_, pos_, end - pos_);
      // Past the limit the text is dropped but reading goes on to the newline, so the next call
      // starts on a fresh line and memory stays bounded.
      if (line.size() > kMaxHeaderLineBytes) {
        tooLong = true;
        line.clear();
      }
    }
    pos_ = newline == std::string::npos ? end : end + 1;
    if (newline != std::string::npos) break;
  }
  if (tooLong) return LineStatus::kTooLong;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineStatus::kLine;
}

bool MessageReader::Take(std::uint64_t n, std::string* out) {
  while (n > 0) {
    if (pos_ == buffer_.size() && !Fill()) return false;
    const std::size_t k = static_cast<std::size_t>(std::min<std::uint64_t>(n, buffer_.size() - pos_));
    if (out != nullptr) out->append(buffer_, pos_, k);
    pos_ += k;
    n -= k;
  }
  // Keep the buffer from growing with a long stream of small messages.
  if (pos_ == buffer_.size()) {
    buffer_.clear();
    pos_ = 0;
  }
  return true;
}

FrameStatus MessageReader::Next(std::string& body, std::string& problem) {
  body.clear();
  problem.clear();
  std::string line;
  bool sawField = false;
  bool haveLength = false;
  std::uint64_t length = 0;
  for (;;) {
    const LineStatus status = ReadLine(line);
    if (status == LineStatus::kEnd) return FrameStatus::kEnd;
    if (status == LineStatus::kTooLong) {
      // The block is read on to its empty line, since a Content-Length in it still tells how many
      // bytes to skip.
      problem = "a header line is too long";
      sawField = true;
      continue;
    }
    if (line.empty()) {
      // Blank lines between messages are not a header block.
      if (!sawField) continue;
      break;
    }
    sawField = true;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      if (problem.empty()) problem = "a header line has no ':'";
      continue;
    }
    if (LowerAscii(Trimmed(std::string_view(line).substr(0, colon))) != "content-length") continue;
    const std::string_view value = Trimmed(std::string_view(line).substr(colon + 1));
    if (ParseLength(value, length)) {
      haveLength = true;
    } else if (problem.empty()) {
      problem = "the Content-Length is not a number";
    }
  }
  // Without a length there is nothing to skip by, so the next call reads on right after the empty
  // line.
  if (!haveLength) {
    if (problem.empty()) problem = "the header has no Content-Length";
    return FrameStatus::kBadFrame;
  }
  // A body too big is skipped unread, so that the stream stays in step.
  if (problem.empty() && length > kMaxMessageBytes) {
    problem = "the message is bigger than " + std::to_string(kMaxMessageBytes) + " bytes";
  }
  if (!problem.empty()) {
    if (!Take(length, nullptr)) return FrameStatus::kEnd;
    return FrameStatus::kBadFrame;
  }
  try {
    // Reserving first makes a lack of memory show before any of the body is consumed, so the full
    // length can still be skipped.
    body.reserve(static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    problem = "there is not memory enough for a message of " + std::to_string(length) + " bytes";
    if (!Take(length, nullptr)) return FrameStatus::kEnd;
    return FrameStatus::kBadFrame;
  }
  if (!Take(length, &body)) return FrameStatus::kEnd;
  return FrameStatus::kMessage;
}

std::string FramedMessage(std::string_view body) {
  // The length counts bytes, not characters: "é" in UTF-8 counts as 2.
  std::string out = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  out.append(body);
  return out;
}

}  // namespace stavkoll::lsp
