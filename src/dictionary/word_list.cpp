/*
 * Replaces and releases the alphabet copy that a word list owns.
 */
#include "dictionary/word_list.h"

#include <cstring>
#include <new>

namespace stavkoll::dictionary {

WordList::~WordList() { delete[] alphabet_; }

bool WordList::SetAlphabet(std::uint32_t length, const char* bytes) {
  // The old copy goes first: bytes must not point into it, and a failed allocation leaves the
  // alphabet empty.
  delete[] alphabet_;
  alphabet_ = nullptr;
  alphabetLength_ = 0;
  char* copy = new (std::nothrow) char[static_cast<std::size_t>(length) + 1];
  if (copy == nullptr) return false;
  if (length > 0) std::memcpy(copy, bytes, length);
  copy[length] = '\0';
  alphabet_ = copy;
  alphabetLength_ = length;
  return true;
}

}  // namespace stavkoll::dictionary
