/*
 * Generates misspellings by drawing correct words in proportion to their use and applying one
 * random edit to each. MakeOneEditSet filters the counted words into a pool, then asks Editor for
 * an edit of the kind whose turn it is until a usable one appears. All randomness comes from
 * Editor's single generator, so adding, removing or reordering a draw changes every later pair for
 * a given seed.
 */
#include "one_edit_set.h"

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "text_encoding.h"

namespace bench::suggestions {

namespace {

// The turn order: a pair's kind is its index in the set modulo the length of this array, so
// reordering it changes the set made from a given seed.
constexpr OneEditKind kKinds[] = {
    OneEditKind::kDeletion,       OneEditKind::kInsertion,      OneEditKind::kSubstitution,
    OneEditKind::kTransposition,  OneEditKind::kDoubleToSingle, OneEditKind::kSingleToDouble,
    OneEditKind::kSwedishVowel};
constexpr std::size_t kKindCount = sizeof kKinds / sizeof kKinds[0];

// Enough tries for the rarest kind (a double consonant, an å, ä or ö) to
// find a word in a text of a few thousand distinct words.
constexpr int kTriesPerPair = 400;

const std::u32string kLetters = U"abcdefghijklmnopqrstuvwxyzåäöé";

// The list leaves out y along with the vowels, so a y is neither doubled nor reduced to one.
bool IsConsonant(char32_t c) { return std::u32string_view(U"bcdfghjklmnpqrstvwxz").find(c) != std::u32string_view::npos; }

class Editor {
 public:
  explicit Editor(std::uint32_t seed) : random_(seed) {}

  // n must be at least 1, since n - 1 would wrap for 0. The result lies in 0 to n - 1.
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  std::uint64_t PickCount(std::uint64_t total) {
    return std::uniform_int_distribution<std::uint64_t>(0, total - 1)(random_);
  }

  // The word with one edit of the kind, or nothing when the kind has no
  // place in it.
  std::optional<std::u32string> Edit(std::u32string w, OneEditKind kind) {
    std::vector<std::size_t> at;
    switch (kind) {
      case OneEditKind::kDeletion:
        w.erase(Pick(w.size()), 1);
        return w;
      case OneEditKind::kInsertion:
        // The + 1 lets the new letter also land after the last one.
        w.insert(w.begin() + static_cast<std::ptrdiff_t>(Pick(w.size() + 1)), kLetters[Pick(kLetters.size())]);
        return w;
      case OneEditKind::kSubstitution: {
        const std::size_t i = Pick(w.size());
        char32_t c;
        // Redrawn until it differs, since putting the same letter back would leave the word
        // correct.
        do c = kLetters[Pick(kLetters.size())]; while (c == w[i]);
        w[i] = c;
        return w;
      }
      case OneEditKind::kTransposition:
        // Equal neighbours are left out because swapping them changes nothing: "komma" offers
        // positions 0, 1 and 3, not the double m at 2.
        for (std::size_t i = 0; i + 1 < w.size(); ++i) if (w[i] != w[i + 1]) at.push_back(i);
        if (at.empty()) return std::nullopt;
        {
          const std::size_t i = at[Pick(at.size())];
          std::swap(w[i], w[i + 1]);
        }
        return w;
      case OneEditKind::kDoubleToSingle:
        for (std::size_t i = 0; i + 1 < w.size(); ++i) if (w[i] == w[i + 1] && IsConsonant(w[i])) at.push_back(i);
        if (at.empty()) return std::nullopt;
        w.erase(at[Pick(at.size())], 1);
        return w;
      case OneEditKind::kSingleToDouble:
        for (std::size_t i = 0; i < w.size(); ++i) {
          // Looks both ways so that neither half of a double counts as single: in "komma" only the
          // k qualifies.
          const bool doubled = (i > 0 && w[i - 1] == w[i]) || (i + 1 < w.size() && w[i + 1] == w[i]);
          if (IsConsonant(w[i]) && !doubled) at.push_back(i);
        }
        if (at.empty()) return std::nullopt;
        {
          const std::size_t i = at[Pick(at.size())];
          w.insert(w.begin() + static_cast<std::ptrdiff_t>(i), w[i]);
        }
        return w;
      case OneEditKind::kSwedishVowel:
        for (std::size_t i = 0; i < w.size(); ++i) if (w[i] == U'å' || w[i] == U'ä' || w[i] == U'ö') at.push_back(i);
        if (at.empty()) return std::nullopt;
        {
          const std::size_t i = at[Pick(at.size())];
          // Each letter's stand-ins: the bare vowel a keyboard without it
          // gives, and the two neighbours on a Swedish one.
          const std::u32string others = w[i] == U'å' ? U"aäö" : w[i] == U'ä' ? U"aåö" : U"oåä";
          w[i] = others[Pick(others.size())];
        }
        return w;
    }
    return std::nullopt;
  }

 private:
  std::mt19937 random_;
};

}  // namespace

const char* OneEditKindName(OneEditKind kind) {
  switch (kind) {
    case OneEditKind::kDeletion: return "deletion";
    case OneEditKind::kInsertion: return "insertion";
    case OneEditKind::kSubstitution: return "substitution";
    case OneEditKind::kTransposition: return "transposition";
    case OneEditKind::kDoubleToSingle: return "double-to-single";
    case OneEditKind::kSingleToDouble: return "single-to-double";
    case OneEditKind::kSwedishVowel: return "åäö";
  }
  return "";
}

SuggestionSet MakeOneEditSet(const std::map<std::string, std::uint64_t>& wordCounts,
                             const OneEditOptions& options,
                             const std::function<bool(const std::string&)>& isIntended,
                             const std::function<bool(const std::string&)>& acceptedByAny) {
  // The pool in the map's order, with the running total of counts, so that a
  // number below the total picks a word in proportion to its count.
  std::vector<std::u32string> words;
  std::vector<std::string> utf8;
  // Counts 3, 1 and 2 give 3, 4 and 6 here. The three vectors are filled together, so one index
  // serves them all.
  std::vector<std::uint64_t> upTo;
  std::uint64_t total = 0;
  for (const auto& [word, count] : wordCounts) {
    const std::u32string letters = DecodeUtf8(word);
    // Length is measured in decoded letters, since å, ä and ö take two bytes each in UTF-8.
    if (letters.size() < options.minLetters || letters.size() > options.maxLetters) continue;
    if (!IsLowerCaseWord(letters) || !ToWindows1252(letters) || !isIntended(word)) continue;
    total += count;
    words.push_back(letters);
    utf8.push_back(word);
    upTo.push_back(total);
  }
  SuggestionSet set{"one-edit", {}};
  // Without this, the draws below would have an empty range to pick from.
  if (words.empty()) return set;

  Editor editor(options.seed);
  std::set<std::string> typed;
  // The turn follows the pairs made, not n, so a kind that used up its tries is tried again
  // instead of being skipped. The limit on n ends the loop when a kind keeps failing; the set is
  // then shorter than asked.
  for (std::size_t n = 0; set.pairs.size() < options.count && n < options.count * 2; ++n) {
    const OneEditKind kind = kKinds[set.pairs.size() % kKindCount];
    for (int tries = 0; tries < kTriesPerPair; ++tries) {
      const std::uint64_t r = editor.PickCount(total);
      // Finds the first running total above r. With totals 3, 4 and 6, r = 0 to 2 gives word 0, r
      // = 3 word 1, and r = 4 or 5 word 2. A lower_bound would wrongly give word 0 for r = 3.
      const std::size_t w = static_cast<std::size_t>(
          std::upper_bound(upTo.begin(), upTo.end(), r) - upTo.begin());
      const std::optional<std::u32string> edit = editor.Edit(words[w], kind);
      if (!edit) continue;
      const std::string misspelling = EncodeUtf8(*edit);
      // The lookup in typed comes first, so a repeat is dropped without asking the checkers.
      // Either rejection draws a new word but keeps the kind.
      if (typed.count(misspelling) != 0 || acceptedByAny(misspelling)) continue;
      typed.insert(misspelling);
      set.pairs.push_back({misspelling, utf8[w], OneEditKindName(kind)});
      break;
    }
  }
  return set;
}

}  // namespace bench::suggestions
