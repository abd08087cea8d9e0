// Which parts of a line are prose to check. Code, addresses and the parts a
// program reads rather than a person are blanked out, byte for byte, so
// that the words left keep their offsets in the line.
#pragma once

#include <string>
#include <string_view>

#include "line_findings.h"

namespace stavkoll::lsp {

enum class DocumentKind {
  kPlainText,
  kMarkdown,       // code spans and blocks, URLs, link targets, HTML tags skipped
  kCommitMessage,  // comment lines ("# ...") and the diff below the scissors line skipped
  kNotChecked      // a language that is not prose (source code, data)
};

// The kind of a document from the protocol's language identifier:
// "plaintext", "markdown", "gitcommit" (Neovim, Helix) or "git-commit"
// (VS Code), and a few spellings of these.
DocumentKind KindOfLanguage(std::string_view languageId);

// Blanks the parts of line that are not prose, given the state the lines
// before left; gives the state for the next line.
MarkupState FilterLine(DocumentKind kind, const MarkupState& before, std::string_view line,
                       std::string& prose);

}  // namespace stavkoll::lsp
