#include "diagnostics.h"

#include "utf16_columns.h"

namespace stavkoll::lsp {
namespace {

std::string MessageOf(const std::string& word, speller::Verdict verdict) {
  switch (verdict) {
    case speller::Verdict::kNotInWindows1252:
      return "unknown \"" + word + "\"; it has a character that Windows-1252 cannot hold";
    case speller::Verdict::kNotUtf8:
      return "unknown word; it has bytes that are not UTF-8";
    default:
      return "unknown \"" + word + "\"";
  }
}

}  // namespace

std::string WordOf(const Line& line, const Finding& finding) {
  // A broken word's range holds only its first part; the word is joined.
  if (finding.kind == FindingKind::kUnknownWord && !finding.joined.empty()) return finding.joined;
  if (!finding.decoded.empty()) return finding.decoded;
  return line.text.substr(finding.byteOffset, finding.byteLength);
}

Json DiagnosticJson(const Line& line, std::size_t lineIndex, const Finding& finding,
                    const Severities& severity) {
  const std::uint64_t start = ColumnOfByteOffset(line.text, finding.byteOffset);
  const std::uint64_t end = ColumnOfByteOffset(line.text, finding.byteOffset + finding.byteLength);
  if (finding.kind != FindingKind::kUnknownWord) {
    const Severity shown =
        finding.kind == FindingKind::kLikelyWrittenApart ? severity.likelyPairs : severity.words;
    return Json{{"range", {{"start", PositionJson(lineIndex, start)}, {"end", PositionJson(lineIndex, end)}}},
                {"severity", static_cast<int>(shown)},
                {"source", kDiagnosticSource},
                {"code", kWrittenApartCode},
                {"message", "written apart \"" + WordOf(line, finding) + "\"; as one word: \"" +
                                finding.joined + "\""}};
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
    for (const Finding& finding : lines[i].check.findings) {
      diagnostics.push_back(DiagnosticJson(lines[i], i, finding, severity));
    }
  }
  return Json{{"uri", uri}, {"version", document.version()}, {"diagnostics", std::move(diagnostics)}};
}

}  // namespace stavkoll::lsp
