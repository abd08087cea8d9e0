// The speller layer's side of the finder of compounds written apart
// (written_apart.h): the line's words by the tokenizer, and what the
// dictionaries and the compound data say about them.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "speller.h"
#include "tokenizer.h"
#include "written_apart.h"

namespace stavkoll::speller {

using compounds::LikelyPairs;
using compounds::SplitKind;
using compounds::WrittenApart;

// The compounds written apart in one line of text (UTF-8, as the front end
// hands it over, its markup blanked), in the order of the line. Without
// compound data only the pairs whose joined form is a listed word are found.
std::vector<WrittenApart> FindWrittenApart(const Speller& speller, std::string_view line,
                                           LikelyPairs likely = LikelyPairs::kReport);

// Walks a line's findings in order: each pair of pairs (FindWrittenApart's
// for this line) once, and each token outside them, the skipped ones
// included, so that a front end reports a pair in place of the unknown
// words in it ("käll" of "käll koden").
void ForEachWordOrPair(std::string_view line, const std::vector<WrittenApart>& pairs,
                       const std::function<void(const Token&)>& visitWord,
                       const std::function<void(const WrittenApart&)>& visitPair);

// The same walk over the pairs that FindWrittenApart finds in the line,
// which the line's words are read for once. Without pairs (kNone), every
// token.
enum class SplitCompounds { kNone, kCertain, kAll };
void ForEachWordOrPair(const Speller& speller, std::string_view line, SplitCompounds split,
                       const std::function<void(const Token&)>& visitWord,
                       const std::function<void(const WrittenApart&)>& visitPair);

}  // namespace stavkoll::speller
