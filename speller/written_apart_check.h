// The speller layer's side of the finder of compounds written apart
// (written_apart.h): the line's words by the tokenizer, and what the
// dictionaries and the compound data say about them.
#pragma once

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

// Which pairs a reader of running text reports (running_text.h).
enum class SplitCompounds { kNone, kCertain, kAll };

}  // namespace stavkoll::speller
