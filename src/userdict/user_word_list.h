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

  // False for null.
  bool Contains(const char* word) const;
  // False for null, the empty word, or when memory runs out (the list is then
  // unchanged); true when the word is held afterwards, also when it was held
  // before.
  bool Add(const char* word);
  // False for null and when the word is not held.
  bool Remove(const char* word);
  // Frees every word, keeps the storage.
  void Clear();

  std::size_t Size() const { return words_.size(); }
  // i below Size().
  const char* At(std::size_t i) const { return words_[i]; }

  // The save merge. copies are owned words (from new char[]) in WordBefore
  // order; each is taken in front of the first entry it comes before, and
  // dropped (freed) when it equals the entry it meets, so a word the list
  // holds already is dropped every time while one that only the copies hold
  // twice is taken twice. True: copies is empty afterwards and every copy is
  // the list's or freed. False when memory runs out: nothing has changed and
  // copies still owns its words.
  bool MergeOwned(std::vector<char*>& copies);

 private:
  std::size_t LowerBound(const char* word) const;

  std::vector<char*> words_;
};

}  // namespace stavkoll::userdict
