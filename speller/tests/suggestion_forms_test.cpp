/*
 * Checks how an engine's suggestions are fitted to the word as typed: recased with repeats
 * dropped, or, for a hyphenated word, made for one unknown part at a time. The second test passes
 * its own lambdas for what is known and suggested, so no real engine takes part.
 */
#include "suggestion_forms.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace stavkoll::speller {
namespace {

using Strings = std::vector<std::string>;

TEST(SuggestionForms, CapitalisedWordGetsEachFormOnceInTheEnginesOrder) {
  EXPECT_EQ(InTypedCase("Komer", {"Kommer", "kommer", "Komet", "komet"}),
            (Strings{"Kommer", "Komet"}));
  // The first "kommer" already becomes "Kommer", so the engine's own "Kommer" is a repeat;
  // "KOMMER" differs and stays.
  EXPECT_EQ(InTypedCase("Komer", {"kommer", "Kommer", "KOMMER"}), (Strings{"Kommer", "KOMMER"}));
  EXPECT_EQ(InTypedCase("komer", {"kommer", "Kommer", "kommer"}), (Strings{"kommer", "Kommer"}));
}

TEST(SuggestionForms, HyphenatedWordIsMendedPartByPart) {
  const std::map<std::string, Strings, std::less<>> engine = {{"sofa", {"soffa", "sofia"}},
                                                              {"bli", {"bil"}}};
  auto known = [](std::string_view part) { return part == "TV" || part == "soffa"; };
  auto suggest = [&](std::string_view part) {
    auto it = engine.find(part);
    return it == engine.end() ? Strings{} : it->second;
  };
  EXPECT_EQ(HyphenatedSuggestions("TV-sofa", known, suggest, 5),
            (Strings{"TV-soffa", "TV-sofia"}));
  // Both parts are unknown, yet each result changes just one of them.
  EXPECT_EQ(HyphenatedSuggestions("bli-sofa", known, suggest, 5),
            (Strings{"bil-sofa", "bli-soffa", "bli-sofia"}));
  EXPECT_EQ(HyphenatedSuggestions("TV-sofa", known, suggest, 1), (Strings{"TV-soffa"}));
  EXPECT_TRUE(HyphenatedSuggestions("sofa", known, suggest, 5).empty());
  EXPECT_TRUE(HyphenatedSuggestions("TV-soffa", known, suggest, 5).empty());
}

}  // namespace
}  // namespace stavkoll::speller
