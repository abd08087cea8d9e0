// The reader of the compact compound data file, sv_SE.compounds beside
// sv_SE.dic (its layout: compound_file_format.h).
#pragma once

#include <optional>
#include <string>

#include "compound_lexicon.h"

namespace stavkoll::compounds {

// Reads a file's bytes. On damage of any kind (wrong magic or version, a
// length or count past the end, an edge that does not point back to a node,
// unsorted lists) gives nothing and sets error to the reason; the caller
// adds the file's name.
std::optional<CompoundLexicon> DecodeCompoundFile(std::string bytes, std::string& error);

}  // namespace stavkoll::compounds
