// Nothing else may live in this file: a binary that brings its own copy
// must not need anything else of the library's copy (see binary_layout.h).
#include "binary_layout.h"

#if !defined(STAVKOLL_DATA_FROM_INSTALLED) || !defined(STAVKOLL_DATA_FROM_BUILT)
#error "the build defines STAVKOLL_DATA_FROM_INSTALLED and STAVKOLL_DATA_FROM_BUILT"
#endif

namespace stavkoll::speller {

BinaryLayout ThisBinarysLayout() { return {STAVKOLL_DATA_FROM_INSTALLED, STAVKOLL_DATA_FROM_BUILT}; }

}  // namespace stavkoll::speller
