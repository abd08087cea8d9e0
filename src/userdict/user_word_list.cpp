#include "userdict/user_word_list.h"

#include <cstring>
#include <new>

namespace stavkoll::userdict {

bool WordBefore(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  while (*x != 0 && *x == *y) {
    ++x;
    ++y;
  }
  return *x < *y;
}

UserWordList::~UserWordList() { Clear(); }

std::size_t UserWordList::LowerBound(const char* word) const {
  std::size_t first = 0;
  std::size_t count = words_.size();
  while (count > 0) {
    const std::size_t half = count / 2;
    if (WordBefore(words_[first + half], word)) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  return first;
}

bool UserWordList::Contains(const char* word) const {
  const std::size_t p = LowerBound(word);
  return p != words_.size() && !WordBefore(word, words_[p]);
}

bool UserWordList::Add(const char* word) {
  if (word == nullptr || word[0] == '\0') return false;
  const std::size_t p = LowerBound(word);
  if (p != words_.size() && std::strcmp(words_[p], word) == 0) return true;
  const std::size_t n = std::strlen(word) + 1;
  char* copy = new (std::nothrow) char[n];
  if (copy == nullptr) return false;
  std::memcpy(copy, word, n);
  return InsertOwned(p, copy);
}

bool UserWordList::InsertOwned(std::size_t i, char* copy) {
  try {
    words_.insert(words_.begin() + static_cast<std::ptrdiff_t>(i), copy);
  } catch (const std::bad_alloc&) {
    delete[] copy;
    return false;
  }
  return true;
}

bool UserWordList::Remove(const char* word) {
  const std::size_t p = LowerBound(word);
  if (p == words_.size() || std::strcmp(words_[p], word) != 0) return false;
  delete[] words_[p];
  words_.erase(words_.begin() + static_cast<std::ptrdiff_t>(p));
  return true;
}

void UserWordList::Clear() {
  while (!words_.empty()) {
    delete[] words_.back();
    words_.pop_back();
  }
}

}  // namespace stavkoll::userdict
