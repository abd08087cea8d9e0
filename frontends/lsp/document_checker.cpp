#include "document_checker.h"

namespace stavkoll::lsp {

std::vector<Finding> DocumentChecker::Check(DocumentKind kind, const MarkupState& before,
                                            std::string_view text, MarkupState& after) const {
  std::string prose;
  after = FilterLine(kind, before, text, prose);
  std::vector<Finding> findings;
  for (const speller::Token& token : speller::Tokenizer::Split(prose)) {
    const speller::Verdict verdict = check_(token);
    if (!speller::IsKnown(verdict)) findings.push_back({token.byteOffset, token.text.size(), verdict});
  }
  return findings;
}

bool DocumentChecker::Update(Document& document, std::size_t lineBudget) {
  std::vector<Line>& lines = document.lines();
  const DocumentKind kind = KindOfLanguage(document.languageId());
  std::size_t i = document.checkedUpTo();
  MarkupState state = i > 0 ? lines[i - 1].check.stateAfter : MarkupState{};
  for (; i < lines.size(); ++i) {
    LineFindings& check = lines[i].check;
    if (check.stale || check.stateBefore != state) {
      if (lineBudget == 0) break;
      --lineBudget;
      check.findings = Check(kind, state, lines[i].text, check.stateAfter);
      check.stateBefore = state;
      check.stale = false;
      ++linesChecked_;
    }
    state = check.stateAfter;
  }
  document.set_checkedUpTo(i);
  return i == lines.size();
}

std::vector<Finding> DocumentChecker::FindingsOf(const Document& document, std::size_t line) const {
  const std::vector<Line>& lines = document.lines();
  if (line >= lines.size()) return {};
  const LineFindings& check = lines[line].check;
  const MarkupState before = line > 0 ? lines[line - 1].check.stateAfter : MarkupState{};
  if (!check.stale && check.stateBefore == before) return check.findings;
  MarkupState after;
  return Check(KindOfLanguage(document.languageId()), before, lines[line].text, after);
}

void DocumentChecker::ForgetFindings(Document& document) {
  for (Line& line : document.lines()) {
    if (!line.check.findings.empty()) line.check.stale = true;
  }
  document.set_checkedUpTo(0);
}

}  // namespace stavkoll::lsp
