/*
 * Tests how SpellingRules::Initialize builds its tables from an alphabet of Windows-1252 bytes.
 * The letters, character classes and accent groups depend on that alphabet, while the sound,
 * doubling, swap and cluster rules load even when it is empty. The parsers for such rules, which
 * read entries parted by semicolons, are also called directly with malformed text.
 */
#include "suggest/spelling_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stavkoll::suggest {
namespace {

// Resource 2011 in Windows-1252: a to z, å, ä, ö.
const std::string kLetters = "abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6";

std::vector<std::string> Groups(const SpellingRules& rules) { return rules.accentGroups; }

TEST(SpellingRules, AdmitsLettersAndAccentsOfTheAlphabetOnly) {
  SpellingRules rules;
  // é is the one accented byte beyond the 29 letters, so the e group alone has two members. å and
  // ä are in the alphabet too, but do not join the a group.
  rules.Initialize((kLetters + "\xE9").c_str());  // the 29 letters and é
  EXPECT_EQ(rules.letters, kLetters);
  EXPECT_EQ(rules.letters.size(), 29u);
  // Only the e group can offer an accented alternative.
  EXPECT_EQ(Groups(rules), (std::vector<std::string>{"a", "c", "e\xE9", "i", "o", "u", "y", "n",
                                                     "\xF6", "\xE4"}));
}

TEST(SpellingRules, KeepsTheOrderOfTheLetterStringWithoutMissingLetters) {
  SpellingRules rules;
  rules.Initialize("\xF6\xE4\xE5zyxvutsrponmlkjihgfedcba");  // no q, no w, any order
  // The letters come out in the order of the fixed letter string, not of the alphabet given: 29
  // without q and w leaves 27.
  EXPECT_EQ(rules.letters, "abcdefghijklmnoprstuvxyz\xE5\xE4\xF6");
  EXPECT_EQ(rules.letters.size(), 27u);
}

TEST(SpellingRules, EmptyAlphabetStillLoadsEveryRuleTable) {
  SpellingRules rules;
  rules.Initialize("");
  EXPECT_TRUE(rules.letters.empty());
  // All ten groups remain, as empty strings, so that a group keeps its index whatever the alphabet
  // holds.
  EXPECT_EQ(Groups(rules), std::vector<std::string>(10));
  EXPECT_EQ(rules.vowels, "aeiouy\xE5\xE4\xF6");
  EXPECT_EQ(rules.sjSounds.size(), 17u);
  EXPECT_EQ(rules.jSounds.size(), 7u);
  EXPECT_EQ(rules.ngSounds.size(), 5u);
  EXPECT_EQ(rules.nasalDoubling.size(), 2u);
  EXPECT_EQ(rules.consonantDoubling.size(), 12u);
  EXPECT_EQ(rules.vowelSwaps.size(), 5u);
  EXPECT_EQ(rules.consonantSwaps.size(), 3u);
  EXPECT_EQ(rules.clusterRules.size(), 3u);
}

TEST(SpellingRules, ClassifiesAlphabetBytes) {
  SpellingRules rules;
  rules.Initialize("ab-'\xC5");  // a hyphen, an apostrophe and Å
  EXPECT_EQ(rules.charClass['a'], kInAlphabet);
  EXPECT_EQ(rules.charClass['-'], kInAlphabet);
  EXPECT_EQ(rules.charClass['\''], kInAlphabet);
  // Å (0xC5) and å (0xE5) are separate bytes with separate classes, so admitting one says nothing
  // of the other.
  EXPECT_EQ(rules.charClass[0xC5], kUpperCaseInAlphabet);
  EXPECT_EQ(rules.charClass[0xE5], kNotInAlphabet);
  EXPECT_EQ(rules.charClass['c'], kNotInAlphabet);
  // Non-letters are in no letter list; an upper-case Å does not admit å.
  EXPECT_EQ(rules.letters, "ab");
  EXPECT_EQ(rules.accentGroups[0], "a");
}

TEST(SpellingRules, SecondInitializeLeavesNoTraceOfTheFirst) {
  SpellingRules rules;
  rules.Initialize((kLetters + "\xE9").c_str());
  // Tables that were added to instead of rebuilt would now hold 20 accent groups and 34 sj sounds,
  // and é would keep its old class.
  rules.Initialize("ab");
  EXPECT_EQ(rules.letters, "ab");
  EXPECT_EQ(rules.accentGroups.size(), 10u);
  EXPECT_EQ(rules.accentGroups[2], "");
  EXPECT_EQ(rules.sjSounds.size(), 17u);
  EXPECT_EQ(rules.consonantDoubling.size(), 12u);
  EXPECT_EQ(rules.charClass[0xE9], kNotInAlphabet);
}

TEST(SpellingRules, ParsesSoundRuleFieldsAndMarkers) {
  SpellingRules rules;
  rules.Initialize("");
  // The fields are pattern, ending and context, parted by commas, and an empty field becomes a
  // null pointer. A mark behind the pattern is left out of it and of its length, and sets a flag:
  // + replacementOnly, ^ betweenVowels, * searchOnly.
  const SoundRule& g = rules.sjSounds[1];  // "g+,,ie"
  EXPECT_STREQ(g.pattern, "g");
  EXPECT_EQ(g.patternLength, 1u);
  EXPECT_EQ(g.replacementOnly, 1u);
  EXPECT_EQ(g.ending, nullptr);
  EXPECT_STREQ(g.context, "ie");
  const SoundRule& sc = rules.sjSounds[2];  // "sc^,,"
  EXPECT_STREQ(sc.pattern, "sc");
  EXPECT_EQ(sc.betweenVowels, 1u);
  EXPECT_EQ(sc.context, nullptr);
  const SoundRule& si = rules.sjSounds[5];  // "si,on,"
  EXPECT_STREQ(si.pattern, "si");
  EXPECT_STREQ(si.ending, "on");
  EXPECT_EQ(si.searchOnly + si.replacementOnly + si.betweenVowels, 0u);
  const SoundRule& ngk = rules.ngSounds[4];  // "ngk*,,"
  EXPECT_STREQ(ngk.pattern, "ngk");
  EXPECT_EQ(ngk.patternLength, 3u);
  EXPECT_EQ(ngk.searchOnly, 1u);
  // Duplicates stay: "ch" is rule 1 and rule 14.
  EXPECT_STREQ(rules.sjSounds[0].pattern, "ch");
  EXPECT_STREQ(rules.sjSounds[13].pattern, "ch");
}

TEST(SpellingRules, ParsesPairsAndClusters) {
  SpellingRules rules;
  rules.Initialize("");
  const StringPair& ck = rules.consonantDoubling[4];
  EXPECT_STREQ(ck.shortForm, "k");
  EXPECT_EQ(ck.shortLength, 1u);
  EXPECT_STREQ(ck.longForm, "ck");
  EXPECT_EQ(ck.longLength, 2u);
  EXPECT_STREQ(rules.consonantDoubling[5].longForm, "kk");
  EXPECT_EQ(rules.vowelSwaps[2].first, 'u');
  EXPECT_EQ(rules.vowelSwaps[2].second, '\xF6');
  EXPECT_EQ(rules.clusterRules[0].letter, 's');
  EXPECT_EQ(rules.clusterRules[0].replacement, 'k');
  EXPECT_EQ(rules.clusterRules[0].twoAhead, 't');
}

// Entries outside the grammar of the shipped strings must neither crash nor
// make rules that match everywhere.
TEST(SpellingRules, SkipsMalformedEntries) {
  SoundGroup group;
  // Of the seven entries, the two empty ones, "*,," and ",," have no pattern and are dropped. "x",
  // "y,z" and "w+" remain: fields missing at the end are allowed and read as null.
  ParseSoundGroup(";;*,,;x;y,z;,,;w+", group);
  ASSERT_EQ(group.size(), 3u);
  EXPECT_STREQ(group[0].pattern, "x");
  EXPECT_EQ(group[0].ending, nullptr);
  EXPECT_STREQ(group[1].pattern, "y");
  EXPECT_STREQ(group[1].ending, "z");
  EXPECT_EQ(group[1].context, nullptr);
  EXPECT_STREQ(group[2].pattern, "w");
  EXPECT_EQ(group[2].replacementOnly, 1u);

  std::vector<StringPair> pairs;
  // "k" has no second field, ",kk" no short form and "m," no long form; a pair needs both, so only
  // "n,nn" is kept.
  ParseStringPairs("k;,kk;m,;n,nn", pairs);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_STREQ(pairs[0].longForm, "nn");

  std::vector<LetterPair> letters;
  // "u," lacks its second letter, which leaves "o,u".
  ParseLetterPairs("u,;o,u", letters);
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters[0].first, 'o');

  std::vector<ClusterRule> clusters;
  // A cluster entry is three letters with no separator, so the two of "sk" are too few and "mnd"
  // becomes the first rule.
  ParseClusterRules("sk;mnd", clusters);
  ASSERT_EQ(clusters.size(), 1u);
  EXPECT_EQ(clusters[0].letter, 'm');
}

}  // namespace
}  // namespace stavkoll::suggest
