// The compact file of compound data, sv_SE.compounds beside sv_SE.dic.
// Little-endian throughout:
//
//   "STVKCMP" NUL, u32 version (3), u32 option bits, u32 COMPOUNDMIN,
//   u32 offset of the root node in the form graph, then eight sections,
//   each a u32 length and its bytes:
//     1. the form graph's nodes (below);  2. the label table: the letters
//     of edge codes 0 to 30 (at most 31 bytes);  3. the shared targets:
//     at most 1,024 u24 node offsets;
//     4. the distinct rule-flag sets, the most common first;
//     5. the REP pairs (from, to in turn);  6. the BREAK patterns;
//     7. the COMPOUNDRULEs;  8. the phrases, sorted bytewise.
//   Sections 4 to 8 are a u32 count and that many strings, each a u8
//   length and its bytes.
//
// The form graph is the minimal acyclic automaton of the forms and the
// forbidden words, in which words with the same endings and roles share
// their tails; one walk along a word finds every form that begins it.
// Parents come before their children, so every edge points forwards (the
// loader checks that, which keeps every walk inside the section and makes
// it end), and a node's last newly reached child lies right behind it.
//
// A node is a head byte: bits 0-2 the roles of the form that ends there
// (begin, middle, end), bit 3 set when its rule flags are set 0, bit 4 set
// when an extra byte follows (bit 0 FORCEUCASE, bit 1 a forbidden word,
// bit 2 a rule-set index byte follows, bit 3 a word that only stands
// alone), bits 5-7 the number of edges, 7
// meaning that a count byte follows. Then the extra byte, the rule-set
// index and the count, as announced, and the edges in increasing order of
// their letters. An edge is a code byte (bits 0-4 the letter's place in the
// label table, 31 when the letter byte follows; bits 5-7 the target's
// kind), the letter when it is not in the table, and the target: kind 0 is
// the node right behind this one, 1 and 2 a u8 and a u16 added to this
// node's offset, 3 a u24 offset, 4 to 7 a u8 index into the shared targets
// (entries 0-255, 256-511, and so on). About 2.1 bytes an edge for sv_SE,
// where four bytes each took 0.96 MB.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "compound_data.h"
#include "compound_lexicon.h"

namespace stavkoll::compounds {

inline constexpr std::uint32_t kCompoundFileVersion = 3;

// The file's bytes for data (whose forms are sorted, each word once, as
// ParseCompoundText gives them). Gives nothing, with error set, when the
// data does not fit the format (more than 255 rule-flag sets, a graph past
// 16 MB).
std::optional<std::string> EncodeCompoundFile(const CompoundData& data, std::string& error);

// Reads a file's bytes. On damage of any kind (wrong magic or version, a
// length or count past the end, an edge that does not point back to a node,
// unsorted lists) gives nothing and sets error to the reason; the caller
// adds the file's name.
std::optional<CompoundLexicon> DecodeCompoundFile(std::string bytes, std::string& error);

}  // namespace stavkoll::compounds
