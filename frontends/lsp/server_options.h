// What a client can choose in initializationOptions:
//
//   {"severity": "information",        // or "error", "warning", "hint", 1 to 4
//    "likelySeverity": "hint",          // a likely compound written apart
//    "dictionaries": ["sv_SE", "/x.dic"],  // "sv_SE"/"sv": the default one
//    "personalDictionary": "/home/ann/.stavkoll-egen.dic",
//    "foreignPassages": false}          // also mark English passages
#pragma once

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
};

// The options of initializationOptions (null or absent: the defaults).
// RequestError (kInvalidParams) naming the option that has a wrong value;
// members it does not know are left for other versions.
ServerOptions ParseServerOptions(const Json& initializationOptions);

}  // namespace stavkoll::lsp
