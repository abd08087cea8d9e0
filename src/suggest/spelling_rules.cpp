#include "suggest/spelling_rules.h"

#include <cstring>
#include <new>
#include <utility>

#include "platform/ansi_case.h"
#include "platform/memory_shortage.h"
#include "platform/string_table.h"
#include "resources/rule_strings.h"

namespace stavkoll::suggest {
namespace {

constexpr int kRuleStringBufferSize = 1024;

// The text of rule string id in buffer; an empty string when the library
// does not carry it, which gives an empty table.
const char* LoadRuleString(resources::RuleStringId id, char (&buffer)[kRuleStringBufferSize]) {
  // The result of the load is not examined and the caller reuses the buffer, so without this a
  // string that is not there would leave the previous rule's text to be parsed again.
  buffer[0] = '\0';
  platform::LoadStringA(platform::LibraryModule(), id, buffer, kRuleStringBufferSize);
  return buffer;
}

// Calls visit(entry, length) for every entry of text, split as strtok splits
// on ";": runs of separators count as one, and no entry is empty.
template <typename Visit>
void ForEachEntry(const char* text, Visit visit) {
  const char* p = text;
  while (*p != '\0') {
    while (*p == ';') ++p;
    const char* start = p;
    while (*p != '\0' && *p != ';') ++p;
    // Behind a trailing separator start is already at the NUL, and nothing is visited: ";;a,b;c;"
    // gives "a,b" and "c". The entry is not NUL-terminated at length, so visitors must use length
    // or copy it.
    if (p > start) visit(start, static_cast<std::size_t>(p - start));
  }
}

// An owned, NUL-terminated copy of length bytes.
std::unique_ptr<char[]> CopyEntry(const char* entry, std::size_t length) {
  std::unique_ptr<char[]> copy(new char[length + 1]);
  std::memcpy(copy.get(), entry, length);
  copy[length] = '\0';
  return copy;
}

// The bytes of text whose class is kInAlphabet, in order.
std::string RestrictToAlphabet(const char* text, std::size_t length,
                               const std::array<std::uint8_t, 256>& charClass) {
  std::string kept;
  for (std::size_t i = 0; i < length; ++i) {
    // Upper-case letters have a class of their own and are dropped. The cast keeps bytes from 0x80
    // up from becoming negative indexes where char is signed.
    if (charClass[static_cast<unsigned char>(text[i])] == kInAlphabet) kept.push_back(text[i]);
  }
  return kept;
}

}  // namespace

// An entry is a pattern with an optional marker, then optionally an ending and a context, split by
// commas. "sk*,,ei" becomes the pattern "sk", search only, with no ending and the context "ei".
void ParseSoundGroup(const char* text, SoundGroup& group) {
  group.clear();
  ForEachEntry(text, [&group](const char* entry, std::size_t length) {
    SoundRule rule;
    // The rule owns this copy, and pattern, ending and context point into it. Moving the rule
    // hands over the same block, so they stay valid when the group grows.
    rule.text = CopyEntry(entry, length);
    char* copy = rule.text.get();
    char* firstComma = std::strchr(copy, ',');
    char* patternEnd = firstComma != nullptr ? firstComma : copy + length;
    // Only the byte right before the first comma can be a marker.
    if (patternEnd > copy) {
      char& marker = patternEnd[-1];
      if (marker == '*') {
        rule.searchOnly = 1;
        marker = '\0';
      } else if (marker == '+') {
        rule.replacementOnly = 1;
        marker = '\0';
      } else if (marker == '^') {
        rule.betweenVowels = 1;
        marker = '\0';
      }
    }
    if (firstComma != nullptr) {
      *firstComma = '\0';
      char* endingText = firstComma + 1;
      char* secondComma = std::strchr(endingText, ',');
      if (secondComma != nullptr) {
        *secondComma = '\0';
        if (secondComma[1] != '\0') rule.context = secondComma + 1;
      }
      if (*endingText != '\0') rule.ending = endingText;
    }
    rule.pattern = copy;
    // Measured after the marker and comma have become NULs, so neither counts; an entry that is
    // only a marker has length 0 here.
    rule.patternLength = static_cast<std::uint32_t>(std::strlen(copy));
    // An empty pattern would occur everywhere and replace nothing.
    if (rule.patternLength > 0) group.push_back(std::move(rule));
  });
}

void ParseStringPairs(const char* text, std::vector<StringPair>& table) {
  table.clear();
  ForEachEntry(text, [&table](const char* entry, std::size_t length) {
    StringPair pair;
    pair.text = CopyEntry(entry, length);
    char* comma = std::strchr(pair.text.get(), ',');
    // This leaves the visitor only, so parsing goes on with the next entry.
    if (comma == nullptr) return;
    *comma = '\0';
    pair.shortForm = pair.text.get();
    // For "n,nn" the comma is at offset 1, giving lengths 1 and 2. Both forms lie in the one owned
    // copy.
    pair.shortLength = static_cast<std::uint32_t>(comma - pair.text.get());
    pair.longForm = comma + 1;
    pair.longLength = static_cast<std::uint32_t>(std::strlen(pair.longForm));
    if (pair.shortLength > 0 && pair.longLength > 0) table.push_back(std::move(pair));
  });
}

void ParseLetterPairs(const char* text, std::vector<LetterPair>& table) {
  table.clear();
  ForEachEntry(text, [&table](const char* entry, std::size_t length) {
    // The second byte is the comma and is not examined.
    if (length >= 3) table.push_back(LetterPair{entry[0], entry[2]});
  });
}

void ParseClusterRules(const char* text, std::vector<ClusterRule>& table) {
  table.clear();
  ForEachEntry(text, [&table](const char* entry, std::size_t length) {
    // These entries have no commas: three adjacent bytes fill the rule's fields in order.
    if (length >= 3) table.push_back(ClusterRule{entry[0], entry[1], entry[2]});
  });
}

bool SpellingRules::Initialize(const char* alphabet) noexcept {
  // Built apart and moved in whole: a shortage halfway leaves the rules in
  // force as they were, not a mix of two alphabets or nothing at all.
  SpellingRules built;
  const bool loaded = platform::Grows([&] { built.Build(alphabet); });
  if (loaded) *this = std::move(built);
  return loaded;
}

void SpellingRules::Build(const char* alphabet) {
  charClass.fill(kNotInAlphabet);
  for (const char* p = alphabet; p != nullptr && *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    charClass[c] = platform::CharLowerA(c) != c ? kUpperCaseInAlphabet : kInAlphabet;
  }

  char buffer[kRuleStringBufferSize];
  const char* text = LoadRuleString(resources::kLetters, buffer);
  letters = RestrictToAlphabet(text, std::strlen(text), charClass);

  accentGroups.clear();
  ForEachEntry(LoadRuleString(resources::kAccentGroups, buffer),
               [this](const char* entry, std::size_t length) {
                 accentGroups.push_back(RestrictToAlphabet(entry, length, charClass));
               });

  vowels = LoadRuleString(resources::kVowels, buffer);

  ParseSoundGroup(LoadRuleString(resources::kSjSounds, buffer), sjSounds);
  ParseSoundGroup(LoadRuleString(resources::kJSounds, buffer), jSounds);
  ParseSoundGroup(LoadRuleString(resources::kNgSounds, buffer), ngSounds);
  ParseLetterPairs(LoadRuleString(resources::kVowelSwaps, buffer), vowelSwaps);
  ParseLetterPairs(LoadRuleString(resources::kConsonantSwaps, buffer), consonantSwaps);
  ParseStringPairs(LoadRuleString(resources::kNasalDoubling, buffer), nasalDoubling);
  ParseStringPairs(LoadRuleString(resources::kConsonantDoubling, buffer), consonantDoubling);
  ParseClusterRules(LoadRuleString(resources::kClusterRules, buffer), clusterRules);
}

void SpellingRules::Clear() noexcept {
  charClass.fill(kNotInAlphabet);
  letters.clear();
  accentGroups.clear();
  vowels.clear();
  sjSounds.clear();
  jSounds.clear();
  ngSounds.clear();
  nasalDoubling.clear();
  consonantDoubling.clear();
  vowelSwaps.clear();
  consonantSwaps.clear();
  clusterRules.clear();
}

bool SpellingRules::IsVowel(char c) const {
  // Case is not folded: the bytes passed in come from lowerWord and must match the vowel string as
  // it is spelled.
  return c != '\0' && vowels.find(c) != std::string::npos;
}

}  // namespace stavkoll::suggest
