#include "document_checker.h"

#include "running_text.h"

namespace stavkoll::lsp {

ProseCheck WordByWord(WordCheck check) {
  return [check = std::move(check)](std::string_view, std::string_view prose, std::string_view) {
    std::vector<Finding> findings;
    for (const speller::Token& token : speller::Tokenizer::Split(prose)) {
      const speller::Verdict verdict = check(token);
      if (!speller::IsKnown(verdict)) {
        findings.push_back(
            {token.byteOffset, token.text.size(), verdict, FindingKind::kUnknownWord, {}});
      }
    }
    return findings;
  };
}

ProseCheck AsRunningText(const speller::Speller& speller,
                         const speller::EnglishWords* const* english) {
  return [&speller, english](std::string_view before, std::string_view prose, std::string_view after) {
    std::vector<Finding> findings;
    // The line is the second of the three read; only its words are kept.
    speller::RunningText text(speller, *english, [&](const speller::TextWord& word) {
      if (word.line != 1) return;
      const bool broken = word.partLength != word.token.text.size();
      findings.push_back({word.token.byteOffset, word.partLength, word.result.verdict,
                          FindingKind::kUnknownWord, broken ? word.token.text : std::string()});
    });
    // A pair reported stands in for the words in it; the markup filter
    // blanks what it leaves out, so the prose's offsets are the line's.
    text.ReportPairs(speller::SplitCompounds::kAll,
                     [&](std::size_t line, const speller::WrittenApart& pair) {
                       if (line != 1) return;
                       findings.push_back({pair.byteOffset, pair.byteLength,
                                           speller::Verdict::kUnknown,
                                           pair.kind == speller::SplitKind::kCertain
                                               ? FindingKind::kWrittenApart
                                               : FindingKind::kLikelyWrittenApart,
                                           pair.joined});
                     });
    text.AddLine(before);
    text.AddLine(prose);
    text.AddLine(after);
    text.Finish();
    return findings;
  };
}

std::vector<Finding> DocumentChecker::Check(DocumentKind kind, const std::vector<Line>& lines,
                                            std::size_t i, const MarkupState& before,
                                            MarkupState& after) const {
  std::string prose;
  after = FilterLine(kind, before, lines[i].text, prose);
  std::string previous;
  if (i > 0) {
    MarkupState ignored;
    const MarkupState beforePrevious = i > 1 ? lines[i - 2].check.stateAfter : MarkupState{};
    ignored = FilterLine(kind, beforePrevious, lines[i - 1].text, previous);
  }
  std::string next;
  if (i + 1 < lines.size()) static_cast<void>(FilterLine(kind, after, lines[i + 1].text, next));
  return check_(previous, prose, next);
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
      check.findings = Check(kind, lines, i, state, check.stateAfter);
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
  return Check(KindOfLanguage(document.languageId()), lines, line, before, after);
}

void DocumentChecker::ForgetFindings(Document& document) {
  // A line's findings depend on the words of the lines beside it too.
  std::vector<Line>& lines = document.lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].check.findings.empty()) continue;
    if (i > 0) lines[i - 1].check.stale = true;
    lines[i].check.stale = true;
    if (i + 1 < lines.size()) lines[i + 1].check.stale = true;
  }
  document.set_checkedUpTo(0);
}

}  // namespace stavkoll::lsp
