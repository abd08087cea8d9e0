// The expansion of every code of a compressed list's blocks, worked out once
// at load: a lookup then takes a code's expansion by pointer and length
// instead of walking its pairs on a stack, which was most of the cost of a
// lookup (every probe of a block search expands a whole entry).
//
// All expansions live in one arena; a block has a base in it and 257 16-bit
// offsets from that base, so the expansion of code c is
// arena[base + offset[c] .. base + offset[c + 1] - 1]. A block whose 256
// expansions need more than kMaxBlockBytes gets none: well-formed blocks
// need a few KiB, and the bound keeps a damaged file (every code expanding
// to 4 KiB) from costing a thousand times its size; such a block is
// searched with the stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace stavkoll::dictionary {

class CodeExpansions {
 public:
  static constexpr std::uint32_t kMaxBlockBytes = 0xFFFF;
  static constexpr std::size_t kOffsetsPerBlock = 257;

  // The expansions of one block's 256 codes, or none (Flat() false).
  class Block {
   public:
    Block() = default;
    bool Flat() const { return offsets_ != nullptr; }
    // Only when Flat().
    const unsigned char* Data(unsigned char code) const { return bytes_ + offsets_[code]; }
    std::uint32_t Length(unsigned char code) const {
      return static_cast<std::uint32_t>(offsets_[code + 1] - offsets_[code]);
    }

   private:
    friend class CodeExpansions;
    Block(const unsigned char* bytes, const std::uint16_t* offsets)
        : bytes_(bytes), offsets_(offsets) {}
    const unsigned char* bytes_ = nullptr;
    const std::uint16_t* offsets_ = nullptr;
  };

  CodeExpansions() = default;
  CodeExpansions(const CodeExpansions&) = delete;
  CodeExpansions& operator=(const CodeExpansions&) = delete;

  // Expands every code of tables[0..count-1], each a pair table that
  // pairs::CompleteNulPositions has accepted (no cycle, no expansion longer
  // than pairs::kMaxExpansion). Replaces what an earlier Build made. False
  // when memory runs out; the object is then empty.
  [[nodiscard]] bool Build(const unsigned char* const* tables, std::size_t count);
  void Clear();

  // Block i of the last Build; a block without expansions when i is not
  // below its count.
  Block At(std::size_t i) const {
    if (i >= count_ || bases_[i] == kNoBlock) return Block();
    return Block(arena_.get() + bases_[i], offsets_.get() + kOffsetsPerBlock * i);
  }
  // Heap bytes held.
  std::size_t Bytes() const;

 private:
  static constexpr std::uint32_t kNoBlock = 0xFFFFFFFF;

  std::unique_ptr<unsigned char[]> arena_;
  std::size_t arenaBytes_ = 0;
  // Per block: its base in the arena, kNoBlock when it has no expansions.
  std::unique_ptr<std::uint32_t[]> bases_;
  // 257 offsets per block, in block order.
  std::unique_ptr<std::uint16_t[]> offsets_;
  std::size_t count_ = 0;
};

}  // namespace stavkoll::dictionary
