// The Swedish spelling rules of the suggestion engine: which letters exist in
// the open dictionaries, which are accented forms of one another, which are
// vowels, and the sound groups, doublings, swaps and clusters that the
// generators apply. The rules are the string resources 2000 to 2011; they are
// parsed once per open or close of a dictionary, never per request.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stavkoll::suggest {

// One spelling of a sound, from an entry "pattern[marker],ending,context".
// "g+,,ie" is the pattern "g", replacement only, no ending, context "ie".
struct SoundRule {
  // The rule's own copy of its entry; the pointers below point into it, so
  // moving the rule keeps them valid.
  std::unique_ptr<char[]> text;
  const char* pattern = nullptr;
  std::uint32_t patternLength = 0;
  // The rest of the word behind an occurrence must equal it; null: no test.
  const char* ending = nullptr;
  // The byte behind an occurrence must be one of these or the end of the
  // word; null: no test.
  const char* context = nullptr;
  std::uint32_t searchOnly = 0;       // marker "*": never written into a candidate
  std::uint32_t replacementOnly = 0;  // marker "+": never searched for
  std::uint32_t betweenVowels = 0;    // marker "^": a vowel before and behind
};

// Alternative spellings of one sound, in entry order; duplicates stay.
using SoundGroup = std::vector<SoundRule>;

// "k,ck": the short form k and the long form ck, each replacing the other.
struct StringPair {
  std::unique_ptr<char[]> text;  // the entry, cut at its comma
  const char* shortForm = nullptr;
  std::uint32_t shortLength = 0;
  const char* longForm = nullptr;
  std::uint32_t longLength = 0;
};

// "u,y": two letters that replace each other.
struct LetterPair {
  char first = 0;
  char second = 0;
};

// "skt": a letter replaced when twoAhead stands two places behind it.
struct ClusterRule {
  char letter = 0;
  char replacement = 0;
  char twoAhead = 0;
};

// The classes of charClass.
enum CharacterClass : std::uint8_t {
  kNotInAlphabet = 0,
  kInAlphabet = 1,          // and lower-casing leaves it as it is
  kUpperCaseInAlphabet = 3  // lower-casing changes it
};

struct SpellingRules {
  // Rebuilds every table below for alphabet (NUL-terminated, used as a set
  // of bytes); nothing of an earlier alphabet remains. Only letters and
  // accentGroups depend on the alphabet. False when memory runs out: the
  // tables are then as they were before the call.
  [[nodiscard]] bool Initialize(const char* alphabet) noexcept;
  // Empties every table and string.
  void Clear() noexcept;

  // True for a byte of vowels; false for the NUL.
  bool IsVowel(char c) const;

  std::array<std::uint8_t, 256> charClass{};
  // The letters tried by insertion and substitution, in this order.
  std::string letters;
  // One string per entry of resource 2000, also when it ends up empty.
  std::vector<std::string> accentGroups;
  std::string vowels;
  SoundGroup sjSounds;
  SoundGroup jSounds;
  SoundGroup ngSounds;
  std::vector<StringPair> nasalDoubling;
  std::vector<StringPair> consonantDoubling;
  std::vector<LetterPair> vowelSwaps;
  std::vector<LetterPair> consonantSwaps;
  std::vector<ClusterRule> clusterRules;

 private:
  // Fills the tables of a fresh set; throws std::bad_alloc.
  void Build(const char* alphabet);
};

// The parsers of the rule strings. Each empties table, then fills it from
// text (entries separated by runs of ';'). Entries that break the grammar of
// the shipped strings are skipped: a sound rule or string pair with an empty
// pattern or form, a letter pair or cluster rule shorter than three bytes.
// A sound rule without its second comma has no context, one without any
// comma neither ending nor context. Throw std::bad_alloc when memory runs out.
void ParseSoundGroup(const char* text, SoundGroup& group);
void ParseStringPairs(const char* text, std::vector<StringPair>& table);
void ParseLetterPairs(const char* text, std::vector<LetterPair>& table);
void ParseClusterRules(const char* text, std::vector<ClusterRule>& table);

}  // namespace stavkoll::suggest
