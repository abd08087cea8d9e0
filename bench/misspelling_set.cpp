#include "misspelling_set.h"

#include <algorithm>
#include <random>
#include <set>

#include "text_encoding.h"

namespace bench {
namespace {

constexpr char32_t kLetters[] = U"abcdefghijklmnopqrstuvwxyzåäöé";
constexpr std::size_t kLetterCount = sizeof(kLetters) / sizeof(kLetters[0]) - 1;
constexpr int kTriesPerWord = 20;

// std::mt19937 gives the same numbers everywhere; the reduction is ours so
// that no library's distribution changes the set.
std::size_t Below(std::mt19937& rng, std::size_t n) { return static_cast<std::size_t>(rng()) % n; }

char32_t OtherLetter(std::mt19937& rng, char32_t avoid) {
  for (;;) {
    const char32_t c = kLetters[Below(rng, kLetterCount)];
    if (c != avoid) return c;
  }
}

// One edit of kind applied to word, or an empty string when the word gives
// none (a transposition needs two different neighbours).
std::u32string Edit(const std::u32string& word, EditKind kind, std::mt19937& rng) {
  std::u32string out = word;
  switch (kind) {
    case EditKind::Insertion: {
      const std::size_t at = Below(rng, word.size() + 1);
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), kLetters[Below(rng, kLetterCount)]);
      break;
    }
    case EditKind::Deletion:
      out.erase(Below(rng, word.size()), 1);
      break;
    case EditKind::Substitution: {
      const std::size_t at = Below(rng, word.size());
      out[at] = OtherLetter(rng, word[at]);
      break;
    }
    case EditKind::Transposition: {
      const std::size_t at = Below(rng, word.size() - 1);
      if (out[at] == out[at + 1]) return {};
      std::swap(out[at], out[at + 1]);
      break;
    }
  }
  return out == word ? std::u32string() : out;
}

}  // namespace

const char* EditKindName(EditKind kind) {
  switch (kind) {
    case EditKind::Insertion: return "insertion";
    case EditKind::Deletion: return "deletion";
    case EditKind::Substitution: return "substitution";
    case EditKind::Transposition: return "transposition";
  }
  return "?";
}

void MisspellingSet::Make(const MessageText& text, const MisspellingOptions& options,
                          const std::function<bool(const BenchWord&)>& isKnown,
                          const std::function<bool(const BenchWord&)>& isUnknown) {
  items_.clear();
  // Sorted and distinct, so that the pool does not depend on the order in
  // which the catalogs were read.
  std::set<std::string> distinct;
  for (const BenchWord& w : text.Words()) distinct.insert(w.utf8);
  std::vector<std::u32string> pool;
  for (const std::string& utf8 : distinct) {
    std::u32string word = DecodeUtf8(utf8);
    if (word.size() < options.minLetters || word.size() > options.maxLetters) continue;
    if (!IsLowerCaseWord(word)) continue;
    const BenchWord bw{utf8, *ToWindows1252(word)};
    if (isKnown(bw)) pool.push_back(std::move(word));
  }
  poolSize_ = pool.size();

  std::mt19937 rng(options.seed);
  // Draw words without repeats: a seeded shuffle, then the words in turn.
  for (std::size_t i = pool.size(); i > 1; --i) std::swap(pool[i - 1], pool[Below(rng, i)]);
  constexpr EditKind kKinds[] = {EditKind::Insertion, EditKind::Deletion, EditKind::Substitution,
                                 EditKind::Transposition};
  std::size_t turn = 0;
  for (const std::u32string& word : pool) {
    if (items_.size() >= options.count) break;
    const EditKind kind = kKinds[turn % 4];
    for (int attempt = 0; attempt < kTriesPerWord; ++attempt) {
      const std::u32string typed = Edit(word, kind, rng);
      if (typed.empty()) continue;
      Misspelling m{BenchWord{EncodeUtf8(word), *ToWindows1252(word)},
                    BenchWord{EncodeUtf8(typed), *ToWindows1252(typed)}, kind};
      if (!isUnknown(m.typed)) continue;
      items_.push_back(std::move(m));
      ++turn;
      break;
    }
  }
}

}  // namespace bench
