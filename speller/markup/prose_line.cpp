#include "prose_line.h"

#include <algorithm>

#include "letters.h"
#include "windows1252.h"

namespace stavkoll::markup {
namespace {

constexpr char32_t kSoftHyphen = 0x00AD;

// Characters as the tokenizer counts them: each byte of a malformed
// sequence is one, so that columns of text that is not UTF-8 agree too.
std::size_t CountCharacters(std::string_view text, std::size_t from, std::size_t to) {
  const std::string_view bounded = text.substr(0, to);
  std::size_t chars = 0;
  for (std::size_t pos = from; pos < to; ++chars) {
    if (static_cast<unsigned char>(bounded[pos]) < 0x80) {
      ++pos;
    } else {
      static_cast<void>(text::DecodeUtf8(bounded, pos));
    }
  }
  return chars;
}

}  // namespace

std::size_t ProseMap::SourceByte(std::size_t proseByte) const {
  auto after = std::upper_bound(anchors_.begin(), anchors_.end(), proseByte,
                                [](std::size_t p, const Anchor& a) { return p < a.proseByte; });
  if (after == anchors_.begin()) return proseByte;
  const Anchor& at = *std::prev(after);
  return at.sourceByte + (proseByte - at.proseByte);
}

std::size_t ProseMap::SourceEndByte(std::size_t proseByte) const {
  // Two anchors share a place where left-out source follows a piece
  // ("ord}" before a blank): the first says where the piece ended.
  auto first = std::lower_bound(anchors_.begin(), anchors_.end(), proseByte,
                                [](const Anchor& a, std::size_t p) { return a.proseByte < p; });
  if (first != anchors_.end() && first->proseByte == proseByte) return first->sourceByte;
  return SourceByte(proseByte);
}

std::size_t ProseMap::SourceChar(std::size_t proseChar) const {
  auto after = std::upper_bound(anchors_.begin(), anchors_.end(), proseChar,
                                [](std::size_t p, const Anchor& a) { return p < a.proseChar; });
  if (after == anchors_.begin()) return proseChar;
  auto at = std::prev(after);
  return at->sourceChar + (proseChar - at->proseChar);
}

void ProseBuilder::Copy(std::size_t from, std::size_t to) {
  to = std::min(to, source_.size());
  const std::string_view softHyphen = "\u00AD";
  while (from < to) {
    // Up to the next soft hyphen the text goes over as it is, at once: plain
    // text is most of what is read, and seldom has one.
    std::size_t run = source_.substr(0, to).find(softHyphen, from);
    if (run == std::string_view::npos) run = to;
    if (run > from) AppendRun(from, run);
    if (run == to) return;
    Emit(kSoftHyphen, run, run + softHyphen.size());
    from = run + softHyphen.size();
  }
}

void ProseBuilder::AppendRun(std::size_t from, std::size_t to) {
  // The first character settles what waited; the rest follow it as they are.
  std::size_t pos = from;
  const char32_t first = text::DecodeUtf8(source_, pos);
  Emit(first, from, pos);
  if (pos >= to) return;
  std::size_t lastStart = to - 1;
  while (lastStart > pos && (static_cast<unsigned char>(source_[lastStart]) & 0xC0) == 0x80) {
    --lastStart;
  }
  // The run's bytes keep their place one for one, so only its start may need
  // an anchor, which Append of the first character set already.
  proseChars_ += CountCharacters(source_, pos, to);
  prose_.text.append(source_.substr(pos, to - pos));
  std::size_t end = lastStart;
  last_ = text::DecodeUtf8(source_, end);
  lastEnd_ = to;
}

void ProseBuilder::Blank(std::size_t from, std::size_t to) {
  to = std::min(to, source_.size());
  for (std::size_t pos = from; pos < to;) {
    const std::size_t start = pos;
    static_cast<void>(text::DecodeUtf8(source_, pos));
    Emit(U' ', start, pos);
  }
}

void ProseBuilder::Put(char32_t cp, std::size_t from, std::size_t to) { Emit(cp, from, to); }

void ProseBuilder::ThinSpace(std::size_t from, std::size_t to) {
  SettlePending(U' ');
  pending_ = Pending::kThinSpace;
  pendingFrom_ = from;
  pendingTo_ = to;
}

void ProseBuilder::Emit(char32_t cp, std::size_t from, std::size_t to) {
  SettlePending(cp);
  if (cp == kSoftHyphen) {
    pending_ = Pending::kSoftHyphen;
    pendingFrom_ = from;
    pendingTo_ = to;
    return;
  }
  Append(cp, from, to);
}

void ProseBuilder::SettlePending(char32_t next) {
  const Pending pending = pending_;
  pending_ = Pending::kNone;
  const bool beforeLetter = speller::IsLetterFast(next);
  switch (pending) {
    case Pending::kNone:
      return;
    case Pending::kSoftHyphen:
      if (speller::IsLetterFast(last_) && beforeLetter) return;
      Append(kSoftHyphen, pendingFrom_, pendingTo_);
      return;
    case Pending::kThinSpace:
      if (last_ == U'.' && beforeLetter) return;
      Append(U' ', pendingFrom_, pendingTo_);
      return;
  }
}

std::size_t ProseBuilder::SourceCharAt(std::size_t offset) {
  offset = std::min(offset, source_.size());
  if (offset < countedByte_) {
    countedByte_ = 0;
    countedChars_ = 0;
  }
  countedChars_ += CountCharacters(source_, countedByte_, offset);
  countedByte_ = offset;
  return countedChars_;
}

void ProseBuilder::Append(char32_t cp, std::size_t from, std::size_t to) {
  std::vector<Anchor>& anchors = prose_.map.anchors_;
  const auto anchor = [&](std::size_t sourceByte) {
    const std::size_t sourceChar = SourceCharAt(sourceByte);
    const std::size_t proseByte = prose_.text.size();
    if (sourceByte - proseByte == byteShift_ && sourceChar - proseChars_ == charShift_) return;
    anchors.push_back({proseByte, sourceByte, proseChars_, sourceChar});
    byteShift_ = sourceByte - proseByte;
    charShift_ = sourceChar - proseChars_;
  };
  if (from != lastEnd_ && (anchors.empty() || anchors.back().proseByte != prose_.text.size())) {
    // Source left out before this piece: where the last one ended comes
    // first, for the end of a word there ("ord}").
    anchors.push_back({prose_.text.size(), lastEnd_, proseChars_, SourceCharAt(lastEnd_)});
  }
  anchor(from);
  if (cp == text::kInvalidUtf8) {
    // The byte as it came, so that the word is reported as written.
    prose_.text.push_back(from < source_.size() ? source_[from] : '?');
  } else {
    text::AppendUtf8(cp, prose_.text);
  }
  ++proseChars_;
  last_ = cp;
  anchor(to);
  lastEnd_ = to;
}

ProseLine ProseBuilder::Finish() && {
  // Nothing follows what waited: a soft hyphen or thin space at the end.
  SettlePending(U' ');
  return std::move(prose_);
}

}  // namespace stavkoll::markup
