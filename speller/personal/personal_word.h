// What may go into a personal dictionary: one word, as a client sends it.
// Clients send a line ("*komer", "* komer"); the blanks around the word are
// the protocol's, and a line with a blank inside holds two words, which a
// word list cannot hold as one entry.
#pragma once

#include <string>
#include <string_view>

namespace stavkoll::speller {

enum class PersonalWordProblem {
  kNone,
  kEmpty,       // nothing but blanks
  kInnerBlank,  // "två ord": more than one word
  kNotUtf8
};

// The word of a client's line with its leading and trailing blanks (spaces,
// tabs, CR, the no-break space) removed, in word; on a problem word is empty.
PersonalWordProblem PersonalWordOf(std::string_view line, std::string& word);

// A sentence that says what is wrong, for a message ("has a blank inside").
const char* DescribePersonalWordProblem(PersonalWordProblem problem);

}  // namespace stavkoll::speller
