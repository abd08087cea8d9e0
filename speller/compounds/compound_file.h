// The compact file of compound data, sv_SE.compounds beside sv_SE.dic.
// Little-endian throughout:
//
//   "STVKCMP" NUL, u32 version (1), u32 option bits, u32 COMPOUNDMIN,
//   u32 offset of the root node in the form graph, then seven sections,
//   each a u32 length and its bytes:
//     1. the form graph (below);
//     2. the distinct rule-flag sets;  3. the REP pairs (from, to in turn);
//     4. the BREAK patterns;  5. the COMPOUNDRULEs;
//     6. the phrases, and 7. the forbidden words, both sorted bytewise.
//   Sections 2 to 7 are a u32 count and that many strings, each a u8
//   length and its bytes.
//
// The form graph is the minimal acyclic automaton of the forms, in which
// forms with the same endings and roles share their tails; it holds the
// ~500,000 forms of sv_SE in well under a megabyte, and one walk along a
// word finds every form that begins it. A node is a head byte (bits 0-3
// the roles of the form that ends there, bit 4 set when a rule-set index
// byte follows, bit 7 set when edges follow) and then its edges, four
// bytes each: the letter, then a u24 whose bits 0-22 are the target node's
// offset and bit 23 marks the node's last edge. Children are written
// before their parents, so every edge points backwards; the loader checks
// that, which keeps every walk inside the section.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "compound_data.h"
#include "compound_lexicon.h"

namespace stavkoll::compounds {

inline constexpr std::uint32_t kCompoundFileVersion = 1;

// The file's bytes for data (whose forms are sorted, each word once, as
// ParseCompoundText gives them). Gives nothing, with error set, when the
// data does not fit the format (more than 255 rule-flag sets, a graph past
// 8 MB).
std::optional<std::string> EncodeCompoundFile(const CompoundData& data, std::string& error);

// Reads a file's bytes. On damage of any kind (wrong magic or version, a
// length or count past the end, an edge that does not point back to a node,
// unsorted lists) gives nothing and sets error to the reason; the caller
// adds the file's name.
std::optional<CompoundLexicon> DecodeCompoundFile(std::string bytes, std::string& error);

}  // namespace stavkoll::compounds
