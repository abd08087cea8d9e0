/*
 * Looks a word up in the open dictionaries and then among the user's words, and gathers the hits
 * as two flags: found as written and found in lower case. FindWord makes the lowered copy itself
 * and CheckWord takes one from its caller; both end in CheckCasedWord, which asks
 * DictionaryContains about the records in turn. WordCopy supplies the buffers for lowering and for
 * the Mac Roman conversion.
 */
#include "check/word_lookup.h"

#include <cstring>

#include "check/mac_roman_table.h"
#include "platform/ansi_case.h"
#include "platform/memory_block.h"

namespace stavkoll::check {
namespace {

constexpr std::size_t kStackWord = 256;  // a word of 255 bytes and its NUL

// A copy of a word: in the call's own buffer when it fits, else on the heap.
class WordCopy {
 public:
  // Copies length + 1 bytes, so word must have its NUL at word[length].
  WordCopy(const char* word, std::size_t length) : data_(Place(length)), length_(length) {
    if (data_ != nullptr) std::memcpy(data_, word, length + 1);
  }
  // The copy in lower case.
  struct Lowered {};
  WordCopy(const char* word, std::size_t length, Lowered) : data_(Place(length)), length_(length) {
    if (data_ == nullptr) return;
    changed_ = platform::CharLowerCopyA(word, data_, static_cast<std::uint32_t>(length));
    data_[length] = '\0';
  }
  // A member-wise copy would leave data_ pointing into the other object's local_.
  WordCopy(const WordCopy&) = delete;
  WordCopy& operator=(const WordCopy&) = delete;
  // Null when memory for a long word ran out.
  char* data() { return data_; }
  std::size_t length() const { return length_; }
  // For a lowered copy: whether it differs from the word.
  bool changed() const { return changed_; }

 private:
  char* Place(std::size_t length) {
    // 255 bytes and the NUL just fill local_; a word of 256 takes 257 bytes from the heap.
    if (length < kStackWord) return local_;
    heap_ = platform::AllocateArray<char>(length + 1);
    return heap_.get();
  }

  char local_[kStackWord];
  platform::PlatformBuffer<char> heap_;
  // Must stay declared after local_ and heap_: its initializer runs Place, which may assign heap_,
  // and members are built in declaration order.
  char* data_;
  std::size_t length_;
  bool changed_ = false;
};

}  // namespace

bool DictionaryContains(const dictionary::DictionaryRecord& rec, const char* word) {
  if (rec.wordList == nullptr) return false;
  if (rec.macRoman == 0) return rec.wordList->Contains(word);
  WordCopy copy(word, std::strlen(word));
  if (copy.data() == nullptr) return false;
  for (char* p = copy.data(); *p != '\0'; ++p) {
    *p = static_cast<char>(kMacRomanTable[static_cast<unsigned char>(*p)]);
  }
  return rec.wordList->Contains(copy.data());
}

namespace {

// CheckWord for a word whose lower-cased copy differs from it when capitals.
std::uint32_t CheckCasedWord(const dictionary::DictionaryRegistry& registry,
                             const userdict::UserWordList& userWords, const char* lower,
                             const char* word, bool capitals) {
  constexpr std::uint32_t kBoth = TRV_FOUND_AS_WRITTEN | TRV_FOUND_LOWER_CASED;
  std::uint32_t flags = 0;
  const std::int32_t count = registry.Count();
  for (std::int32_t i = 0; i < count; ++i) {
    const dictionary::DictionaryRecord* at = registry.At(i);
    if (at == nullptr) break;
    const dictionary::DictionaryRecord& rec = *at;
    // For "Stockholm", a case-sensitive dictionary holding just that form gives found as written;
    // one that ignores case is asked for "stockholm" alone and gives found lower-cased.
    if (rec.caseSensitive != 0) {
      if (DictionaryContains(rec, word)) flags |= TRV_FOUND_AS_WRITTEN;
      if (capitals && DictionaryContains(rec, lower)) flags |= TRV_FOUND_LOWER_CASED;
    } else if (DictionaryContains(rec, lower)) {
      // Without capitals lower equals word, so the hit counts as written.
      flags |= capitals ? TRV_FOUND_LOWER_CASED : TRV_FOUND_AS_WRITTEN;
    }
    // Without capitals the lower-cased flag is not set, so this exit is not taken and the loop
    // goes on through the registry.
    if (flags == kBoth) return flags;
  }
  if (userWords.Size() == 0) return flags;
  if (userWords.Contains(word)) flags |= TRV_FOUND_AS_WRITTEN;
  if (capitals && userWords.Contains(lower)) flags |= TRV_FOUND_LOWER_CASED;
  return flags;
}

}  // namespace

std::uint32_t CheckWord(const dictionary::DictionaryRegistry& registry,
                        const userdict::UserWordList& userWords, const char* lower,
                        const char* word) {
  return CheckCasedWord(registry, userWords, lower, word, std::strcmp(lower, word) != 0);
}

ResultCode FindWord(const dictionary::DictionaryRegistry& registry,
                    const userdict::UserWordList& userWords, const char* word,
                    std::uint32_t* found) {
  *found = 0;
  WordCopy lower(word, std::strlen(word), WordCopy::Lowered{});
  if (lower.data() == nullptr) return TRV_ERR_NO_MEMORY;
  *found = CheckCasedWord(registry, userWords, lower.data(), word, lower.changed());
  return TRV_OK;
}

}  // namespace stavkoll::check
