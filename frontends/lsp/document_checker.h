// Brings the findings of a document's lines up to date, a bounded number of
// lines at a time, so that a big document never holds up the messages
// behind it. A line is checked again only when its text changed or the
// lines before it changed how it is read (a code fence opened above it).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "document.h"
#include "english_words.h"
#include "markup.h"
#include "speller.h"
#include "tokenizer.h"
#include "written_apart_check.h"

namespace stavkoll::lsp {

// The verdict on one word of prose.
using WordCheck = std::function<speller::Verdict(const speller::Token&)>;

// The findings of one line's prose, read with the prose of the lines
// before and after it (empty when there is none): a word broken at a
// line's end and a passage of English go over line breaks.
using ProseCheck = std::function<std::vector<Finding>(
    std::string_view before, std::string_view prose, std::string_view after)>;

// Each word of the line on its own, with check.
ProseCheck WordByWord(WordCheck check);
// As the speller layer reads running text (running_text.h); with english
// null, English passages are reported like other words. speller and the
// object english points at must outlive the check; english is read at each
// check, so it may change between them.
ProseCheck AsRunningText(const speller::Speller& speller,
                         const speller::EnglishWords* const* english);

class DocumentChecker {
 public:
  explicit DocumentChecker(ProseCheck check) : check_(std::move(check)) {}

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
  // The findings of lines[i], whose markup state before is given; the lines
  // around it are read as context.
  std::vector<Finding> Check(std::optional<markup::Format> format, const std::vector<Line>& lines,
                             std::size_t i, const MarkupState& before, MarkupState& after) const;

  ProseCheck check_;
  std::size_t linesChecked_ = 0;
};

}  // namespace stavkoll::lsp
