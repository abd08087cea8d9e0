/*
 * Allocates and drops the probe nodes, kNodes in a row for each block.
 */
#include "dictionary/probe_memo.h"

#include <new>

namespace stavkoll::dictionary {

bool ProbeMemo::Reset(std::size_t count) {
  Clear();
  if (count == 0) return true;
  nodes_.reset(new (std::nothrow) ProbeNode[count * kNodes]);
  if (nodes_ == nullptr) return false;
  // Set only now, so that Node gives null after a failed allocation.
  count_ = count;
  return true;
}

void ProbeMemo::Clear() {
  nodes_.reset();
  count_ = 0;
}

}  // namespace stavkoll::dictionary
