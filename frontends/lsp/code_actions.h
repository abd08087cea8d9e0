// The quick fixes for unknown words: "replace with S" for the first
// suggestions, then the commands that make the word known.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document.h"
#include "diagnostics.h"
#include "document_checker.h"
#include "protocol.h"
#include "server_options.h"

namespace stavkoll::lsp {

// workspace/executeCommand names; the one argument is the word.
inline constexpr const char* kAddWordCommand = "stavkoll.addWord";
inline constexpr const char* kIgnoreWordCommand = "stavkoll.ignoreWord";

// The longest word, in bytes, that the commands take and the actions
// offer to add or correct, as the Enchant provider's limit: longer runs of
// letters are no words but pasted data, and a suggestion search for them
// only costs time.
inline constexpr std::size_t kLongestWord = 1024;

// Replacements offered per word: the engine's best come first, and a longer
// menu only hides them.
inline constexpr std::size_t kReplacementActions = 5;
// Words answered per request: a range over a whole big document must not
// ask for thousands of suggestion lists.
inline constexpr std::size_t kWordsPerRequest = 10;

using SuggestFunction = std::function<std::vector<std::string>(std::string_view)>;

// The CodeAction list for the unknown words that range touches (a word
// touches a range that starts or ends at its edge, so that a cursor right
// behind a word finds it). RequestError (kInvalidParams) for a range outside
// the document.
Json CodeActions(const std::string& uri, const Document& document, const Range& range,
                 const DocumentChecker& checker, const SuggestFunction& suggest,
                 const Severities& severity);

}  // namespace stavkoll::lsp
