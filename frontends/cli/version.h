// The version line that editors ask for before they start a spell program.
#pragma once

#include <ostream>

namespace stavkoll::cli {

// "@(#) International Ispell Version 3.2.06 (but really stavkoll X.Y.Z)":
// editors read the ispell version to pick the protocol they speak.
void PrintVersion(std::ostream& out);

}  // namespace stavkoll::cli
