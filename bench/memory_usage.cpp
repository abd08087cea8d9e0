/*
 * Takes the second statm field, a count of pages, and multiplies by page size.
 */
#include "memory_usage.h"

#include <unistd.h>

#include <fstream>

namespace bench {

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace bench
