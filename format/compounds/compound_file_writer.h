// The writer of the compact compound data file (compound_file_format.h):
// build-time code, for stavkoll-mkcompounds, the tests and the fuzzers; the
// speller only ever reads the file (compound_file_reader.h).
#pragma once

#include <optional>
#include <string>

#include "compound_data.h"

namespace stavkoll::compounds {

// The file's bytes for data (whose forms are sorted, each word once, as
// ParseCompoundText gives them). Gives nothing, with error set, when the
// data does not fit the format (more than 255 rule-flag sets, a graph past
// 16 MB).
std::optional<std::string> EncodeCompoundFile(const CompoundData& data, std::string& error);

}  // namespace stavkoll::compounds
