// The diagnostics a document's findings give, as the protocol writes them.
#pragma once

#include <cstddef>
#include <string>

#include "document.h"
#include "protocol.h"
#include "server_options.h"
#include "utf16_columns.h"

namespace stavkoll::lsp {

// What every diagnostic of the server names as its source; code actions
// answer only diagnostics of this source.
inline constexpr const char* kDiagnosticSource = "stavkoll";
// The code of the diagnostics of compounds written apart ("käll koden").
inline constexpr const char* kWrittenApartCode = "written-apart";

// The word of a finding, as the line holds it.
std::string WordOf(const Line& line, const Finding& finding);

// The severities the client chose: for unknown words and certain
// compounds written apart, and for likely ones.
struct Severities {
  Severity words = Severity::kInformation;
  Severity likelyPairs = Severity::kHint;
};

// One Diagnostic: the word's range in UTF-16 columns, the severity, a
// message naming the word (or the pair and its joined form, with the code
// kWrittenApartCode). columns, when given, is the line's cursor, for the
// findings of a line in their order.
Json DiagnosticJson(const Line& line, std::size_t lineIndex, const Finding& finding,
                    const Severities& severity, ColumnCursor* columns = nullptr);

// The params of textDocument/publishDiagnostics: every finding of the
// document, with its version.
Json PublishParams(const std::string& uri, const Document& document, const Severities& severity);

// The code of the one diagnostic that stands for those beyond the limit.
inline constexpr const char* kMoreNotShownCode = "more-not-shown";

// A textDocument/publishDiagnostics notification ready to write. It is
// written one diagnostic at a time into one string, so a document with
// 100,000 unknown words costs the server no tree of JSON values, and no
// more than maxDiagnostics of them are written.
struct Publication {
  std::string body;         // the whole message's JSON text
  std::size_t diagnosticsBegin = 0;  // where the diagnostics list starts in body
  std::size_t shown = 0;    // findings written as diagnostics
  std::size_t total = 0;    // findings of the document

  // The diagnostics list alone, without the version: two publications with
  // the same one show the client the same marks.
  std::string_view diagnostics() const {
    return std::string_view(body).substr(diagnosticsBegin);
  }
};

// The document's first maxDiagnostics findings in order, and beyond them
// one diagnostic (kMoreNotShownCode, at the first finding left out) that
// tells how many more there are. maxDiagnostics is at least 1.
Publication BuildPublication(const std::string& uri, const Document& document,
                             const Severities& severity, std::size_t maxDiagnostics);

}  // namespace stavkoll::lsp
