#include "markdown_markup.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "html_markup.h"
#include "windows1252.h"

namespace stavkoll::markup {
namespace {

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string_view TrimEnd(std::string_view line) {
  const std::size_t end = line.find_last_not_of(" \t\r");
  return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

std::size_t LeadingSpaces(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

// Markdown's indented code: four spaces or a tab before the text.
bool IsIndentedCode(std::string_view line) {
  return !IsBlankLine(line) && (line.starts_with("    ") || line.starts_with('\t') ||
                                line.starts_with(" \t") || line.starts_with("  \t") ||
                                line.starts_with("   \t"));
}

// The length of the run of c at line[pos].
std::size_t RunLength(std::string_view line, std::size_t pos, char c) {
  std::size_t end = pos;
  while (end < line.size() && line[end] == c) ++end;
  return end - pos;
}

std::size_t NextCharacter(std::string_view line, std::size_t pos) {
  static_cast<void>(text::DecodeUtf8(line, pos));
  return pos;
}

// The closing '$' of inline math opened at open, as Pandoc reads it: the
// opening '$' has no blank behind it, the closing one none before it and no
// digit behind it ("$5 och $10" is no math). npos when there is none.
std::size_t InlineMathEnd(std::string_view line, std::size_t open) {
  if (open + 1 >= line.size() || line[open + 1] == ' ' || line[open + 1] == '\t') {
    return std::string_view::npos;
  }
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '$') {
      const bool blankBefore = line[i - 1] == ' ' || line[i - 1] == '\t';
      const bool digitAfter =
          i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])) != 0;
      if (!blankBefore && !digitAfter && i > open + 1) return i;
    }
  }
  return std::string_view::npos;
}

// The end of the code span opened by the backticks at open: behind the next
// run of exactly as many backticks; npos when there is none.
std::size_t CodeSpanEnd(std::string_view line, std::size_t open) {
  const std::size_t n = RunLength(line, open, '`');
  std::size_t close = open + n;
  while ((close = line.find('`', close)) != std::string_view::npos) {
    const std::size_t m = RunLength(line, close, '`');
    if (m == n) return close + n;
    close += m;
  }
  return std::string_view::npos;
}

// Inline Markdown of one line. Each search for what closes a span (a
// backtick run, a '$', a ']', a ')') remembers when it found nothing, so a
// line of many unclosed openings ("$a $a $a ...") is read in time linear
// in it: what found no closing from one place finds none from a later one.
class InlineReader {
 public:
  InlineReader(std::string_view line, MarkupState& state, ProseBuilder& out)
      : line_(line), state_(state), out_(out) {}

  void Read(std::size_t from);

 private:
  std::size_t MathEnd(std::size_t open) {
    if (open > mathFailedAt_) return std::string_view::npos;
    const std::size_t close = InlineMathEnd(line_, open);
    // Only a '$' with no blank behind it searched at all.
    if (close == std::string_view::npos && open + 1 < line_.size() && line_[open + 1] != ' ' &&
        line_[open + 1] != '\t') {
      mathFailedAt_ = open;
    }
    return close;
  }

  std::size_t SpanEnd(std::size_t open) {
    const std::size_t n = RunLength(line_, open, '`');
    if (std::find(failedRuns_.begin(), failedRuns_.end(), n) != failedRuns_.end()) {
      return std::string_view::npos;
    }
    const std::size_t end = CodeSpanEnd(line_, open);
    if (end == std::string_view::npos) failedRuns_.push_back(n);
    return end;
  }

  // The next ']' from pos on.
  std::size_t BracketAfter(std::size_t pos) {
    if (pos >= bracketFailedAt_) return std::string_view::npos;
    const std::size_t close = line_.find(']', pos);
    if (close == std::string_view::npos) bracketFailedAt_ = pos;
    return close;
  }

  // The end (past the ')') of a link target starting at the '(' at open,
  // with balanced parentheses inside; npos when the line has none for it.
  std::size_t LinkTargetEnd(std::size_t open) {
    if (!matched_) MatchParentheses();
    const auto it = std::lower_bound(
        closeOf_.begin(), closeOf_.end(), open,
        [](const std::pair<std::size_t, std::size_t>& p, std::size_t o) { return p.first < o; });
    if (it == closeOf_.end() || it->first != open) return std::string_view::npos;
    return it->second + 1;
  }

  // Pairs each '(' of the line with its ')', once.
  void MatchParentheses() {
    matched_ = true;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < line_.size(); ++i) {
      if (line_[i] == '\\') {
        ++i;
      } else if (line_[i] == '(') {
        open.push_back(i);
      } else if (line_[i] == ')' && !open.empty()) {
        closeOf_.emplace_back(open.back(), i);
        open.pop_back();
      }
    }
    std::sort(closeOf_.begin(), closeOf_.end());
  }

  std::string_view line_;
  MarkupState& state_;
  ProseBuilder& out_;
  std::size_t mathFailedAt_ = std::string_view::npos;
  std::size_t bracketFailedAt_ = std::string_view::npos;
  std::vector<std::size_t> failedRuns_;
  bool matched_ = false;
  std::vector<std::pair<std::size_t, std::size_t>> closeOf_;
};

void InlineReader::Read(std::size_t from) {
  const std::string_view line = line_;
  MarkupState& state = state_;
  ProseBuilder& out = out_;
  std::size_t i = from;
  while (i < line.size()) {
    if (state.markdown.inDisplayMath) {
      if (line.substr(i, 2) == "$$") {
        state.markdown.inDisplayMath = false;
        out.Blank(i, i + 2);
        i += 2;
      } else {
        const std::size_t end = NextCharacter(line, i);
        out.Blank(i, end);
        i = end;
      }
      continue;
    }
    if (InsideMarkup(state.html)) {
      i = ReadHtmlPiece(line, i, state.html, out);
      continue;
    }
    const char c = line[i];
    std::size_t skipTo = std::string_view::npos;  // the end of a part to blank
    if (c == '\\' && i + 1 < line.size()) {
      // An escaped character is text: "\`" or "\$" opens nothing.
      out.Blank(i, i + 1);
      const std::size_t end = NextCharacter(line, i + 1);
      out.Copy(i + 1, end);
      i = end;
      continue;
    }
    if (c == '`') {
      skipTo = SpanEnd(i);
      if (skipTo == std::string_view::npos) {
        // Never closed: the backticks are text.
        const std::size_t run = RunLength(line, i, '`');
        out.Copy(i, i + run);
        i += run;
        continue;
      }
    } else if (c == '$' && line.substr(i, 2) == "$$") {
      state.markdown.inDisplayMath = true;
      skipTo = i + 2;
    } else if (c == '$') {
      const std::size_t close = MathEnd(i);
      if (close != std::string_view::npos) skipTo = close + 1;
    } else if (c == '<' || c == '&') {
      i = ReadHtmlPiece(line, i, state.html, out);
      continue;
    } else if (c == '[' && i + 1 < line.size() && line[i + 1] == '^') {
      // A footnote's mark: its label is a name.
      const std::size_t close = BracketAfter(i);
      if (close != std::string_view::npos) skipTo = close + 1;
    } else if (c == ']' && i + 1 < line.size() && (line[i + 1] == '(' || line[i + 1] == '[')) {
      std::size_t end = std::string_view::npos;
      if (line[i + 1] == '(') {
        end = LinkTargetEnd(i + 1);
      } else if (const std::size_t close = BracketAfter(i + 2); close != std::string_view::npos) {
        end = close + 1;
      }
      if (end != std::string_view::npos) {
        out.Copy(i, i + 1);
        ++i;
        skipTo = end;
      }
    }
    if (skipTo != std::string_view::npos) {
      out.Blank(i, skipTo);
      i = skipTo;
      continue;
    }
    const std::size_t end = NextCharacter(line, i);
    out.Copy(i, end);
    i = end;
  }
}

void ReadInline(std::string_view line, std::size_t from, MarkupState& state, ProseBuilder& out) {
  InlineReader(line, state, out).Read(from);
}

// "[label]: target" (a link reference definition) or "[^label]: text" (a
// footnote): where the label ends, past ']:', or npos.
std::size_t DefinitionLabelEnd(std::string_view line) {
  const std::size_t start = LeadingSpaces(line);
  if (start > 3 || start >= line.size() || line[start] != '[') return std::string_view::npos;
  const std::size_t close = line.find("]:", start);
  if (close == std::string_view::npos || close <= start + 1) return std::string_view::npos;
  return close + 2;
}

// Fences, front matter, indented code and definitions: true when the line
// was read whole so.
bool ReadBlock(std::string_view line, MarkupState& state, ProseBuilder& out) {
  MarkdownState& md = state.markdown;
  const bool first = md.firstLine;
  md.firstLine = false;
  if (md.inFrontMatter != 0) {
    out.Blank(0, line.size());
    const std::string_view trimmed = TrimEnd(line);
    const bool closes = md.inFrontMatter == '+' ? trimmed == "+++"
                                                : trimmed == "---" || trimmed == "...";
    if (closes) md.inFrontMatter = 0;
    return true;
  }
  // YAML front matter, or TOML between "+++" lines (Hugo).
  if (first && (TrimEnd(line) == "---" || TrimEnd(line) == "+++")) {
    md.inFrontMatter = line[0];
    out.Blank(0, line.size());
    return true;
  }
  const std::size_t indent = LeadingSpaces(line);
  const bool mayBeFence =
      indent <= 3 && indent < line.size() && (line[indent] == '`' || line[indent] == '~');
  const std::size_t run = mayBeFence ? RunLength(line, indent, line[indent]) : 0;
  if (md.fenceCharacter != 0) {
    out.Blank(0, line.size());
    if (run >= md.fenceLength && line[indent] == md.fenceCharacter &&
        IsBlankLine(line.substr(indent + run))) {
      md.fenceCharacter = 0;
      md.fenceLength = 0;
    }
    md.previousBlank = false;
    md.inIndentedCode = false;
    return true;
  }
  // A backtick fence's info string has no backtick ("```cpp"), else the
  // line is text with a code span.
  if (run >= 3 &&
      (line[indent] == '~' || line.find('`', indent + run) == std::string_view::npos)) {
    out.Blank(0, line.size());
    md.fenceCharacter = line[indent];
    md.fenceLength = run;
    md.previousBlank = false;
    md.inIndentedCode = false;
    return true;
  }
  const bool blank = IsBlankLine(line);
  const bool inHtml = InsideMarkup(state.html) || md.inDisplayMath;
  if (!inHtml && IsIndentedCode(line) && (md.previousBlank || md.inIndentedCode)) {
    out.Blank(0, line.size());
    md.inIndentedCode = true;
    md.previousBlank = false;
    return true;
  }
  // A blank line inside indented code does not end it.
  md.inIndentedCode = blank && md.inIndentedCode;
  md.previousBlank = blank;
  if (blank) {
    // A paragraph ends here, and with it a tag never closed in it ("x <y
    // z"), which would else hide the rest of the file; comments and the
    // block elements go on.
    HtmlState& html = state.html;
    if (html.place == HtmlPlace::kTag) html = HtmlState{};
    // Math is inline in a paragraph, so a "$$" never closed ends here too.
    md.inDisplayMath = false;
    if (html.skipped == HtmlElement::kCode || html.skipped == HtmlElement::kKbd ||
        html.skipped == HtmlElement::kSamp) {
      html.skipped = HtmlElement::kNone;
    }
    out.Copy(0, line.size());
    return true;
  }
  if (inHtml) return false;
  const std::size_t labelEnd = DefinitionLabelEnd(line);
  if (labelEnd == std::string_view::npos) return false;
  out.Blank(0, labelEnd);
  // A footnote's text is prose; a link's target and title are not.
  if (line[LeadingSpaces(line) + 1] == '^') {
    ReadInline(line, labelEnd, state, out);
  } else {
    out.Blank(labelEnd, line.size());
  }
  return true;
}

}  // namespace

void ReadMarkdownLine(std::string_view line, MarkupState& state, ProseBuilder& out) {
  NewLine(state.html);
  if (ReadBlock(line, state, out)) return;
  ReadInline(line, 0, state, out);
}

}  // namespace stavkoll::markup
