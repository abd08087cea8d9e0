/*
 * Replaces a word list's alphabet, releasing the old one before copying.
 */
#include "dictionary/word_list.h"

#include <cstring>
#include <new>

namespace stavkoll::dictionary {

bool WordList::SetAlphabet(std::uint32_t length, const char* bytes) {
  // Freed first, so bytes must not point into Alphabet(), and a failed allocation leaves it empty.
  alphabet_.reset();
  alphabetLength_ = 0;
  std::unique_ptr<char[]> copy(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]);
  if (copy == nullptr) return false;
  // At length 0, bytes may be null.
  if (length > 0) std::memcpy(copy.get(), bytes, length);
  copy[length] = '\0';
  alphabet_ = std::move(copy);
  alphabetLength_ = length;
  return true;
}

}  // namespace stavkoll::dictionary
