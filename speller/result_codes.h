// The names of the library's result codes, for messages that a person reads.
#pragma once

#include <string>

#include "stavkoll.h"

namespace stavkoll::speller {

// "TRV_ERR_CANNOT_OPEN" for TRV_ERR_CANNOT_OPEN; "result code 42" for a
// value the header does not name.
std::string ResultCodeName(ResultCode code);

// The name followed by what it means: "TRV_ERR_CANNOT_OPEN (the file cannot
// be opened for reading)".
std::string DescribeResult(ResultCode code);

}  // namespace stavkoll::speller
