#include "markup.h"

#include "html_markup.h"
#include "markdown_markup.h"
#include "tex_markup.h"

namespace stavkoll::markup {
namespace {

// "git commit -v" puts the diff below this line; git itself ignores it.
constexpr std::string_view kScissors = "# ------------------------ >8 ------------------------";

void ReadCommitMessageLine(std::string_view line, MarkupState& state, ProseBuilder& out) {
  if (line == kScissors) state.pastScissors = true;
  if (state.pastScissors || line.starts_with('#')) {
    out.Blank(0, line.size());
  } else {
    out.Copy(0, line.size());
  }
}

}  // namespace

std::optional<Format> FormatOfLanguage(std::string_view languageId) {
  if (languageId == "plaintext" || languageId == "text" || languageId == "txt") {
    return Format::kPlainText;
  }
  if (languageId == "markdown" || languageId == "md") return Format::kMarkdown;
  if (languageId == "latex" || languageId == "tex" || languageId == "plaintex" ||
      languageId == "context") {
    return Format::kTex;
  }
  if (languageId == "html" || languageId == "xml" || languageId == "xhtml" ||
      languageId == "xsl") {
    return Format::kHtml;
  }
  if (languageId == "gitcommit" || languageId == "git-commit" || languageId == "git_commit") {
    return Format::kCommitMessage;
  }
  return std::nullopt;
}

ProseLine ReadLine(Format format, MarkupState& state, std::string_view line) {
  // Plain text without a soft hyphen is its own prose, and its map the
  // identity: most of what the checker reads, which the builder would
  // copy and count a character at a time. A line that begins with a
  // broken character goes through the builder, which keeps that byte.
  if (format == Format::kPlainText &&
      (line.empty() || (static_cast<unsigned char>(line[0]) < 0x80 &&
                        line.find("\u00AD") == std::string_view::npos))) {
    return ProseLine{std::string(line), {}};
  }
  ProseBuilder out(line);
  switch (format) {
    case Format::kPlainText:
      out.Copy(0, line.size());
      break;
    case Format::kTex:
      ReadTexLine(line, state.tex, out);
      break;
    case Format::kHtml:
      ReadHtmlLine(line, state.html, out);
      break;
    case Format::kMarkdown:
      ReadMarkdownLine(line, state, out);
      break;
    case Format::kCommitMessage:
      ReadCommitMessageLine(line, state, out);
      break;
  }
  return std::move(out).Finish();
}

}  // namespace stavkoll::markup
