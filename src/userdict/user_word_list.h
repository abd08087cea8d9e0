// The words the host added to its user dictionary since the last save: owned
// copies, exactly as typed, in WordBefore order.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace stavkoll::userdict {

// Plain byte order: unsigned bytes, a prefix before its extensions, no case
// folding. "Z" < "a" < "ab" < "abc" < "ö".
bool WordBefore(const char* a, const char* b);

// An owned copy of a word, as the list and the save merge hold them.
using OwnedWord = std::unique_ptr<char[]>;

class UserWordList {
 public:
  UserWordList() = default;
  UserWordList(const UserWordList&) = delete;
  UserWordList& operator=(const UserWordList&) = delete;

  // False for null.
  bool Contains(const char* word) const;
  // False for null, the empty word, or when memory runs out (the list is then
  // unchanged); true when the word is held afterwards, also when it was held
  // before.
  [[nodiscard]] bool Add(const char* word);
  // False for null and when the word is not held.
  [[nodiscard]] bool Remove(const char* word);
  // Frees every word, keeps the storage.
  void Clear();

  std::size_t Size() const { return words_.size(); }
  // i below Size().
  const char* At(std::size_t i) const { return words_[i].get(); }

  // The save merge. copies are in WordBefore order; each is taken in front
  // of the first entry it comes before, and dropped when it equals the entry
  // it meets, so a word the list holds already is dropped every time while
  // one that only the copies hold twice is taken twice. True: copies is
  // empty afterwards. False when memory runs out: nothing has changed and
  // copies still holds its words.
  [[nodiscard]] bool MergeOwned(std::vector<OwnedWord>& copies);

 private:
  std::size_t LowerBound(const char* word) const;

  std::vector<OwnedWord> words_;
};

}  // namespace stavkoll::userdict
