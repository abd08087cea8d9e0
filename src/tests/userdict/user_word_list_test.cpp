/*
 * Checks the in-memory user word list against expected vectors: the byte order of its entries,
 * what adding, removing and clearing report, and how a batch of owned copies is merged in. Each
 * list test builds its own list, so no state passes between tests. Entries reads a list back
 * through Size and At, so a comparison covers order and repeats as well as membership. Owned makes
 * the heap copies that MergeOwned takes over.
 */
#include "userdict/user_word_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using stavkoll::userdict::OwnedWord;
using stavkoll::userdict::UserWordList;
using stavkoll::userdict::WordBefore;

std::vector<std::string> Entries(const UserWordList& list) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.Size(); ++i) out.emplace_back(list.At(i));
  return out;
}

// The array has one char more than strlen counts, for the NUL that strcpy writes: 4 for "apa".
OwnedWord Owned(const char* word) {
  OwnedWord copy(new char[std::strlen(word) + 1]);
  std::strcpy(copy.get(), word);
  return copy;
}

TEST(WordBefore, ComparesUnsignedBytesWithPrefixesFirst) {
  struct Case {
    const char* a;
    const char* b;
    bool before;
  };
  // The rows above 0x7F matter where char is signed: \xE4 would be -28 there and come before z
  // (122), while as an unsigned byte it is 228.
  const Case kCases[] = {
      {"Z", "a", true},           // capitals before small letters
      {"a", "Z", false},
      {"ab", "abc", true},        // a prefix before its extensions
      {"abc", "ab", false},
      {"z", "\xE4", true},        // bytes above 0x7F after z: ä
      {"\xE4", "\xE5", true},     // ä before å
      {"\xE5", "\xF6", true},     // å before ö
      {"ord", "ord", false},      // equal: neither comes first
      {"", "a", true},
      {"", "", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(WordBefore(c.a, c.b), c.before) << c.a << " / " << c.b;
  }
}

TEST(UserWordList, KeepsWordsInByteOrder) {
  UserWordList list;
  // \xF6 goes in first and must come out last, so insertion order cannot pass for sorting.
  for (const char* w : {"\xF6", "a", "Z", "abc", "ab"}) ASSERT_TRUE(list.Add(w));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"Z", "a", "ab", "abc", "\xF6"}));
}

TEST(UserWordList, AddRefusesNullAndEmptyAndKeepsOneCopy) {
  UserWordList list;
  EXPECT_FALSE(list.Add(nullptr));
  EXPECT_FALSE(list.Add(""));
  EXPECT_TRUE(list.Add("ord"));
  // True means that the word is in the list, not that the list grew: the repeat adds no entry.
  EXPECT_TRUE(list.Add("ord"));
  EXPECT_EQ(list.Size(), 1u);
  // Stored exactly as typed: Ord is a second entry, ORD is neither.
  EXPECT_TRUE(list.Add("Ord"));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"Ord", "ord"}));
  EXPECT_TRUE(list.Contains("Ord"));
  EXPECT_FALSE(list.Contains("ORD"));
  EXPECT_FALSE(list.Contains(nullptr));
}

TEST(UserWordList, AddKeepsItsOwnCopy) {
  UserWordList list;
  char word[] = "bil";
  ASSERT_TRUE(list.Add(word));
  // A list that kept the caller's pointer would now hold "pil".
  word[0] = 'p';
  EXPECT_TRUE(list.Contains("bil"));
  EXPECT_FALSE(list.Contains("pil"));
}

TEST(UserWordList, RemoveGivesTrueOnceForAnAddedWord) {
  UserWordList list;
  EXPECT_FALSE(list.Remove("aldrig"));
  EXPECT_FALSE(list.Remove(nullptr));
  ASSERT_TRUE(list.Add("apa"));
  ASSERT_TRUE(list.Add("bil"));
  EXPECT_TRUE(list.Remove("apa"));
  EXPECT_FALSE(list.Remove("apa"));
  EXPECT_FALSE(list.Contains("apa"));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"bil"}));
}

TEST(UserWordList, ClearEmptiesAndTheListStaysUsable) {
  UserWordList list;
  list.Clear();
  EXPECT_EQ(list.Size(), 0u);
  ASSERT_TRUE(list.Add("apa"));
  ASSERT_TRUE(list.Add("bil"));
  list.Clear();
  EXPECT_EQ(list.Size(), 0u);
  EXPECT_FALSE(list.Contains("apa"));
  ASSERT_TRUE(list.Add("ko"));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"ko"}));
}

TEST(UserWordList, AcceptsWordsOfAnyLength) {
  UserWordList list;
  const std::string longWord(100000, 'x');
  ASSERT_TRUE(list.Add(longWord.c_str()));
  EXPECT_TRUE(list.Contains(longWord.c_str()));
  // 99,999 of the same letter: only the length tells it from the held word, so a lookup that
  // compared just a prefix would fail here.
  EXPECT_FALSE(list.Contains(longWord.substr(1).c_str()));
}

// The save merge: a word the list holds is dropped every time it comes, a
// word only the file holds twice is taken twice.
TEST(UserWordList, MergeDropsHeldWordsAndKeepsRepeatsOfNewOnes) {
  UserWordList list;
  ASSERT_TRUE(list.Add("b"));
  ASSERT_TRUE(list.Add("d"));
  std::vector<OwnedWord> copies;
  // Both copies of b are dropped, a and c go in once and e twice: 2 held + 4 taken = 6 entries.
  // The batch is in byte order, as in the other merges here.
  for (const char* w : {"a", "b", "b", "c", "e", "e"}) copies.push_back(Owned(w));
  ASSERT_TRUE(list.MergeOwned(copies));
  // A merge that succeeds leaves the vector empty, so it can be filled again for the second one.
  EXPECT_TRUE(copies.empty());
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"a", "b", "c", "d", "e", "e"}));
  // A second merge of the same words changes nothing: all of them are held.
  for (const char* w : {"a", "c", "e", "e"}) copies.push_back(Owned(w));
  ASSERT_TRUE(list.MergeOwned(copies));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"a", "b", "c", "d", "e", "e"}));
}

TEST(UserWordList, MergeIntoAnEmptyListTakesEveryCopy) {
  UserWordList list;
  std::vector<OwnedWord> copies;
  for (const char* w : {"Zebra", "apa", "\xF6r"}) copies.push_back(Owned(w));
  ASSERT_TRUE(list.MergeOwned(copies));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"Zebra", "apa", "\xF6r"}));
  // An empty batch is a success and leaves the three entries alone.
  std::vector<OwnedWord> none;
  ASSERT_TRUE(list.MergeOwned(none));
  EXPECT_EQ(list.Size(), 3u);
}

}  // namespace
