// An open document: its lines, kept as the client edits them, and each
// line's findings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "line_findings.h"

namespace stavkoll::lsp {

// A place in a document as the protocol gives it: line from 0, character in
// UTF-16 code units from 0.
struct Position {
  std::uint64_t line = 0;
  std::uint64_t character = 0;
};

struct Range {
  Position start;
  Position end;
};

struct Line {
  std::string text;  // UTF-8 as the client sent it, without the line break
  std::string eol;   // "\n", "\r\n", "\r", or "" for the last line
  LineFindings check;
};

enum class EditResult { kApplied, kOutOfRange };

class Document {
 public:
  Document(std::string languageId, std::int64_t version, std::string_view text);

  // Replaces range with text. A line past the last, or a start after the
  // end, gives kOutOfRange and leaves the document as it was; a character
  // past the end of its line stands for the line's end. Only the lines the
  // edit touches (and a line break it joins or splits) and the line on
  // either side of them become stale.
  EditResult Replace(const Range& range, std::string_view text);

  // Replaces the whole text; every line becomes stale.
  void ReplaceAll(std::string_view text);

  std::string Text() const;
  // The text's size in bytes, line breaks included.
  std::size_t bytes() const { return bytes_; }
  const std::vector<Line>& lines() const { return lines_; }
  std::vector<Line>& lines() { return lines_; }
  const std::string& languageId() const { return languageId_; }
  std::int64_t version() const { return version_; }
  void set_version(std::int64_t version) { version_ = version; }
  // Lines before this one have up-to-date findings (DocumentChecker).
  std::size_t checkedUpTo() const { return checkedUpTo_; }
  void set_checkedUpTo(std::size_t line) { checkedUpTo_ = line; }

 private:
  std::string languageId_;
  std::int64_t version_;
  std::vector<Line> lines_;  // never empty: an empty text has one empty line
  std::size_t bytes_ = 0;
  std::size_t checkedUpTo_ = 0;
};

// Splits text at "\n", "\r\n" and "\r", the protocol's line breaks; the last
// line has no break (and is empty when text ends with one).
std::vector<Line> SplitLines(std::string_view text);

}  // namespace stavkoll::lsp
