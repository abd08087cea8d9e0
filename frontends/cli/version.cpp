/*
 * Prints one line whose text is joined at compile time from literals around STAVKOLL_VERSION.
 */
#include "version.h"

#ifndef STAVKOLL_VERSION
#error "the build defines STAVKOLL_VERSION"
#endif

namespace stavkoll::cli {

void PrintVersion(std::ostream& out) {
  out << "@(#) International Ispell Version 3.2.06 (but really stavkoll " STAVKOLL_VERSION ")\n";
}

}  // namespace stavkoll::cli
