// Reading one entry of a block that the entry index holds (entry_index.h)
// straight from the flat expansions of its codes. Such a block is regular:
// every entry ends with a NUL inside the block, so the reader needs neither
// the block's end nor a budget, and it moves over the bytes a word agrees
// with code by code instead of byte by byte.
#pragma once

#include <cstdint>

#include "dictionary/code_expansions.h"
#include "dictionary/entry_index.h"
#include "dictionary/file_format.h"
#include "dictionary/match_endings.h"

namespace stavkoll::dictionary {

class FlatEntryReader {
 public:
  // The entry beginning at start; nulPositions and expansions are those of
  // its block.
  FlatEntryReader(const unsigned char* codes, const unsigned char* nulPositions,
                  CodeExpansions::Block expansions, EntryIndex::Start start)
      : codes_(codes), expansions_(expansions), at_(start.pos) {
    Take(codes_[at_]);
    if (start.afterNul) p_ += nulPositions[codes_[at_]] + 1;
  }
  FlatEntryReader(const FlatEntryReader&) = delete;
  FlatEntryReader& operator=(const FlatEntryReader&) = delete;

  // The position of the code the reader is in.
  std::uint32_t At() const { return at_; }
  unsigned char Byte() const { return *p_; }
  // Never at the entry's NUL.
  void Step() {
    if (++p_ == end_) Take(codes_[++at_]);
  }
  int MatchRest(const unsigned char* rest) { return MatchEndingsOf(*this, rest); }

  // Moves over the bytes that agree with w and are above stop; gives w
  // moved as far. It stops at the entry's NUL at the latest.
  const unsigned char* SkipEqual(const unsigned char* w, unsigned char stop) {
    for (;;) {
      for (; p_ != end_; ++p_, ++w) {
        if (*p_ != *w || *p_ <= stop) return w;
      }
      Take(codes_[++at_]);
    }
  }

 private:
  void Take(unsigned char code) {
    p_ = expansions_.Data(code);
    end_ = p_ + expansions_.Length(code);
  }

  const unsigned char* codes_;
  CodeExpansions::Block expansions_;
  std::uint32_t at_;
  const unsigned char* p_ = nullptr;
  const unsigned char* end_ = nullptr;
};

// The comparison of entry_comparison.h, with the same values, for an entry
// of an indexed block: CompareEntryWithEndings when withEndings, else
// CompareEntryBytes.
inline int CompareFlatEntry(FlatEntryReader& e, const unsigned char* w, bool withEndings) {
  if (withEndings) {
    // The first byte of a regular entry is no ending mark, so a mark here
    // follows stem bytes equal to the word's.
    w = e.SkipEqual(w, format::kEndingMark);
    if (e.Byte() == format::kEndingMark) return e.MatchRest(w);
  } else {
    w = e.SkipEqual(w, 0);
  }
  return static_cast<int>(e.Byte()) - static_cast<int>(*w);
}

}  // namespace stavkoll::dictionary
