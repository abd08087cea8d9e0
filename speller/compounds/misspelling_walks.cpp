/*
 * Answers which forms begin a candidate word at a given position by reusing recorded walks of a
 * similar word through the form graph. Walk fills tables with a fixed stride per position, and
 * OverlapWith then measures how much of a candidate they cover. FormsAt uses that overlap to
 * resume a recorded walk, hand out the recorded forms of a shared ending, or start again from the
 * root. The const queries fill a mutable cache of edge letters, so one object must not be queried
 * from two threads at once. A returned list may point into the tables and then holds only until
 * the next Walk.
 */
#include "misspelling_walks.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "compound_checker.h"

namespace stavkoll::compounds {
namespace {

// How many bytes a and b (n each) share at their start, eight at a time
// where the byte order lets the first difference be found in a word.
std::size_t CommonPrefix(const char* a, const char* b, std::size_t n) {
  std::size_t i = 0;
  // In little-endian order the first byte in memory is the lowest of the word, so the lowest set
  // bit of the XOR lies in the first byte that differs. A difference in the third byte gives 16 to
  // 23 trailing zeros, and divided by 8 that is 2.
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= n; i += 8) {
      std::uint64_t x = 0, y = 0;
      std::memcpy(&x, a + i, 8);
      std::memcpy(&y, b + i, 8);
      if (x != y) return i + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
    }
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

void MisspellingWalks::Walk(const CompoundLexicon& lexicon, std::string_view word,
                            char otherFirst) {
  Clear();
  if (word.size() > CompoundChecker::kLongestWord) return;
  lexicon_ = &lexicon;
  word_.assign(word);
  const std::size_t n = word.size();
  if (forms_.size() < n * CompoundLexicon::kMaxPrefixes) {
    forms_.resize(n * CompoundLexicon::kMaxPrefixes);
  }
  if (counts_.size() < n) counts_.resize(n);
  if (followed_.size() < n) followed_.resize(n);
  // The stride here is the length of this word, so what an earlier word left has no meaning now;
  // counts_ and followed_ tell how much of each row is valid.
  if (points_.size() < n * n) points_.resize(n * n);
  const std::string_view mine = word_;
  for (std::size_t pos = 0; pos < n; ++pos) {
    counts_[pos] = lexicon.FormsBeginning(mine.substr(pos),
                                          forms_.data() + pos * CompoundLexicon::kMaxPrefixes,
                                          points_.data() + pos * n, followed_[pos]);
  }
  // One slot for each entry of points_, then n for otherPoints_. Only the flags are reset, since
  // HasEdge clears a slot's letters when it first reads them.
  edgeLettersRead_.assign(n * n + n, false);
  if (edgeLetters_.size() < n * n + n) edgeLetters_.resize(n * n + n);
  otherFirst_ = otherFirst;
  // Without a second walk its old results stay behind, but OverlapWith picks that walk only for a
  // first letter that differs from the word's own.
  if (n == 0 || otherFirst == word[0]) return;
  other_.assign(word);
  other_[0] = otherFirst;
  otherForms_.resize(CompoundLexicon::kMaxPrefixes);
  if (otherPoints_.size() < n) otherPoints_.resize(n);
  otherCount_ =
      lexicon.FormsBeginning(other_, otherForms_.data(), otherPoints_.data(), otherFollowed_);
}

void MisspellingWalks::Clear() {
  // As the split's: the buffers of a word longer than kHeldSplitBytes (its
  // forms alone about 1 KB a byte) are given back.
  if (word_.size() > CompoundChecker::kHeldSplitBytes) {
    forms_ = {};
    points_ = {};
    otherPoints_ = {};
    edgeLetters_ = {};
    edgeLettersRead_ = {};
  }
  lexicon_ = nullptr;
  word_.clear();
}

// With the word "katt" and the other first letter "K", "Katten" starts at prefix 1 and
// CommonPrefix adds the 3 letters of "att", which makes 4.
Overlap MisspellingWalks::OverlapWith(std::string_view candidate) const {
  const std::size_t shorter = std::min(word_.size(), candidate.size());
  Overlap o;
  if (shorter != 0 && candidate[0] != word_[0] && candidate[0] == otherFirst_) {
    o.otherFirst = true;
    o.prefix = 1;
  }
  o.prefix = o.prefix + CommonPrefix(word_.data() + o.prefix, candidate.data() + o.prefix,
                                    shorter - o.prefix);
  return o;
}

FormList MisspellingWalks::ResumedAt(std::string_view candidate, const Overlap& overlap,
                                     std::size_t pos, FoundForm* buffer) const {
  // The first `shared` letters from pos are those of the walk from there.
  const std::size_t n = word_.size();
  const bool other = pos == 0 && overlap.otherFirst;
  // Needs pos below overlap.prefix: the subtraction would wrap otherwise, and shared - 1 is used
  // as an index below.
  const std::size_t shared = overlap.prefix - pos;
  const FoundForm* mine = other ? otherForms_.data() : FormsOfMine(pos);
  const std::size_t count = other ? otherCount_ : counts_[pos];
  // That walk ended within them (a letter without an edge, or
  // kMaxPrefixes forms), and the candidate's ends there too.
  if ((other ? otherFollowed_ : followed_[pos]) < shared) return {mine, count};
  // Counts the forms that end within the shared letters, relying on the walk listing them from
  // shortest to longest. Longer ones were read from letters the candidate may not have.
  std::size_t within = 0;
  while (within < count && mine[within].length <= shared) ++within;
  if (within == CompoundLexicon::kMaxPrefixes || overlap.prefix == candidate.size()) {
    return {mine, within};
  }
  // The continued walk adds its forms after these, so they are copied first to leave the word's
  // own table as it was.
  std::copy(mine, mine + within, buffer);
  // The point reached after shared letters is entry shared - 1 of its row: with n 5, pos 1 and
  // prefix 3, shared is 2 and the slot 6.
  const std::size_t slot = other ? n * n + shared - 1 : pos * n + shared - 1;
  const WalkPoint there = other ? otherPoints_[shared - 1] : points_[pos * n + shared - 1];
  if (!HasEdge(slot, there, static_cast<unsigned char>(candidate[overlap.prefix]))) {
    return {buffer, within};
  }
  return {buffer, lexicon_->FormsContinuing(there, shared, candidate.substr(overlap.prefix),
                                            buffer, within)};
}

// The letters are a set of 256 bits in four words: letter 229 is bit 37 of word 3.
bool MisspellingWalks::HasEdge(std::size_t slot, WalkPoint point, unsigned char letter) const {
  std::array<std::uint64_t, 4>& letters = edgeLetters_[slot];
  if (!edgeLettersRead_[slot]) {
    edgeLettersRead_[slot] = true;
    letters = {};
    if (edges_.size() < 256) edges_.resize(256);
    const std::size_t count = lexicon_->EdgesOf(point, edges_.data());
    for (std::size_t e = 0; e < count; ++e) {
      letters[edges_[e].letter >> 6] |= std::uint64_t{1} << (edges_[e].letter & 63);
    }
  }
  return (letters[letter >> 6] & (std::uint64_t{1} << (letter & 63))) != 0;
}

FormList MisspellingWalks::FormsAt(std::string_view candidate, Overlap& overlap, std::size_t pos,
                                   FoundForm* buffer) const {
  if (pos < overlap.prefix) return ResumedAt(candidate, overlap, pos, buffer);
  const std::size_t n = word_.size();
  // Counted once and kept in overlap, so the caller must pass the same overlap for each position
  // of one candidate, and a fresh one for the next.
  if (!overlap.suffixCounted) {
    const std::size_t shorter = std::min(n, candidate.size());
    while (overlap.suffix < shorter &&
           word_[n - 1 - overlap.suffix] == candidate[candidate.size() - 1 - overlap.suffix]) {
      ++overlap.suffix;
    }
    overlap.suffixCounted = true;
  }
  // For the word "kafe" and the candidate "kaffe" the prefix is 3 and the suffix 2, so position 3
  // maps to 3 + 4 - 5 = 2, where both read "fe".
  if (pos + overlap.suffix >= candidate.size()) {
    // The same text to the end: the misspelling's forms at the same
    // distance from its end.
    const std::size_t mine = pos + n - candidate.size();
    return {FormsOfMine(mine), counts_[mine]};
  }
  return {buffer, lexicon_->FormsBeginning(candidate.substr(pos), buffer)};
}

}  // namespace stavkoll::compounds
