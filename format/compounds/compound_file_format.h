// The compact file of compound data, sv_SE.compounds beside sv_SE.dic: its
// constants and the node layout of its form graph, shared by its writer
// (dictgen's stavkoll-mkcompounds), its reader (the speller's compound check,
// which loads it) and the walks along the graph. The layout is described in
// docs/compound-format.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compound_data.h"

namespace stavkoll::compounds::file {

inline constexpr std::string_view kMagic{"STVKCMP\0", 8};
inline constexpr std::uint32_t kVersion = 3;
inline constexpr std::size_t kSections = 8;

// The option bits.
inline constexpr std::uint32_t kTriple = 1, kSimplified = 2, kDuplicate = 4, kRep = 8;
// The form graph holds every word of its dictionary (CompoundOptions::
// holdsEveryWord). A reader that does not know the bit loses only that.
inline constexpr std::uint32_t kEveryWord = 16;

// A node's rule-flag set is a byte: one value stays for "none".
inline constexpr std::size_t kMaxRuleSets = 255;

}  // namespace stavkoll::compounds::file

namespace stavkoll::compounds::graph {

// The head byte.
inline constexpr std::uint8_t kRoleBits = 0x07;       // begin, middle, end (the Role bits)
inline constexpr std::uint8_t kCommonRuleSet = 0x08;  // the form's rule flags are set 0
inline constexpr std::uint8_t kHasExtra = 0x10;       // the extra byte follows
inline constexpr unsigned kCountShift = 5;            // bits 5-7: the number of edges,
inline constexpr std::uint32_t kCountInByte = 7;      // or 7: a count byte follows

// The extra byte.
inline constexpr std::uint8_t kExtraForceCapital = 0x01;
inline constexpr std::uint8_t kExtraForbidden = 0x02;
inline constexpr std::uint8_t kExtraRuleSet = 0x04;  // a rule-set index byte follows
inline constexpr std::uint8_t kExtraStandalone = 0x08;  // a word that only stands alone ends here
inline constexpr std::uint8_t kExtraBits = 0x0F;

// An edge's code byte: bits 0-4 the label's place in the label table, or
// kRawLabel when the label byte follows; bits 5-7 how the target is given.
inline constexpr std::uint8_t kLabelBits = 0x1F;
inline constexpr std::uint8_t kRawLabel = 0x1F;
inline constexpr std::size_t kMaxLabels = 31;
inline constexpr unsigned kKindShift = 5;
enum TargetKind : std::uint8_t {
  kNext = 0,    // the node that begins right behind this one
  kNear8 = 1,   // u8: this node's offset plus that much
  kNear16 = 2,  // u16: the same, further
  kFar = 3,     // u24: the target's offset
  kShared = 4,  // 4 to 7: u8, an entry of bank kind - 4 of the shared targets
};
inline constexpr std::size_t kTargetBytes[8] = {0, 1, 2, 3, 1, 1, 1, 1};
inline constexpr std::size_t kSharedBank = 256;
inline constexpr std::size_t kMaxShared = 4 * kSharedBank;
inline constexpr std::uint32_t kLargestGraph = 0xFFFFFF;
inline constexpr std::uint8_t kNoRuleSet = 0xFF;  // the lexicon's kNoRuleFlags

inline std::uint32_t ReadU16(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8;
}
inline std::uint32_t ReadU24(const unsigned char* p) {
  return ReadU16(p) | std::uint32_t{p[2]} << 16;
}

// What the head of the node at p says; p must point at a node the loader
// has checked (or, for the loader, have headBytes bytes behind it).
struct Head {
  std::uint8_t roles = 0;      // Role bits, kForceCapital and kStandalone included
  std::uint8_t ruleSet = kNoRuleSet;
  bool forbidden = false;
  std::uint32_t edges = 0;
  std::size_t bytes = 1;       // the head's length: edges begin there
};

// The head's length from its first byte and, when present, its extra byte.
inline std::size_t HeadBytes(std::uint8_t head, std::uint8_t extra) {
  std::size_t n = 1;
  if (head & kHasExtra) n += 1 + ((extra & kExtraRuleSet) ? 1 : 0);
  if ((head >> kCountShift) == kCountInByte) ++n;
  return n;
}

inline Head ReadHead(const unsigned char* p) {
  Head h;
  const std::uint8_t head = p[0];
  std::size_t at = 1;
  h.roles = head & kRoleBits;
  if (head & kCommonRuleSet) h.ruleSet = 0;
  if (head & kHasExtra) {
    const std::uint8_t extra = p[at++];
    if (extra & kExtraForceCapital) h.roles |= kForceCapital;
    if (extra & kExtraStandalone) h.roles |= kStandalone;
    h.forbidden = (extra & kExtraForbidden) != 0;
    if (extra & kExtraRuleSet) h.ruleSet = p[at++];
  }
  h.edges = head >> kCountShift;
  if (h.edges == kCountInByte) h.edges = p[at++];
  h.bytes = at;
  return h;
}

}  // namespace stavkoll::compounds::graph
