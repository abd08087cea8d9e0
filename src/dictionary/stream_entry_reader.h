// Reading the entries of a stream-coded block byte by byte, straight from
// the codes' expansions, so that a comparison takes only the bytes it needs
// and copies nothing until it meets an ending list.
#pragma once

#include <cstdint>

#include "dictionary/code_expansions.h"
#include "dictionary/entry_comparison.h"
#include "dictionary/match_endings.h"
#include "dictionary/pair_table.h"

namespace stavkoll::dictionary {

inline constexpr unsigned char kEntryEndBytes[2] = {0, 0};

// Where the expansions of one block's codes come from: the list's arena, or,
// for a block that has none there, the pair table walked on a stack of
// pairs::kStackSize bytes into a scratch buffer of pairs::kMaxExpansion bytes
// (which holds only the latest expansion), both the search's own.
class CodeSource {
 public:
  CodeSource(CodeExpansions::Block flat, const unsigned char* table, unsigned char* stack,
             unsigned char* scratch)
      : flat_(flat), table_(table), stack_(stack), scratch_(scratch) {}

  // The expansion of code and its length (at least 1), valid until the next
  // call when the block has no arena.
  const unsigned char* Expand(unsigned char code, std::uint32_t* length) const {
    if (flat_.Flat()) {
      *length = flat_.Length(code);
      return flat_.Data(code);
    }
    *length = static_cast<std::uint32_t>(
        pairs::ExpandCode(table_, code, stack_, scratch_, 0, pairs::kMaxExpansion));
    return scratch_;
  }

 private:
  CodeExpansions::Block flat_;
  const unsigned char* table_;
  unsigned char* stack_;
  unsigned char* scratch_;
};

// The bytes of one entry: from byte k of the expansion of the code at pos
// through the following codes, up to and including the first NUL, or up to
// the end of the block, after which it gives NULs. At most limit bytes of
// expansion are taken (counted from the start of the code at pos, as a
// collected entry counts them); then it gives NULs as well.
class StreamEntryReader {
 public:
  StreamEntryReader(const CodeSource& source, const unsigned char* codes, std::uint32_t last,
                    std::uint32_t limit)
      : source_(source), codes_(codes), last_(last), budget_(limit) {}
  StreamEntryReader(const StreamEntryReader&) = delete;
  StreamEntryReader& operator=(const StreamEntryReader&) = delete;

  // Starts at byte 0 of the code at pos; the length of its expansion.
  std::uint32_t StartAt(std::uint32_t pos) {
    at_ = pos;
    Take(codes_[pos]);
    return static_cast<std::uint32_t>(end_ - p_);
  }
  // Moves k bytes on within the current code (k below its length).
  void Skip(std::uint32_t k) { p_ += k; }
  // Moves to byte 0 of the next code, which must exist (the current one is
  // below last).
  void StartNextCode() {
    ++at_;
    Take(codes_[at_]);
  }

  // The position of the code the reader is in (the last one it took, once
  // it is behind the entry's end).
  std::uint32_t At() const { return at_; }
  unsigned char Byte() const { return *p_; }
  void Step() {
    if (++p_ == end_) NextCode();
  }
  int MatchRest(const unsigned char* rest) { return MatchEndingsOf(*this, rest); }

 private:
  void Take(unsigned char code) {
    std::uint32_t n = 0;
    p_ = source_.Expand(code, &n);
    end_ = p_ + n;
    budget_ = n < budget_ ? budget_ - n : 0;
  }
  void NextCode() {
    if (at_ < last_ && budget_ > 0) {
      ++at_;
      Take(codes_[at_]);
    } else {
      p_ = kEnd;
      end_ = kEnd + 1;
    }
  }

  // What the reader gives behind the entry's end: Step there stays there.
  static constexpr const unsigned char* kEnd = kEntryEndBytes;

  const CodeSource& source_;
  const unsigned char* codes_;
  std::uint32_t last_;
  std::uint32_t budget_;
  std::uint32_t at_ = 0;
  const unsigned char* p_ = kEnd;
  const unsigned char* end_ = kEnd + 1;
};

}  // namespace stavkoll::dictionary
