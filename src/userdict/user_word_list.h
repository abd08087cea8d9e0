// The words the host added to its user dictionary since the last save: owned
// copies, exactly as typed, in WordBefore order.
#pragma once

#include <cstddef>
#include <vector>

namespace stavkoll::userdict {

// Plain byte order: unsigned bytes, a prefix before its extensions, no case
// folding. "Z" < "a" < "ab" < "abc" < "ö".
bool WordBefore(const char* a, const char* b);

class UserWordList {
 public:
  UserWordList() = default;
  UserWordList(const UserWordList&) = delete;
  UserWordList& operator=(const UserWordList&) = delete;
  ~UserWordList();

  bool Contains(const char* word) const;
  // False for null, the empty word, or when memory runs out (the list is then
  // unchanged); true when the word is held afterwards.
  bool Add(const char* word);
  // False when the word is not held.
  bool Remove(const char* word);
  // Frees every word, keeps the storage.
  void Clear();

  std::size_t Size() const { return words_.size(); }
  const char* At(std::size_t i) const { return words_[i]; }

  // For the save merge: puts an owned copy (from new char[]) at position i;
  // false when memory runs out, with the copy then freed.
  bool InsertOwned(std::size_t i, char* copy);

 private:
  std::size_t LowerBound(const char* word) const;

  std::vector<char*> words_;
};

}  // namespace stavkoll::userdict
