#include "userdict/user_word_list.h"

#include <cstring>
#include <new>

#include "platform/memory_shortage.h"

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

std::size_t UserWordList::LowerBound(const char* word) const {
  std::size_t first = 0;
  std::size_t count = words_.size();
  while (count > 0) {
    const std::size_t half = count / 2;
    if (WordBefore(words_[first + half].get(), word)) {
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
  return p != words_.size() && !WordBefore(word, words_[p].get());
}

bool UserWordList::Add(const char* word) {
  if (word == nullptr || word[0] == '\0') return false;
  const std::size_t p = LowerBound(word);
  if (p != words_.size() && std::strcmp(words_[p].get(), word) == 0) return true;
  const std::size_t n = std::strlen(word) + 1;
  OwnedWord copy(new (std::nothrow) char[n]);
  if (copy == nullptr) return false;
  std::memcpy(copy.get(), word, n);
  // A vector that cannot grow stays as it was, and copy is not moved from.
  return platform::Grows(
      [&] { words_.insert(words_.begin() + static_cast<std::ptrdiff_t>(p), std::move(copy)); });
}

bool UserWordList::MergeOwned(std::vector<OwnedWord>& copies) {
  // One pass into a new array: the same result as inserting each copy at a
  // cursor, without moving the entries behind it for every insertion, and
  // nothing changes until the new array is complete.
  std::vector<OwnedWord> merged;
  if (!platform::Grows([&] { merged.reserve(words_.size() + copies.size()); })) return false;
  std::size_t p = 0;
  for (OwnedWord& copy : copies) {
    while (p < words_.size() && WordBefore(words_[p].get(), copy.get())) {
      merged.push_back(std::move(words_[p++]));
    }
    if (p < words_.size() && !WordBefore(copy.get(), words_[p].get())) {
      copy.reset();
    } else {
      merged.push_back(std::move(copy));
    }
  }
  while (p < words_.size()) merged.push_back(std::move(words_[p++]));
  copies.clear();
  words_.swap(merged);
  return true;
}

bool UserWordList::Remove(const char* word) {
  if (word == nullptr) return false;
  const std::size_t p = LowerBound(word);
  if (p == words_.size() || std::strcmp(words_[p].get(), word) != 0) return false;
  words_.erase(words_.begin() + static_cast<std::ptrdiff_t>(p));
  return true;
}

void UserWordList::Clear() { words_.clear(); }

}  // namespace stavkoll::userdict
