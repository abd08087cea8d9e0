// The one reader of markup for every front end: which stretches of a line
// are text to check, in TeX, HTML and XML, Markdown and commit messages,
// with the way back to where each word stands in the line as written.
// The command-line checker chooses the format with -t, -H and --markdown,
// the language server by the document's language.
#pragma once

#include <optional>
#include <string_view>

#include "markup_state.h"
#include "prose_line.h"

namespace stavkoll::markup {

enum class Format {
  kPlainText,     // everything is text; soft hyphens inside words join
  kTex,           // TeX and LaTeX
  kHtml,          // HTML and XML
  kMarkdown,      // Markdown, with the HTML it may hold
  kCommitMessage  // comment lines ("# ...") and the diff below the scissors line skipped
};

// The format of a language server's language identifier: "plaintext",
// "markdown", "latex", "tex", "plaintex", "html", "xml", "gitcommit"
// (Neovim, Helix), "git-commit" (VS Code) and a few spellings of these.
// Nothing for a language that is not prose (source code, data).
std::optional<Format> FormatOfLanguage(std::string_view languageId);

// The prose of line (UTF-8, without its line break) read in state, which
// the lines before left; state becomes what this line leaves for the next.
// What is not text is blanked (one space a character) or, where it joins
// the text around it (a soft hyphen, a brace of TeX), left out; entities
// are decoded.
ProseLine ReadLine(Format format, MarkupState& state, std::string_view line);

// Reads a text line after line, keeping the state between them.
class MarkupReader {
 public:
  explicit MarkupReader(Format format) : format_(format) {}

  ProseLine Read(std::string_view line) { return ReadLine(format_, state_, line); }

 private:
  Format format_;
  MarkupState state_;
};

}  // namespace stavkoll::markup
