// The diagnostics a document's findings give, as the protocol writes them.
#pragma once

#include <cstddef>
#include <string>

#include "document.h"
#include "protocol.h"
#include "server_options.h"

namespace stavkoll::lsp {

// What every diagnostic of the server names as its source; code actions
// answer only diagnostics of this source.
inline constexpr const char* kDiagnosticSource = "stavkoll";

// The word of a finding, as the line holds it.
std::string WordOf(const Line& line, const Finding& finding);

// One Diagnostic: the word's range in UTF-16 columns, the severity, a
// message naming the word.
Json DiagnosticJson(const Line& line, std::size_t lineIndex, const Finding& finding,
                    Severity severity);

// The params of textDocument/publishDiagnostics: every finding of the
// document, with its version.
Json PublishParams(const std::string& uri, const Document& document, Severity severity);

}  // namespace stavkoll::lsp
