#include "document.h"

#include "utf16_columns.h"

namespace stavkoll::lsp {

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    const std::size_t breakLength = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    lines.push_back({std::string(text.substr(start, i - start)),
                     std::string(text.substr(i, breakLength)), {}});
    i += breakLength - 1;
    start = i + 1;
  }
  lines.push_back({std::string(text.substr(start)), {}, {}});
  return lines;
}

Document::Document(std::string languageId, std::int64_t version, std::string_view text)
    : languageId_(std::move(languageId)), version_(version), lines_(SplitLines(text)), bytes_(text.size()) {}

void Document::ReplaceAll(std::string_view text) {
  lines_ = SplitLines(text);
  bytes_ = text.size();
  checkedUpTo_ = 0;
}

std::string Document::Text() const {
  std::string text;
  for (const Line& line : lines_) text.append(line.text).append(line.eol);
  return text;
}

EditResult Document::Replace(const Range& range, std::string_view text) {
  if (range.start.line >= lines_.size() || range.end.line >= lines_.size()) {
    return EditResult::kOutOfRange;
  }
  std::size_t first = static_cast<std::size_t>(range.start.line);
  std::size_t last = static_cast<std::size_t>(range.end.line);
  const std::size_t startByte = ByteOffsetOfColumn(lines_[first].text, range.start.character);
  const std::size_t endByte = ByteOffsetOfColumn(lines_[last].text, range.end.character);
  if (first > last || (first == last && startByte > endByte)) return EditResult::kOutOfRange;

  std::string joined = lines_[first].text.substr(0, startByte);
  joined.append(text);
  joined.append(lines_[last].text, endByte);
  joined.append(lines_[last].eol);
  // A lone "\r" before or after the edited lines may meet a "\n" of the new
  // text and become one line break: take the neighbour into the re-split.
  if (first > 0 && lines_[first - 1].eol == "\r") {
    --first;
    joined.insert(0, lines_[first].text + "\r");
  }
  if (!joined.empty() && joined.back() == '\r' && last + 1 < lines_.size()) {
    ++last;
    joined.append(lines_[last].text).append(lines_[last].eol);
  }
  std::vector<Line> replacement = SplitLines(joined);
  std::size_t removed = 0;
  for (std::size_t i = first; i <= last; ++i) removed += lines_[i].text.size() + lines_[i].eol.size();
  // Text ending in a line break gives an empty last piece that is really
  // the start of the line after the edit, which stays as it was.
  if (!lines_[last].eol.empty()) replacement.pop_back();
  for (const Line& line : replacement) bytes_ += line.text.size() + line.eol.size();
  bytes_ -= removed;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first),
               lines_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(first),
                std::make_move_iterator(replacement.begin()),
                std::make_move_iterator(replacement.end()));
  // A line is read with the lines around it (a word broken at its end, a
  // passage over the break), so they are checked again too.
  const std::size_t after = first + replacement.size();
  if (after < lines_.size()) lines_[after].check.stale = true;
  if (first > 0) lines_[--first].check.stale = true;
  if (first < checkedUpTo_) checkedUpTo_ = first;
  return EditResult::kApplied;
}

}  // namespace stavkoll::lsp
