// Checks a dictionary file block by block, as a lookup depends on it: every
// compressed block decodes, the entries ascend within each block and from
// one block to the next, and word-coded forms are exactly the codes the
// search makes of their words. A damaged block otherwise goes unnoticed: its
// words are silently missing, and other strings may be accepted.
#pragma once

#include <cstddef>
#include <string>

namespace stavkoll::mkdict {

struct CheckResult {
  bool ok = false;
  std::size_t blocks = 0;   // blocks read (the bad one included)
  std::size_t entries = 0;  // entries read before the fault, or all
  // On a fault: where ("block 3, at byte 1024 of the word data", or "header")
  // and what.
  std::string where;
  std::string fault;
};

CheckResult CheckDictionary(const std::string& bytes);

}  // namespace stavkoll::mkdict
