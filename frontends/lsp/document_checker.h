// Brings the findings of a document's lines up to date, a bounded number of
// lines at a time, so that a big document never holds up the messages
// behind it. A line is checked again only when its text changed or the
// lines before it changed how it is read (a code fence opened above it).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "document.h"
#include "markup_filter.h"
#include "speller.h"
#include "tokenizer.h"

namespace stavkoll::lsp {

// The verdict on one word of prose.
using WordCheck = std::function<speller::Verdict(const speller::Token&)>;

class DocumentChecker {
 public:
  explicit DocumentChecker(WordCheck check) : check_(std::move(check)) {}

  // Checks at most lineBudget lines of document that need it, in order;
  // true when every line's findings are up to date.
  bool Update(Document& document, std::size_t lineBudget);

  // The findings of one line as its text is now, also when the document is
  // not yet up to date (then the line is read in the state the line before
  // it last left, which is right unless that line changed too).
  std::vector<Finding> FindingsOf(const Document& document, std::size_t line) const;

  // Makes every line with findings stale, for after the known words grew.
  static void ForgetFindings(Document& document);

  // The number of lines whose words were checked so far.
  std::size_t linesChecked() const { return linesChecked_; }

 private:
  std::vector<Finding> Check(DocumentKind kind, const MarkupState& before, std::string_view text,
                             MarkupState& after) const;

  WordCheck check_;
  std::size_t linesChecked_ = 0;
};

}  // namespace stavkoll::lsp
