#include "suggest/candidate_store.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/ansi_case.h"
#include "platform/memory_block.h"
#include "platform/memory_shortage.h"

namespace stavkoll::suggest {
namespace {

// How many leading bytes of candidate, lower-cased, equal those of lowerWord.
int CommonPrefix(const unsigned char* candidate, const unsigned char* lowerWord) {
  int n = 0;
  while (candidate[n] != 0 && platform::CharLowerA(candidate[n]) == lowerWord[n]) ++n;
  return n;
}

// The runtime library's _stricmp folds A to Z only; in Windows-1252 those
// are the only letters below 0x80, so folding there and nowhere else keeps Å
// and å apart.
unsigned char FoldAsciiLetter(unsigned char c) { return c < 0x80 ? platform::CharLowerA(c) : c; }

int CompareIgnoringAsciiCase(const unsigned char* a, const unsigned char* b) {
  for (;; ++a, ++b) {
    const unsigned char fa = FoldAsciiLetter(*a);
    const unsigned char fb = FoldAsciiLetter(*b);
    if (fa != fb) return fa < fb ? -1 : 1;
    if (fa == 0) return 0;
  }
}

template <typename Texts>
bool Holds(const Texts& list, const char* text) {
  for (const auto& held : list) {
    if (std::strcmp(held.get(), text) == 0) return true;
  }
  return false;
}

}  // namespace

bool RanksBefore(const char* a, const char* b, const char* lowerWord) {
  const auto* ua = reinterpret_cast<const unsigned char*>(a);
  const auto* ub = reinterpret_cast<const unsigned char*>(b);
  const auto* word = reinterpret_cast<const unsigned char*>(lowerWord);
  const int pa = CommonPrefix(ua, word);
  const int pb = CommonPrefix(ub, word);
  if (pa != pb) return pa > pb;
  const int order = CompareIgnoringAsciiCase(ua, ub);
  if (order != 0) return order < 0;
  // Equal but for the case of A to Z: the first difference decides.
  while (*ua != 0 && *ua == *ub) {
    ++ua;
    ++ub;
  }
  if (*ua == *ub) return false;
  if (platform::CharUpperA(*ua) == *ua) return true;
  return platform::CharUpperA(*ub) != *ub;
}

void CandidateStore::ClearCandidates() {
  suggestions_.clear();
  batch_.clear();
}

bool CandidateStore::ContainsSuggestion(const char* text) const { return Holds(suggestions_, text); }

bool CandidateStore::ContainsBatchCandidate(const char* text) const { return Holds(batch_, text); }

bool CandidateStore::AddBatchCandidate(const char* text) {
  const std::size_t length = std::strlen(text);
  Text copy = platform::AllocateArray<char>(length + 1);
  if (copy == nullptr) return false;
  std::memcpy(copy.get(), text, length + 1);
  return platform::Grows([&] { batch_.push_back(std::move(copy)); });
}

bool CandidateStore::CommitBatch(const char* lowerWord) {
  const auto firstEmpty = std::stable_partition(
      batch_.begin(), batch_.end(), [](const Text& text) { return text.get()[0] != '\0'; });
  batch_.erase(firstEmpty, batch_.end());
  if (batch_.empty()) return true;
  if (!platform::Grows([&] { suggestions_.reserve(suggestions_.size() + batch_.size()); })) {
    return false;
  }
  // The sort needs no memory of its own to give its result: it works with
  // less temporary space, down to none.
  std::stable_sort(batch_.begin(), batch_.end(), [lowerWord](const Text& a, const Text& b) {
    return RanksBefore(a.get(), b.get(), lowerWord);
  });
  suggestions_.insert(suggestions_.end(), std::make_move_iterator(batch_.begin()),
                      std::make_move_iterator(batch_.end()));
  batch_.clear();
  return true;
}

}  // namespace stavkoll::suggest
