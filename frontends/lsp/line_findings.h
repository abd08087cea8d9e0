// What the checker remembers about one line of a document, so that an edit
// costs a re-check of the lines it touched, not of the whole document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "markup_state.h"
#include "speller.h"

namespace stavkoll::lsp {

enum class FindingKind {
  kUnknownWord,
  kWrittenApart,        // a certain compound written apart ("käll koden")
  kLikelyWrittenApart   // a likely one ("kaffe bryggare"), shown as a hint
};

// An unknown word in a line, or a compound written apart over two words:
// its bytes and where they are.
struct Finding {
  Finding() = default;
  // The two words at the end may be left out, as most findings have none.
  Finding(std::size_t offset, std::size_t length, speller::Verdict verdictOf, FindingKind kindOf,
          std::string joinedWord = {}, std::string decodedWord = {})
      : byteOffset(offset), byteLength(length), verdict(verdictOf), kind(kindOf),
        joined(std::move(joinedWord)), decoded(std::move(decodedWord)) {}

  std::size_t byteOffset = 0;
  std::size_t byteLength = 0;
  speller::Verdict verdict = speller::Verdict::kUnknown;
  FindingKind kind = FindingKind::kUnknownWord;
  // For a compound written apart: the word it should be. For a word broken
  // at the line's end ("sam-" here, "manhanxet" on the next line): the word
  // joined, which the range (its first part) does not hold. Empty for every
  // other word.
  std::string joined;
  // The word as it is read where the range holds it written otherwise: an
  // entity decoded ("k&auml;nns" is "känns"), soft hyphens joined. Empty
  // when the range holds the word as it is.
  std::string decoded;
};

// How the lines before this one left the document's markup (markup_state.h):
// two lines with the same text and the same state give the same findings.
using markup::MarkupState;

struct LineFindings {
  bool stale = true;        // the text changed since the findings were made
  MarkupState stateBefore;  // the state the findings were made in
  MarkupState stateAfter;   // the state this line leaves for the next
  std::vector<Finding> findings;
};

}  // namespace stavkoll::lsp
