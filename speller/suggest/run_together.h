// Words run together ("föratt", "påväg", "tillexempel"): a word the
// dictionaries reject that is a common phrase with its blanks left out. The
// ranking of suggestions takes these candidates in as it sees fit; for now
// Speller::Suggest puts them first.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::speller {

// The phrases that lowerWord (UTF-8, lower case) is with its blanks left
// out: one of the common phrases below, or two words that the dictionary
// lists as a phrase (isPhrase, given "alla fall"). Each phrase once, the
// common ones first; empty for any other word. The work is bounded: a
// table search, and one isPhrase lookup for each byte of a word of up to
// kLongestRunTogether bytes.
inline constexpr std::size_t kLongestRunTogether = 40;
std::vector<std::string> RunTogetherSplits(
    std::string_view lowerWord, const std::function<bool(std::string_view)>& isPhrase);

}  // namespace stavkoll::speller
