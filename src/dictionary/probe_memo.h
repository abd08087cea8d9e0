// The first probes of every search of a stream-coded block are the same:
// the first lands on the block's middle, the second on one of two
// positions, and so on down a tree. ProbeMemo keeps, for the top kLevels
// levels of each block's tree, what CompareEntryAt finds at that position:
// where the entry begins (the moved position), where it ends (the next
// position) and its first kKept bytes. A probe answered from them expands
// nothing; a word that agrees with all the kept bytes of an entry that goes
// on (or reaches its ending list) is compared from the codes as before.
//
// What is kept depends only on the probed position, so a search uses a
// node only when its own probe lands on the node's position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace stavkoll::dictionary {

struct ProbeNode {
  static constexpr std::size_t kKept = 17;
  enum Kind : unsigned char { kNone, kBehindBlock, kEntry };

  std::uint32_t probe = 0;  // the probed position
  std::uint32_t pos = 0;    // where CompareEntryAt moves it: the entry's first code
  std::uint32_t next = 0;   // its next position when the first bytes agree
  Kind kind = kNone;        // kBehindBlock: the entry lies behind the block
  unsigned char length = 0;         // bytes kept
  unsigned char complete = 0;       // nonzero: they are the whole entry
  unsigned char bytes[kKept] = {};  // the entry's first bytes
};
static_assert(sizeof(ProbeNode) == 32);

// Reads a node's kept bytes as entry_comparison.h reads an entry; Overrun()
// tells that the comparison needed more than was kept, and its result must
// then be thrown away.
class KeptEntryReader {
 public:
  explicit KeptEntryReader(const ProbeNode& node) : node_(node) {}
  unsigned char Byte() {
    if (i_ < node_.length) return node_.bytes[i_];
    if (node_.complete == 0) overrun_ = true;
    return 0;
  }
  void Step() { ++i_; }
  int MatchRest(const unsigned char*) {
    overrun_ = true;
    return 0;
  }
  bool Overrun() const { return overrun_; }

 private:
  const ProbeNode& node_;
  std::size_t i_ = 0;
  bool overrun_ = false;
};

class ProbeMemo {
 public:
  static constexpr unsigned kLevels = 4;
  // Nodes of one block, in heap order: the root is 1, the children of n
  // are 2n (the entry sorted after the word) and 2n + 1; 0 is unused.
  static constexpr std::size_t kNodes = std::size_t{1} << kLevels;

  ProbeMemo() = default;
  ProbeMemo(const ProbeMemo&) = delete;
  ProbeMemo& operator=(const ProbeMemo&) = delete;

  // Room for count blocks of empty nodes; false when memory runs out.
  bool Reset(std::size_t count);
  void Clear();

  // Node n (below kNodes) of block b; null when there is none.
  ProbeNode* Node(std::size_t b, std::size_t n) {
    return b < count_ && n < kNodes ? &nodes_[b * kNodes + n] : nullptr;
  }
  const ProbeNode* Node(std::size_t b, std::size_t n) const {
    return b < count_ && n < kNodes ? &nodes_[b * kNodes + n] : nullptr;
  }
  std::size_t Bytes() const { return count_ * kNodes * sizeof(ProbeNode); }

 private:
  std::unique_ptr<ProbeNode[]> nodes_;
  std::size_t count_ = 0;
};

}  // namespace stavkoll::dictionary
