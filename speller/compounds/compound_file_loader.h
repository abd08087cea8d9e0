// Reads a compound data file from disk.
#pragma once

#include <optional>
#include <string>

#include "compound_lexicon.h"

namespace stavkoll::compounds {

// The file's name for a dictionary: sv_SE.compounds in the dictionary's
// folder, whatever the dictionary's own name.
std::string CompoundFileBeside(const std::string& dictionaryPath);

// Whether a file exists at path (so that a missing file can be told from a
// damaged one).
bool CompoundFileExists(const std::string& path);

// Loads the file at path. On failure gives nothing and sets error to a
// message that names the file and says what is wrong with it.
std::optional<CompoundLexicon> LoadCompoundFile(const std::string& path, std::string& error);

}  // namespace stavkoll::compounds
