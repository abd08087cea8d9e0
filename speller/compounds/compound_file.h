// The compact file of compound data, sv_SE.compounds beside sv_SE.dic: a
// header, eight sections, and the form graph as the minimal acyclic
// automaton of the forms and the forbidden words, read in place. The
// layout, byte by byte, is described once, in docs/compound-format.md.
// Parents come before their children, so every edge points forwards: the
// loader checks that, which keeps every walk inside the section and makes
// it end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "compound_data.h"
#include "compound_lexicon.h"

namespace stavkoll::compounds {

inline constexpr std::uint32_t kCompoundFileVersion = 2;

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
