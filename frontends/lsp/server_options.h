// What a client can choose in initializationOptions:
//
//   {"severity": "information",        // or "error", "warning", "hint", 1 to 4
//    "likelySeverity": "hint",          // a likely compound written apart
//    "dictionaries": ["sv_SE", "/x.dic"],  // "sv_SE"/"sv": the default one
//    "personalDictionary": "/home/ann/.stavkoll-egen.dic",
//    "foreignPassages": false,          // also mark English passages
//    "maxDiagnostics": 1000,            // per document; a summary beyond
//    "maxOpenMegabytes": 160}           // all open documents together
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "protocol.h"

namespace stavkoll::lsp {

// The protocol's DiagnosticSeverity.
enum class Severity : int { kError = 1, kWarning = 2, kInformation = 3, kHint = 4 };

struct ServerOptions {
  Severity severity = Severity::kInformation;
  // A likely compound written apart ("katt mat") may be good Swedish after
  // all: a hint, which editors show without alarm. A certain one has
  // severity.
  Severity likelySeverity = Severity::kHint;
  std::vector<std::string> dictionaries;  // none: the default Swedish dictionary
  std::string personalDictionary;         // none: the user's word lists
  // Two or more English words in a row are left unmarked; a single one is
  // marked.
  bool foreignPassages = true;
  // An editor slows down with every diagnostic it holds (Neovim 0.7 takes
  // seconds for 35,000), and nobody reads the thousandth: the diagnostics
  // of a document beyond this many are one summary diagnostic.
  std::size_t maxDiagnostics = 1000;
  // The text of all open documents together, in bytes. The server needs a
  // few times a document's size; beyond this a document is not checked,
  // and the client is told.
  std::size_t maxOpenBytes = std::size_t{160} << 20;
};

// The largest values taken for the limits: more would only let one
// document's diagnostics or texts take the machine's memory.
inline constexpr std::size_t kLargestMaxDiagnostics = 100000;
inline constexpr std::size_t kLargestMaxOpenMegabytes = 4096;

// The options of initializationOptions (null or absent: the defaults).
// An option with a wrong value keeps its default, and problems gets one
// line naming it, for the client to show; members it does not know are
// left for other versions.
ServerOptions ParseServerOptions(const Json& initializationOptions, std::vector<std::string>& problems);

}  // namespace stavkoll::lsp
