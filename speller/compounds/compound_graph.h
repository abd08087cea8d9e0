// The node layout of the form graph, shared by its writer, its loader and
// its walks (the layout is described in compound_file.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace stavkoll::compounds::graph {

inline constexpr std::uint8_t kRoleBits = 0x0F;
inline constexpr std::uint8_t kHasRuleSet = 0x10;
inline constexpr std::uint8_t kHasEdges = 0x80;
inline constexpr std::size_t kEdgeBytes = 4;
inline constexpr std::uint32_t kLastEdge = 0x800000;
inline constexpr std::uint32_t kTargetBits = 0x7FFFFF;

inline std::uint32_t ReadU24(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16;
}

// The size of the node's head: the head byte and the rule-set index.
inline std::size_t HeadBytes(std::uint8_t head) { return (head & kHasRuleSet) ? 2 : 1; }

}  // namespace stavkoll::compounds::graph
