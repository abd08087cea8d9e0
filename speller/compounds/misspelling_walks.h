// The walks of the form graph along the misspelled word of a suggestion
// request, kept for that request. The engine checks about a thousand
// candidates a request, each a small edit of the misspelling: a candidate
// shares a first stretch of letters with it (its prefix) and a last one
// (its suffix). So the split of a candidate takes the forms that begin a
// position from here instead of walking the graph anew:
// - inside the shared suffix, the text from the position to the end is
//   the misspelling's, and so are its forms;
// - before the end of the shared prefix, the walk goes as the
//   misspelling's went up to that end, and resumes from the node that walk
//   reached there.
// Only the positions between the two are walked from the root. The forms
// are the same as a walk of the candidate would find, so every answer is.
// The engine also asks about each candidate capitalised, which shares no
// first letter with a misspelling in lower case; so the word is walked from
// its start once more with another first letter, and a candidate that
// begins with that letter shares its prefix with that walk.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "compound_lexicon.h"

namespace stavkoll::compounds {

// How many letters a word shares with the misspelling at each end. The
// suffix is counted only when a position past the prefix needs it: the
// engine asks about each candidate also with a capital, which shares no
// prefix and begins no form, so needs no suffix either.
struct Overlap {
  std::size_t prefix = 0;
  bool otherFirst = false;  // the prefix is that of the word with the other first letter
  std::size_t suffix = 0;
  bool suffixCounted = false;
};

class MisspellingWalks {
 public:
  // Walks word (Windows-1252) once from each position, and from its start
  // with otherFirst for its first letter; a word too long to be split
  // (CompoundChecker::kLongestWord) is not walked and leaves nothing to
  // reuse. The lexicon must outlive the walks.
  void Walk(const CompoundLexicon& lexicon, std::string_view word, char otherFirst);
  // Nothing to reuse until the next Walk.
  void Clear();

  // Whether Walk has walked a word of this lexicon since the last Clear.
  bool Walked(const CompoundLexicon& lexicon) const {
    return lexicon_ == &lexicon && !word_.empty();
  }

  Overlap OverlapWith(std::string_view candidate) const;

  // Whether the walk along the shared prefix tells already that no form
  // begins the candidate of overlap: it ended within the prefix without
  // one (most candidates with a capital, and many others).
  bool BeginsNoForm(const Overlap& overlap) const {
    if (overlap.prefix == 0) return false;
    const bool other = overlap.otherFirst;
    return (other ? otherFollowed_ : followed_[0]) < overlap.prefix &&
           (other ? otherCount_ : counts_[0]) == 0;
  }

  // The forms that begin candidate at pos (pos < candidate.size()), as
  // CompoundLexicon::FormsBeginning finds them; buffer (kMaxPrefixes
  // forms) holds them when they are not the misspelling's as they stand.
  // overlap is OverlapWith(candidate), its suffix counted here if need be.
  FormList FormsAt(std::string_view candidate, Overlap& overlap, std::size_t pos,
                   FoundForm* buffer) const;

 private:
  const FoundForm* FormsOfMine(std::size_t pos) const {
    return forms_.data() + pos * CompoundLexicon::kMaxPrefixes;
  }
  // The forms of the walk from pos that shares the candidate's prefix.
  FormList ResumedAt(std::string_view candidate, const Overlap& overlap, std::size_t pos,
                     FoundForm* buffer) const;
  // Whether the node at point, the slot-th of the walks' points, has an
  // edge for letter: most candidates' walks resumed from a point end at
  // their first letter, so each point's letters are read once a request.
  bool HasEdge(std::size_t slot, WalkPoint point, unsigned char letter) const;

  const CompoundLexicon* lexicon_ = nullptr;
  std::string word_;
  // From each position of the word: the forms its walk found
  // (kMaxPrefixes a position), how many, how many letters the walk
  // followed, and where it was after each of them (word_.size() a
  // position). Grown only, so a request allocates nothing once they have,
  // up to the words whose split's buffers the checker keeps.
  std::vector<FoundForm> forms_;
  std::vector<std::size_t> counts_;
  std::vector<std::size_t> followed_;
  std::vector<WalkPoint> points_;
  // The same for the walk from the start with the other first letter.
  char otherFirst_ = 0;
  std::string other_;  // the word with it
  std::vector<FoundForm> otherForms_;
  std::size_t otherCount_ = 0;
  std::size_t otherFollowed_ = 0;
  std::vector<WalkPoint> otherPoints_;
  // The letters of the edges of each point (those of points_, then those
  // of otherPoints_), read when first asked.
  mutable std::vector<std::array<std::uint64_t, 4>> edgeLetters_;
  mutable std::vector<bool> edgeLettersRead_;
  mutable std::vector<GraphEdge> edges_;  // room for the edges of one node
};

}  // namespace stavkoll::compounds
