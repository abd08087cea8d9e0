/*
 * Turns a document's findings into Diagnostic values for the client, either as one JSON tree with
 * every finding or as message text written piece by piece up to a limit. Both ways go through
 * DiagnosticJson, which converts the finding's byte range into columns and chooses severity, code
 * and message by its kind. The findings are read as they stand in the document's lines, so a line
 * still stale gives its earlier ones.
 */
#include "diagnostics.h"

#include <algorithm>

#include "utf16_columns.h"

namespace stavkoll::lsp {
namespace {

// The word as a message shows it: a few dozen letters of a run of
// thousands say all there is, and keep each diagnostic small.
std::string Shown(const std::string& word) {
  constexpr std::size_t kShownBytes = 64;
  if (word.size() <= kShownBytes) return word;
  // Steps back to the first byte of a character, so that the cut never splits one. If "å" takes
  // bytes 63 and 64, byte 64 is a continuation byte, end becomes 63 and the whole "å" is left out.
  std::size_t end = kShownBytes;
  while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
  return word.substr(0, end) + "\xE2\x80\xA6";
}

std::string MessageOf(const std::string& longWord, speller::Verdict verdict) {
  const std::string word = Shown(longWord);
  switch (verdict) {
    case speller::Verdict::kNotInWindows1252:
      return "unknown \"" + word + "\"; it has a character that Windows-1252 cannot hold";
    // The word itself stays out of this message, as JSON text must be valid UTF-8 and these bytes
    // are not.
    case speller::Verdict::kNotUtf8:
      return "unknown word; it has bytes that are not UTF-8";
    default:
      return "unknown \"" + word + "\"";
  }
}

}  // namespace

// The kind is tested along with joined because a written-apart pair also fills joined, there with
// the suggested single word and not with what the line holds. The slice of the line comes last:
// for a word written "f&ouml;r" it would show the 8 source bytes, where decoded has "för".
std::string WordOf(const Line& line, const Finding& finding) {
  // A broken word's range holds only its first part; the word is joined.
  if (finding.kind == FindingKind::kUnknownWord && !finding.joined.empty()) return finding.joined;
  if (!finding.decoded.empty()) return finding.decoded;
  return line.text.substr(finding.byteOffset, finding.byteLength);
}

Json DiagnosticJson(const Line& line, std::size_t lineIndex, const Finding& finding,
                    const Severities& severity, ColumnCursor* columns) {
  ColumnCursor own(line.text);
  ColumnCursor& cursor = columns != nullptr ? *columns : own;
  // Findings count bytes, the protocol UTF-16 units: in "å xyz" the last word covers bytes 3 to 6
  // but columns 2 to 5.
  const std::uint64_t start = cursor.ColumnOf(finding.byteOffset);
  const std::uint64_t end = cursor.ColumnOf(finding.byteOffset + finding.byteLength);
  if (finding.kind != FindingKind::kUnknownWord) {
    // A certain pair is as loud as an unknown word; a likely one has its own severity.
    const Severity shown =
        finding.kind == FindingKind::kLikelyWrittenApart ? severity.likelyPairs : severity.words;
    return Json{{"range", {{"start", PositionJson(lineIndex, start)}, {"end", PositionJson(lineIndex, end)}}},
                {"severity", static_cast<int>(shown)},
                {"source", kDiagnosticSource},
                {"code", kWrittenApartCode},
                {"message", "written apart \"" + Shown(WordOf(line, finding)) + "\"; as one word: \"" +
                                Shown(finding.joined) + "\""}};
  }
  return Json{{"range", {{"start", PositionJson(lineIndex, start)}, {"end", PositionJson(lineIndex, end)}}},
              {"severity", static_cast<int>(severity.words)},
              {"source", kDiagnosticSource},
              {"message", MessageOf(WordOf(line, finding), finding.verdict)}};
}

Json PublishParams(const std::string& uri, const Document& document, const Severities& severity) {
  Json diagnostics = Json::array();
  const std::vector<Line>& lines = document.lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Columns count from the start of a line, so a cursor serves the findings of one line and no
    // other.
    ColumnCursor columns(lines[i].text);
    for (const Finding& finding : lines[i].check.findings) {
      diagnostics.push_back(DiagnosticJson(lines[i], i, finding, severity, &columns));
    }
  }
  return Json{{"uri", uri}, {"version", document.version()}, {"diagnostics", std::move(diagnostics)}};
}

Publication BuildPublication(const std::string& uri, const Document& document,
                             const Severities& severity, std::size_t maxDiagnostics) {
  Publication out;
  out.body = R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)";
  out.body += Serialized(Json(uri));
  out.body += R"(,"version":)";
  out.body += std::to_string(document.version());
  out.body += R"(,"diagnostics":)";
  // Taken before the bracket and after the version, so diagnostics() starts at "[" and two
  // publications that differ in version alone compare equal. The view also takes in the closing
  // braces, which are the same in every message.
  out.diagnosticsBegin = out.body.size();
  out.body += '[';
  const std::vector<Line>& lines = document.lines();
  std::size_t firstHiddenLine = 0;
  const Finding* firstHidden = nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<Finding>& findings = lines[i].check.findings;
    // Counted before the limit is looked at, so that total includes the findings that are not
    // written.
    out.total += findings.size();
    for (const Finding& finding : findings) {
      if (out.shown == maxDiagnostics) {
        if (firstHidden == nullptr) {
          firstHidden = &finding;
          firstHiddenLine = i;
        }
        // Leaves this line's findings but not the outer loop, which has to go on to complete
        // total.
        break;
      }
      if (out.shown > 0) out.body += ',';
      out.body += Serialized(DiagnosticJson(lines[i], i, finding, severity));
      ++out.shown;
    }
  }
  if (firstHidden != nullptr) {
    // At the first word left out, where a reader who got this far would
    // look next; never louder than information.
    const Line& line = lines[firstHiddenLine];
    Json summary = DiagnosticJson(line, firstHiddenLine, *firstHidden, severity);
    // The protocol numbers severities from 1, error, to 4, hint, so the larger number is the
    // quieter: error becomes information (3), and hint stays hint.
    summary["severity"] = std::max(static_cast<int>(severity.words), static_cast<int>(Severity::kInformation));
    summary["code"] = kMoreNotShownCode;
    // With 250 findings and a limit of 100 this says 150 more, and the list has 101 entries.
    summary["message"] = std::to_string(out.total - out.shown) +
                         " more unknown words from here on are not marked: at most " +
                         std::to_string(maxDiagnostics) +
                         " are shown for a document (the option maxDiagnostics)";
    // The comma needs a diagnostic before it, which a maxDiagnostics of at least 1 ensures.
    out.body += ',';
    out.body += Serialized(summary);
  }
  out.body += "]}}";
  return out;
}

}  // namespace stavkoll::lsp
