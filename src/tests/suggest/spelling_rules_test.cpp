/*
 * Checks how an alphabet and the rule strings become the tables of SpellingRules. Tests that call
 * Initialize compare its result with the shipped strings, which the helpers below load, split and
 * filter on their own, so no expected rule text is written out here. The parser tests instead feed
 * short literal strings to the Parse functions and look at single fields, which ties down the
 * grammar of the entries, malformed ones included. One test initializes the same object twice,
 * since a second call has to replace all that the first one built.
 */
#include "suggest/spelling_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/string_table.h"
#include "resources/rule_strings.h"

namespace stavkoll::suggest {
namespace {

// The shipped strings are pinned byte for byte once, in
// src/tests/platform/string_table_test.cpp. These tests take them as the library
// loads them, so that an edit of rule_strings.txt changes no test here.
std::string Shipped(unsigned id) {
  char buffer[1024] = {};
  // A count of zero or below gives an empty string. A comparison of two empty results would pass
  // without proving anything, which is why the first test asserts that the letter string is not
  // empty.
  const int n = platform::LoadStringA(platform::LibraryModule(), id, buffer, sizeof buffer);
  return std::string(buffer, static_cast<std::size_t>(n > 0 ? n : 0));
}

// The entries of a rule string, split at runs of ';'.
std::vector<std::string> Entries(const std::string& text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    // Empty entries are passed over: ";;a;" gives just "a". For a last entry without a ';', end is
    // the text's size, so start moves past it and the loop stops.
    if (end > start) entries.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

// The bytes of text that the alphabet holds, in text's order.
std::string Kept(const std::string& text, const std::string& alphabet) {
  std::string kept;
  for (char c : text) {
    if (alphabet.find(c) != std::string::npos) kept.push_back(c);
  }
  return kept;
}

// A group that loses all its letters stays in the list as an empty string, so the result has one
// element per shipped group whatever the alphabet.
std::vector<std::string> KeptGroups(const std::string& alphabet) {
  std::vector<std::string> groups;
  for (const std::string& entry : Entries(Shipped(resources::kAccentGroups))) {
    groups.push_back(Kept(entry, alphabet));
  }
  return groups;
}

// Every lower-case letter of Windows-1252 that the rule strings may use.
const std::string kEveryLetter =
    "abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6\xE1\xE0\xE2\xE6\xE7\xE9\xE8\xEA\xEB\xEE\xED\xF2"
    "\xF3\xF4\xF5\xF8\xFB\xFC\xFA\xFF\xF1";

TEST(SpellingRules, AdmitsLettersAndAccentsOfTheAlphabetOnly) {
  SpellingRules rules;
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6\xE9";
  EXPECT_TRUE(rules.Initialize(alphabet.c_str()));
  ASSERT_FALSE(Shipped(resources::kLetters).empty());
  EXPECT_EQ(rules.letters, Kept(Shipped(resources::kLetters), alphabet));
  EXPECT_EQ(rules.accentGroups, KeptGroups(alphabet));
  // Filtering a group once more leaves it unchanged exactly when each of its bytes is in the
  // alphabet.
  for (const std::string& group : rules.accentGroups) {
    EXPECT_EQ(Kept(group, alphabet), group);
  }
}

TEST(SpellingRules, KeepsTheOrderOfTheLetterStringWithoutMissingLetters) {
  SpellingRules rules;
  const std::string alphabet = "\xF6\xE4\xE5zyxvutsrponmlkjihgfedcba";  // no q, no w, any order
  EXPECT_TRUE(rules.Initialize(alphabet.c_str()));
  EXPECT_EQ(rules.letters, Kept(Shipped(resources::kLetters), alphabet));
  EXPECT_EQ(rules.letters.find('q'), std::string::npos);
}

// The tables as the parsers make them from the shipped strings, whatever
// the alphabet: a request with no letters finds nothing rather than fails.
TEST(SpellingRules, EmptyAlphabetStillLoadsEveryRuleTable) {
  SpellingRules rules;
  EXPECT_TRUE(rules.Initialize(""));
  EXPECT_TRUE(rules.letters.empty());
  // The count constructor makes that many empty strings: the groups keep their places even when no
  // letter is admitted.
  EXPECT_EQ(rules.accentGroups, std::vector<std::string>(KeptGroups("").size()));
  EXPECT_EQ(rules.vowels, Shipped(resources::kVowels));
  // One vector serves three parses, so the sizes can agree only if each parse replaces the earlier
  // contents rather than adding to them.
  SoundGroup sounds;
  ParseSoundGroup(Shipped(resources::kSjSounds).c_str(), sounds);
  EXPECT_EQ(rules.sjSounds.size(), sounds.size());
  ParseSoundGroup(Shipped(resources::kJSounds).c_str(), sounds);
  EXPECT_EQ(rules.jSounds.size(), sounds.size());
  ParseSoundGroup(Shipped(resources::kNgSounds).c_str(), sounds);
  EXPECT_EQ(rules.ngSounds.size(), sounds.size());
  std::vector<StringPair> pairs;
  ParseStringPairs(Shipped(resources::kNasalDoubling).c_str(), pairs);
  EXPECT_EQ(rules.nasalDoubling.size(), pairs.size());
  ParseStringPairs(Shipped(resources::kConsonantDoubling).c_str(), pairs);
  EXPECT_EQ(rules.consonantDoubling.size(), pairs.size());
  std::vector<LetterPair> swaps;
  ParseLetterPairs(Shipped(resources::kVowelSwaps).c_str(), swaps);
  EXPECT_EQ(rules.vowelSwaps.size(), swaps.size());
  ParseLetterPairs(Shipped(resources::kConsonantSwaps).c_str(), swaps);
  EXPECT_EQ(rules.consonantSwaps.size(), swaps.size());
  std::vector<ClusterRule> clusters;
  ParseClusterRules(Shipped(resources::kClusterRules).c_str(), clusters);
  EXPECT_EQ(rules.clusterRules.size(), clusters.size());
  // Equal sizes would also hold for two empty tables; this rules that out for the sounds.
  for (const auto* table : {&rules.sjSounds, &rules.jSounds, &rules.ngSounds}) {
    EXPECT_FALSE(table->empty());
  }
}

TEST(SpellingRules, ClassifiesAlphabetBytes) {
  SpellingRules rules;
  EXPECT_TRUE(rules.Initialize("ab-'\xC5"));  // a hyphen, an apostrophe and Å
  EXPECT_EQ(rules.charClass['a'], kInAlphabet);
  EXPECT_EQ(rules.charClass['-'], kInAlphabet);
  EXPECT_EQ(rules.charClass['\''], kInAlphabet);
  // The index is the byte's value, written as an int because '\xC5' is negative where char is
  // signed.
  EXPECT_EQ(rules.charClass[0xC5], kUpperCaseInAlphabet);
  EXPECT_EQ(rules.charClass[0xE5], kNotInAlphabet);
  EXPECT_EQ(rules.charClass['c'], kNotInAlphabet);
  // Non-letters are in no letter list; an upper-case Å does not admit å.
  EXPECT_EQ(rules.letters, "ab");
  EXPECT_EQ(rules.accentGroups, KeptGroups("ab"));
}

TEST(SpellingRules, SecondInitializeLeavesNoTraceOfTheFirst) {
  SpellingRules fresh;
  EXPECT_TRUE(fresh.Initialize("ab"));
  SpellingRules rules;
  // The widest alphabet goes first, so leftovers would show: extra letters, tables longer than
  // those of the fresh object, or é (0xE9) still classed as admitted.
  EXPECT_TRUE(rules.Initialize(kEveryLetter.c_str()));
  EXPECT_TRUE(rules.Initialize("ab"));
  EXPECT_EQ(rules.letters, "ab");
  EXPECT_EQ(rules.accentGroups, KeptGroups("ab"));
  EXPECT_EQ(rules.sjSounds.size(), fresh.sjSounds.size());
  EXPECT_EQ(rules.consonantDoubling.size(), fresh.consonantDoubling.size());
  EXPECT_EQ(rules.charClass[0xE9], kNotInAlphabet);
}

TEST(SpellingRules, ParsesSoundRuleFieldsAndMarkers) {
  SoundGroup sounds;
  // An entry is pattern, ending, context. A marker behind the pattern sets a flag and is not part
  // of the text: '+' sets replacementOnly, '^' betweenVowels and '*' searchOnly, so "ngk*" has
  // length 3. An empty field becomes a null pointer, not an empty string.
  ParseSoundGroup("ch,,;g+,,ie;sc^,,;sch,,;sh,,;si,on,;;ngk*,,;ch,,;", sounds);
  ASSERT_EQ(sounds.size(), 8u);
  const SoundRule& g = sounds[1];  // "g+,,ie"
  EXPECT_STREQ(g.pattern, "g");
  EXPECT_EQ(g.patternLength, 1u);
  EXPECT_EQ(g.replacementOnly, 1u);
  EXPECT_EQ(g.ending, nullptr);
  EXPECT_STREQ(g.context, "ie");
  const SoundRule& sc = sounds[2];  // "sc^,,"
  EXPECT_STREQ(sc.pattern, "sc");
  EXPECT_EQ(sc.betweenVowels, 1u);
  EXPECT_EQ(sc.context, nullptr);
  const SoundRule& si = sounds[5];  // "si,on,"
  EXPECT_STREQ(si.pattern, "si");
  EXPECT_STREQ(si.ending, "on");
  EXPECT_EQ(si.searchOnly + si.replacementOnly + si.betweenVowels, 0u);
  const SoundRule& ngk = sounds[6];  // "ngk*,,"
  EXPECT_STREQ(ngk.pattern, "ngk");
  EXPECT_EQ(ngk.patternLength, 3u);
  EXPECT_EQ(ngk.searchOnly, 1u);
  // Duplicates stay: "ch" is the first rule and the last.
  EXPECT_STREQ(sounds[0].pattern, "ch");
  EXPECT_STREQ(sounds[7].pattern, "ch");
}

TEST(SpellingRules, ParsesPairsAndClusters) {
  std::vector<StringPair> doubling;
  ParseStringPairs("b,bb;d,dd;f,ff;g,gg;k,ck;k,kk;", doubling);
  ASSERT_EQ(doubling.size(), 6u);
  std::vector<LetterPair> swaps;
  ParseLetterPairs("u,y;o,u;u,\xF6;", swaps);
  ASSERT_EQ(swaps.size(), 3u);
  std::vector<ClusterRule> clusters;
  ParseClusterRules("skt;mnd;", clusters);
  ASSERT_EQ(clusters.size(), 2u);
  // Two entries share the short form "k", and both stay, in the order of the string: "ck" at 4,
  // "kk" at 5.
  const StringPair& ck = doubling[4];
  EXPECT_STREQ(ck.shortForm, "k");
  EXPECT_EQ(ck.shortLength, 1u);
  EXPECT_STREQ(ck.longForm, "ck");
  EXPECT_EQ(ck.longLength, 2u);
  EXPECT_STREQ(doubling[5].longForm, "kk");
  EXPECT_EQ(swaps[2].first, 'u');
  EXPECT_EQ(swaps[2].second, '\xF6');
  // The three letters of "skt" fill letter, replacement and twoAhead in that order.
  EXPECT_EQ(clusters[0].letter, 's');
  EXPECT_EQ(clusters[0].replacement, 'k');
  EXPECT_EQ(clusters[0].twoAhead, 't');
  EXPECT_EQ(clusters[1].letter, 'm');
}

// Entries outside the grammar of the shipped strings must neither crash nor
// make rules that match everywhere.
TEST(SpellingRules, SkipsMalformedEntries) {
  SoundGroup group;
  // Dropped are the two empty entries, "*,," (a marker without a pattern) and ",,". Left are "x"
  // and "y,z", whose missing fields read as null, and "w+", which needs no closing ';'.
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
  // A pair needs both sides: "k" has no comma, ",kk" no short form and "m," no long form, so
  // "n,nn" alone remains.
  ParseStringPairs("k;,kk;m,;n,nn", pairs);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_STREQ(pairs[0].longForm, "nn");

  std::vector<LetterPair> letters;
  ParseLetterPairs("u,;o,u", letters);
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters[0].first, 'o');

  std::vector<ClusterRule> clusters;
  // "sk" is one letter short of a cluster and is skipped, while "mnd" counts without a closing
  // ';'.
  ParseClusterRules("sk;mnd", clusters);
  ASSERT_EQ(clusters.size(), 1u);
  EXPECT_EQ(clusters[0].letter, 'm');
}

}  // namespace
}  // namespace stavkoll::suggest
