// Reading one entry of a block that the entry index holds (entry_index.h)
// straight from the flat expansions of its codes. It gives the bytes that
// StreamEntryReader gives for the same entry, NULs behind the block's end
// and behind kMaxEntry bytes included, and it moves over the bytes a word
// agrees with code by code instead of byte by byte.
#pragma once

#include <cstdint>

#include "dictionary/code_expansions.h"
#include "dictionary/entry_comparison.h"
#include "dictionary/entry_index.h"
#include "dictionary/file_format.h"
#include "dictionary/match_endings.h"
#include "dictionary/stream_entry_reader.h"

namespace stavkoll::dictionary {

class FlatEntryReader {
 public:
  // The entry beginning at start in a block whose codes end at last;
  // nulPositions and expansions are those of its block.
  FlatEntryReader(const unsigned char* codes, std::uint32_t last, const unsigned char* nulPositions,
                  CodeExpansions::Block expansions, EntryIndex::Start start)
      : codes_(codes), expansions_(expansions), at_(start.pos), last_(last) {
    Take(codes_[at_]);
    if (start.afterNul) p_ += nulPositions[codes_[at_]] + 1;
  }
  FlatEntryReader(const FlatEntryReader&) = delete;
  FlatEntryReader& operator=(const FlatEntryReader&) = delete;

  // The position of the code the reader is in (the last one it took, once
  // it is behind the entry's end).
  std::uint32_t At() const { return at_; }
  unsigned char Byte() const { return *p_; }
  // Never at the entry's NUL.
  void Step() {
    if (++p_ == end_) NextCode();
  }
  int MatchRest(const unsigned char* rest) { return MatchEndingsOf(*this, rest); }

  // Moves over the bytes that agree with w and are above stop; gives w
  // moved as far. It stops at the entry's end at the latest.
  const unsigned char* SkipEqual(const unsigned char* w, unsigned char stop) {
    for (;;) {
      for (; p_ != end_; ++p_, ++w) {
        if (*p_ != *w || *p_ <= stop) return w;
      }
      NextCode();
    }
  }

 private:
  void Take(unsigned char code) {
    const std::uint32_t n = expansions_.Length(code);
    p_ = expansions_.Data(code);
    end_ = p_ + n;
    budget_ = n < budget_ ? budget_ - n : 0;
  }
  void NextCode() {
    if (at_ < last_ && budget_ > 0) {
      Take(codes_[++at_]);
    } else {
      p_ = kEntryEndBytes;
      end_ = kEntryEndBytes + 1;
    }
  }

  const unsigned char* codes_;
  CodeExpansions::Block expansions_;
  std::uint32_t at_;
  std::uint32_t last_;
  std::uint32_t budget_ = kMaxEntry;
  const unsigned char* p_ = nullptr;
  const unsigned char* end_ = nullptr;
};

// The comparison of entry_comparison.h, with the same values: CompareEntryWithEndings when
// withEndings, else CompareEntryBytes.
inline int CompareFlatEntry(FlatEntryReader& e, const unsigned char* w, bool withEndings) {
  if (!withEndings) {
    w = e.SkipEqual(w, 0);
    return static_cast<int>(e.Byte()) - static_cast<int>(*w);
  }
  // An ending mark as the entry's first byte is compared as a byte.
  if (*w == 0 || e.Byte() == format::kEndingMark) return CompareEntryWithEndings(e, w);
  w = e.SkipEqual(w, format::kEndingMark);
  if (e.Byte() == format::kEndingMark) return e.MatchRest(w);
  return static_cast<int>(e.Byte()) - static_cast<int>(*w);
}

}  // namespace stavkoll::dictionary
