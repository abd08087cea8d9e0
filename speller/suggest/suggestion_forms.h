// The suggestions as a reader of the typed word wants to see them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::speller {

// For a capitalised word ("Komer"), every suggestion in lower case is shown
// capitalised, as the word would be written in its place, and each form
// once: the engine may offer "Kommer" and "kommer" both. The engine's order
// is kept, each form at its first place. Other words get their list with
// exact repeats removed.
std::vector<std::string> InTypedCase(std::string_view typed, std::vector<std::string> suggestions);

// Suggestions for a hyphenated word made part by part, each part keeping
// its own capitals: "TV-sofa" -> "TV-soffa". known tells whether a part is
// right; suggest gives a part's suggestions. Empty for a word without a
// hyphen or without an unknown part; at most limit suggestions.
std::vector<std::string> HyphenatedSuggestions(
    std::string_view word, const std::function<bool(std::string_view)>& known,
    const std::function<std::vector<std::string>(std::string_view)>& suggest,
    std::size_t limit);

}  // namespace stavkoll::speller
