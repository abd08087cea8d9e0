/*
 * Keeps heap copies of words in a vector that stays sorted by WordBefore. Contains, Add and Remove
 * find their place by the binary search in LowerBound, which gives right answers only while that
 * order holds. The vector frees just its pointers, so the code that drops a word must delete[] it.
 */
#include "userdict/user_word_list.h"

#include <cstring>
#include <new>

namespace stavkoll::userdict {

bool WordBefore(const char* a, const char* b) {
  // Compared as signed char, ö (0xF6) would be negative and sort before "a".
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  while (*x != 0 && *x == *y) {
    ++x;
    ++y;
  }
  // For "ab" and "abc" this compares 0 with c, so the prefix comes first; equal words give false.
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
  if (word == nullptr) return false;
  const std::size_t p = LowerBound(word);
  // The entry found is not before word; if word is not before it either, the two are equal.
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
  // Until the insert succeeds, nothing but this function owns copy.
  try {
    words_.insert(words_.begin() + static_cast<std::ptrdiff_t>(p), copy);
  } catch (const std::bad_alloc&) {
    delete[] copy;
    return false;
  }
  return true;
}

bool UserWordList::MergeOwned(std::vector<char*>& copies) {
  // One pass into a new array: the same result as inserting each copy at a
  // cursor, without moving the entries behind it for every insertion, and
  // nothing changes until the new array is complete.
  std::vector<char*> merged;
  try {
    // With the full room reserved here, no push_back below can throw halfway through the transfer
    // of ownership.
    merged.reserve(words_.size() + copies.size());
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::size_t p = 0;
  for (char* copy : copies) {
    while (p < words_.size() && WordBefore(words_[p], copy)) merged.push_back(words_[p++]);
    // p stays put on a match, so a repeated copy meets the same entry and is dropped too.
    if (p < words_.size() && !WordBefore(copy, words_[p])) {
      delete[] copy;
    } else {
      merged.push_back(copy);
    }
  }
  while (p < words_.size()) merged.push_back(words_[p++]);
  copies.clear();
  words_.swap(merged);
  return true;
}

bool UserWordList::Remove(const char* word) {
  if (word == nullptr) return false;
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
