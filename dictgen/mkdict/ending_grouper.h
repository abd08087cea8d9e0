// Groups sorted words into entries with ending lists: "bil", "bilar",
// "bilen" become the one entry "bil\x01ar\x01en".
//
// A group is a run of neighbours in sorted order whose first word is a prefix
// of all of them, and the stem is that first word. Such entries stay in
// ascending order, and each word's entry is the last entry that sorts before
// the word, which is where the library's bisection looks. A stem that is not
// itself a word, or a group that is not a run, would make words unfindable
// or find words that were never given.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace stavkoll::mkdict {

struct GroupingLimits {
  // An entry stops growing at this many bytes, so that a probe of the
  // search never expands long entries ("a" would otherwise take every word
  // that begins with a).
  std::size_t maxEntry = 200;
  // Endings longer than this start an entry of their own. Five letters keep
  // the Swedish inflections together ("bil" with "arnas") while compounds
  // such as "bilbana" begin entries of their own, whose endings repeat
  // across the block and so code well; on the Swedish list 5 gives a file
  // a quarter smaller than 4 or 12.
  std::size_t maxEnding = 5;
};

// words: sorted, unique, none holding a NUL or 0x01.
std::vector<std::string> GroupEndings(const std::vector<std::string>& words,
                                      const GroupingLimits& limits = {});

// The words one entry stands for: the stem and the stem with each ending.
std::vector<std::string> ExpandEntry(const std::string& entry);

}  // namespace stavkoll::mkdict
