/*
 * Turns the checker's findings that touch a requested range into LSP quick fixes. CodeActions
 * refuses a range outside the document, then walks its lines, and each finding it takes up becomes
 * a diagnostic that its actions carry along. A fix that changes text is an edit keyed by the
 * document's URI; adding or ignoring a word is a command that carries the word. One count of words
 * runs across the lines and bounds the work of a request.
 */
#include "code_actions.h"

#include "diagnostics.h"
#include "utf16_columns.h"

namespace stavkoll::lsp {
namespace {

// The title appears twice because an LSP command has a title of its own besides the action's.
// There is no edit here: the client sends the command back with the word as its only argument.
Json CommandAction(const std::string& title, const char* command, const std::string& word,
                   const Json& diagnostic) {
  const Json call{{"title", title}, {"command", command}, {"arguments", Json::array({word})}};
  return Json{{"title", title},
              {"kind", "quickfix"},
              {"diagnostics", Json::array({diagnostic})},
              {"command", call}};
}

bool Before(const Position& a, const Position& b) {
  return a.line < b.line || (a.line == b.line && a.character < b.character);
}

}  // namespace

Json CodeActions(const std::string& uri, const Document& document, const Range& range,
                 const DocumentChecker& checker, const SuggestFunction& suggest,
                 const Severities& severity) {
  const std::vector<Line>& lines = document.lines();
  // Only line numbers and order are checked, so an empty range passes. This must come before lines
  // is indexed below.
  if (range.start.line >= lines.size() || range.end.line >= lines.size() ||
      Before(range.end, range.start)) {
    throw RequestError(ErrorCode::kInvalidParams,
                       "the range is outside the document (" + std::to_string(lines.size()) +
                           " lines)");
  }
  Json actions = Json::array();
  std::size_t words = 0;
  for (auto i = static_cast<std::size_t>(range.start.line);
       i <= range.end.line && words < kWordsPerRequest; ++i) {
    const Line& line = lines[i];
    ColumnCursor columns(line.text);
    // A finding that starts behind the range's end is passed over by its
    // bytes, without walking the rest of a long line for its column.
    const std::size_t rangeEnd = i == range.end.line
                                     ? ByteOffsetOfColumn(line.text, range.end.character)
                                     : line.text.size();
    for (const Finding& finding : checker.FindingsOf(document, i)) {
      if (finding.byteOffset > rangeEnd) continue;
      const Position start{i, columns.ColumnOf(finding.byteOffset)};
      const Position end{i, columns.ColumnOf(finding.byteOffset + finding.byteLength)};
      // Both tests are strict, so touching is enough: for a word in columns 4 to 7, a bare cursor
      // at 7 still gets its actions, one at 8 does not.
      if (Before(end, range.start) || Before(range.end, start)) continue;
      // This leaves only the inner loop; the count, now past the limit, ends the outer one as
      // well.
      if (++words > kWordsPerRequest) break;
      const std::string word = WordOf(line, finding);
      const Json diagnostic = DiagnosticJson(line, i, finding, severity);
      if (finding.kind != FindingKind::kUnknownWord) {
        const Json edit{{"range", diagnostic["range"]}, {"newText", finding.joined}};
        actions.push_back(Json{{"title", "Write as one word: " + finding.joined},
                               {"kind", "quickfix"},
                               {"diagnostics", Json::array({diagnostic})},
                               {"isPreferred", true},
                               {"edit", {{"changes", {{uri, Json::array({edit})}}}}}});
        actions.push_back(CommandAction("Ignore \"" + word + "\" in this session",
                                        kIgnoreWordCommand, word, diagnostic));
        // Such a finding gets no replacements and no offer to add it to the dictionary.
        continue;
      }
      // A replacement of a broken word's first part would leave its rest
      // on the next line; such a word is only added or ignored.
      if (word.size() > kLongestWord) continue;
      std::vector<std::string> suggestions;
      // For an unknown word, a non-empty joined marks one broken across lines, so the list stays
      // empty.
      if (finding.joined.empty()) suggestions = suggest(word);
      if (suggestions.size() > kReplacementActions) suggestions.resize(kReplacementActions);
      for (std::size_t k = 0; k < suggestions.size(); ++k) {
        const Json edit{{"range", diagnostic["range"]}, {"newText", suggestions[k]}};
        Json action{{"title", "Replace with \"" + suggestions[k] + "\""},
                    {"kind", "quickfix"},
                    {"diagnostics", Json::array({diagnostic})},
                    {"edit", {{"changes", {{uri, Json::array({edit})}}}}}};
        // Only the first suggestion is preferred, so the order suggest returns decides which one
        // that is.
        if (k == 0) action["isPreferred"] = true;
        actions.push_back(std::move(action));
      }
      actions.push_back(CommandAction("Add \"" + word + "\" to the personal dictionary",
                                      kAddWordCommand, word, diagnostic));
      actions.push_back(
          CommandAction("Ignore \"" + word + "\" in this session", kIgnoreWordCommand, word, diagnostic));
    }
  }
  return actions;
}

}  // namespace stavkoll::lsp
