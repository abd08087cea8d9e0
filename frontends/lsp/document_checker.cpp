/*
 * Finds the unknown words and written-apart pairs of a document line by line and keeps them in the
 * lines, with the markup state before and after each. Update carries that state down the document
 * and checks a line again when it is stale or is now entered in another state. Check reads a
 * line's prose with that of its neighbours, hands the three to the ProseCheck and moves the
 * findings' places from the prose back to the line as written. FindingsOf answers for a single
 * line without storing anything.
 */
#include "document_checker.h"

#include "running_text.h"

namespace stavkoll::lsp {

// The neighbouring lines are ignored, so the two parts of a word broken at a line's end are judged
// as separate words.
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
      // A partLength of 3 with the 6-byte text "ordbok" means the word goes on past the line: the
      // finding covers 3 bytes and joined holds "ordbok". For a whole word joined stays empty,
      // which WordOf relies on.
      const bool broken = word.partLength != word.token.text.size();
      findings.push_back({word.token.byteOffset, word.partLength, word.result.verdict,
                          FindingKind::kUnknownWord, broken ? word.token.text : std::string()});
    });
    // A pair reported stands in for the words in it.
    text.ReportPairs(speller::SplitCompounds::kAll,
                     [&](std::size_t line, const speller::WrittenApart& pair) {
                       // The verdict given to a pair just fills the field; DiagnosticJson goes by
                       // the kind and words the message from joined.
                       if (line != 1) return;
                       findings.push_back({pair.byteOffset, pair.byteLength,
                                           speller::Verdict::kUnknown,
                                           pair.kind == speller::SplitKind::kCertain
                                               ? FindingKind::kWrittenApart
                                               : FindingKind::kLikelyWrittenApart,
                                           pair.joined});
                     });
    // The callbacks write into the local findings, so both are set before the first line goes in,
    // and Finish comes before the return.
    text.AddLine(before);
    text.AddLine(prose);
    text.AddLine(after);
    text.Finish();
    return findings;
  };
}

namespace {

// The prose of a line read in state, which becomes the state after it; a
// document that is not prose has none.
markup::ProseLine ProseOf(std::optional<markup::Format> format, MarkupState& state,
                          std::string_view line) {
  if (!format) return {};
  return markup::ReadLine(*format, state, line);
}

}  // namespace

std::vector<Finding> DocumentChecker::Check(std::optional<markup::Format> format,
                                            const std::vector<Line>& lines, std::size_t i,
                                            const MarkupState& before, MarkupState& after) const {
  after = before;
  const markup::ProseLine prose = ProseOf(format, after, lines[i].text);
  markup::ProseLine previous;
  if (i > 0) {
    // The previous line is read again from the state that line i - 2 left, in a copy, so the
    // stored states do not change.
    MarkupState beforePrevious = i > 1 ? lines[i - 2].check.stateAfter : MarkupState{};
    previous = ProseOf(format, beforePrevious, lines[i - 1].text);
  }
  markup::ProseLine next;
  if (i + 1 < lines.size()) {
    // Reading on from a copy keeps after at the end of this line, which is what the caller stores.
    MarkupState afterThis = after;
    next = ProseOf(format, afterThis, lines[i + 1].text);
  }
  std::vector<Finding> findings = check_(previous.text, prose.text, next.text);
  // The findings' places in the line as written: a decoded entity or a
  // joined soft hyphen is shorter in the prose.
  for (Finding& finding : findings) {
    // If "för" was written "f&ouml;r" at the start of a line, its prose range 0 to 4 becomes 0 to
    // 8 in the source. The two texts differ, so decoded keeps "för". The prose text must be taken
    // before byteOffset and byteLength are overwritten below.
    const std::size_t start = prose.map.SourceByte(finding.byteOffset);
    const std::size_t end = prose.map.SourceEndByte(finding.byteOffset + finding.byteLength);
    const std::string_view read =
        std::string_view(prose.text).substr(finding.byteOffset, finding.byteLength);
    if (read != std::string_view(lines[i].text).substr(start, end - start)) {
      finding.decoded = std::string(read);
    }
    finding.byteOffset = start;
    // The lengths are unsigned, so an end before the start would wrap to a huge number; it gives 0
    // instead.
    finding.byteLength = end > start ? end - start : 0;
  }
  return findings;
}

bool DocumentChecker::Update(Document& document, std::size_t lineBudget) {
  std::vector<Line>& lines = document.lines();
  const std::optional<markup::Format> format = markup::FormatOfLanguage(document.languageId());
  std::size_t i = document.checkedUpTo();
  MarkupState state = i > 0 ? lines[i - 1].check.stateAfter : MarkupState{};
  for (; i < lines.size(); ++i) {
    LineFindings& check = lines[i].check;
    // An edit that leaves the markup state as it was stops costing after the stale lines, while a
    // newly opened code fence runs on until a line is entered in its old state. Lines passed over
    // use no budget.
    if (check.stale || check.stateBefore != state) {
      if (lineBudget == 0) break;
      --lineBudget;
      check.findings = Check(format, lines, i, state, check.stateAfter);
      check.stateBefore = state;
      check.stale = false;
      ++linesChecked_;
    }
    state = check.stateAfter;
  }
  // The first line not done, where the next call resumes: 1000 stale lines with a budget of 300
  // leave 300 here and return false.
  document.set_checkedUpTo(i);
  return i == lines.size();
}

std::vector<Finding> DocumentChecker::FindingsOf(const Document& document, std::size_t line) const {
  const std::vector<Line>& lines = document.lines();
  if (line >= lines.size()) return {};
  const LineFindings& check = lines[line].check;
  const MarkupState before = line > 0 ? lines[line - 1].check.stateAfter : MarkupState{};
  // Stored findings count only under the same two conditions as in Update; otherwise the line is
  // checked afresh and its state after is dropped.
  if (!check.stale && check.stateBefore == before) return check.findings;
  MarkupState after;
  return Check(markup::FormatOfLanguage(document.languageId()), lines, line, before, after);
}

void DocumentChecker::ForgetFindings(Document& document) {
  // A line's findings depend on the words of the lines beside it too.
  std::vector<Line>& lines = document.lines();
  // Fits a growing set of known words: a line is left alone when neither it nor a neighbour has
  // findings.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].check.findings.empty()) continue;
    if (i > 0) lines[i - 1].check.stale = true;
    lines[i].check.stale = true;
    if (i + 1 < lines.size()) lines[i + 1].check.stale = true;
  }
  // Update has to walk from the top to meet the stale lines; the others are passed over.
  document.set_checkedUpTo(0);
}

}  // namespace stavkoll::lsp
