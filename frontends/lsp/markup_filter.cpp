#include "markup_filter.h"

#include <cctype>

namespace stavkoll::lsp {
namespace {

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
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

void Blank(std::string& prose, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < prose.size(); ++i) prose[i] = ' ';
}

// The end (past the ')') of a link target starting at the '(' at open, with
// balanced parentheses inside; npos when the line has no end for it.
std::size_t LinkTargetEnd(std::string_view line, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '(') {
      ++depth;
    } else if (line[i] == ')' && --depth == 0) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// Inline Markdown: code spans, autolinks and HTML tags, link targets and
// reference labels.
void FilterInline(std::string_view line, std::string& prose) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '\\') {
      i += 2;
    } else if (c == '`') {
      // A code span ends at the next run of exactly as many backticks; with
      // none, the backticks are text.
      const std::size_t n = RunLength(line, i, '`');
      std::size_t close = i + n;
      while ((close = line.find('`', close)) != std::string_view::npos) {
        const std::size_t m = RunLength(line, close, '`');
        if (m == n) break;
        close += m;
      }
      if (close == std::string_view::npos) {
        i += n;
      } else {
        Blank(prose, i, close + n);
        i = close + n;
      }
    } else if (c == '<' && i + 1 < line.size() &&
               (std::isalpha(static_cast<unsigned char>(line[i + 1])) != 0 ||
                line[i + 1] == '/' || line[i + 1] == '!')) {
      const std::size_t close = line.find('>', i);
      if (close == std::string_view::npos) {
        ++i;
      } else {
        Blank(prose, i, close + 1);
        i = close + 1;
      }
    } else if (c == ']' && i + 1 < line.size() && (line[i + 1] == '(' || line[i + 1] == '[')) {
      std::size_t end = std::string_view::npos;
      if (line[i + 1] == '(') {
        end = LinkTargetEnd(line, i + 1);
      } else if (const std::size_t close = line.find(']', i + 2); close != std::string_view::npos) {
        end = close + 1;
      }
      if (end == std::string_view::npos) {
        ++i;
      } else {
        Blank(prose, i + 1, end);
        i = end;
      }
    } else {
      ++i;
    }
  }
}

// "[label]: target": a link reference definition, none of it prose.
bool IsReferenceDefinition(std::string_view line) {
  const std::size_t start = LeadingSpaces(line);
  if (start > 3 || start >= line.size() || line[start] != '[') return false;
  const std::size_t close = line.find("]:", start);
  return close != std::string_view::npos && close > start + 1;
}

MarkupState FilterMarkdown(const MarkupState& before, std::string_view line, std::string& prose) {
  MarkupState after = before;
  const std::size_t indent = LeadingSpaces(line);
  const bool mayBeFence = indent <= 3 && indent < line.size() &&
                          (line[indent] == '`' || line[indent] == '~');
  const std::size_t run = mayBeFence ? RunLength(line, indent, line[indent]) : 0;
  if (before.fenceCharacter != 0) {
    prose.assign(line.size(), ' ');
    if (run >= before.fenceLength && line[indent] == before.fenceCharacter &&
        IsBlankLine(line.substr(indent + run))) {
      after.fenceCharacter = 0;
      after.fenceLength = 0;
    }
    after.previousBlank = false;
    after.inIndentedCode = false;
    return after;
  }
  // A backtick fence's info string has no backtick ("```cpp"), else the
  // line is text with a code span.
  if (run >= 3 && (line[indent] == '~' ||
                   line.find('`', indent + run) == std::string_view::npos)) {
    prose.assign(line.size(), ' ');
    after.fenceCharacter = line[indent];
    after.fenceLength = run;
    after.previousBlank = false;
    after.inIndentedCode = false;
    return after;
  }
  const bool blank = IsBlankLine(line);
  if (IsIndentedCode(line) && (before.previousBlank || before.inIndentedCode)) {
    prose.assign(line.size(), ' ');
    after.inIndentedCode = true;
    after.previousBlank = false;
    return after;
  }
  // A blank line inside indented code does not end it.
  after.inIndentedCode = blank && before.inIndentedCode;
  after.previousBlank = blank;
  if (IsReferenceDefinition(line)) {
    prose.assign(line.size(), ' ');
    return after;
  }
  prose.assign(line);
  FilterInline(line, prose);
  return after;
}

MarkupState FilterCommitMessage(const MarkupState& before, std::string_view line,
                                std::string& prose) {
  MarkupState after = before;
  // "git commit -v" puts the diff below this line; git itself ignores it.
  if (line == "# ------------------------ >8 ------------------------") after.pastScissors = true;
  if (after.pastScissors || line.starts_with('#')) {
    prose.assign(line.size(), ' ');
  } else {
    prose.assign(line);
  }
  return after;
}

}  // namespace

DocumentKind KindOfLanguage(std::string_view languageId) {
  if (languageId == "plaintext" || languageId == "text" || languageId == "txt") {
    return DocumentKind::kPlainText;
  }
  if (languageId == "markdown" || languageId == "md") return DocumentKind::kMarkdown;
  if (languageId == "gitcommit" || languageId == "git-commit" || languageId == "git_commit") {
    return DocumentKind::kCommitMessage;
  }
  return DocumentKind::kNotChecked;
}

MarkupState FilterLine(DocumentKind kind, const MarkupState& before, std::string_view line,
                       std::string& prose) {
  switch (kind) {
    case DocumentKind::kMarkdown:
      return FilterMarkdown(before, line, prose);
    case DocumentKind::kCommitMessage:
      return FilterCommitMessage(before, line, prose);
    case DocumentKind::kNotChecked:
      prose.assign(line.size(), ' ');
      return before;
    case DocumentKind::kPlainText:
      break;
  }
  prose.assign(line);
  return before;
}

}  // namespace stavkoll::lsp
