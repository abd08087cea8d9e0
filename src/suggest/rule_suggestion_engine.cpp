#include "suggest/rule_suggestion_engine.h"

#include <cstring>

#include "platform/ansi_case.h"
#include "suggest/candidate_generators.h"

namespace stavkoll::suggest {
namespace {

// A host callback can yield only the first of these flags; the second comes from the library's
// check alone.
constexpr std::uint32_t kFoundAsWritten = TRV_FOUND_AS_WRITTEN;
constexpr std::uint32_t kFoundLowerCased = TRV_FOUND_LOWER_CASED;
constexpr int kAddLowerCase = 1;
constexpr int kAddCapitalFirst = 2;

// The length of text, or kMaxWordLength + 1 for anything longer: no need to
// walk a long text to learn that it is out of range.
std::int32_t BoundedLength(const char* text) {
  std::int32_t n = 0;
  while (n <= kMaxWordLength && text[n] != '\0') ++n;
  return n;
}

bool IsWordSeparator(char c) { return c == ' ' || c == '\n' || c == '-'; }

}  // namespace

std::int32_t RuleSuggestionEngine::Initialize(const char* alphabet) {
  return rules_.Initialize(alphabet) ? 1 : 0;
}

SuggestStatus RuleSuggestionEngine::SuggestWithCallback(const char* word, CheckCallback callback,
                                                        std::int32_t capitals) {
  // Both are set before Suggest runs, because its first step already looks up the word.
  checkCallback_ = callback;
  tryCapitals_ = capitals;
  SuggestionEngine& engine = *this;
  const SuggestStatus status = engine.Suggest(word);
  tryCapitals_ = 0;
  checkCallback_ = nullptr;
  return status;
}

SuggestStatus RuleSuggestionEngine::Suggest(const char* word) {
  store_.ClearCandidates();
  if (word == nullptr) return kBadLength;
  // This stands before the length test, so a known word of 2 or 40 bytes gives kWordKnown, not
  // kBadLength.
  if (LookUpWord(word, Spelling::AsWritten) != 0) return kWordKnown;
  const std::int32_t length = BoundedLength(word);
  if (length < kMinWordLength || length > kMaxWordLength) return kBadLength;

  word_ = word;
  wordLength_ = length;
  outOfMemory_ = false;
  // The extra byte is the NUL; at 30 letters the 31 bytes fill lowerWord_ exactly.
  std::memcpy(lowerWord_, word, static_cast<std::size_t>(length) + 1);
  platform::CharLowerBuffA(lowerWord_, static_cast<std::uint32_t>(length));
  // Candidates get twice the word's length: 6 bytes for 3 letters, 60 for 30, so the buffer limit
  // is not reached. InsertLetter needs the length plus 2, which the shortest word still allows (5
  // of 6).
  candidates_ = CandidateBuffer{lowerWord_, length, candidate_,
                                length * 2 < kBufferLimit ? length * 2 : kBufferLimit, this};

  if (tryCapitals_ != 0) {
    // The word itself in other capitals: "stockholm" offers "Stockholm".
    candidates_.CopyWord();
    // Committed as a batch of its own, so these forms stand ahead of whatever the generators find.
    TryCandidate();
    CommitBatch();
  }
  RunGenerators();

  word_ = nullptr;
  if (outOfMemory_) {
    store_.ClearCandidates();
    return kNoMemory;
  }
  return store_.SuggestionCount() > 0 ? kSuggestionsFound : kNoSuggestions;
}

// The order of the calls is the order of the results: batches are ranked inside but never against
// each other, and a text that an earlier batch has put in the list is not added again. Moving a
// line therefore changes which suggestions come first.
void RuleSuggestionEngine::RunGenerators() {
  CandidateBuffer& c = candidates_;
  const SpellingRules& r = rules_;
  // Rule-based corrections first, then single edits that keep the first
  // letter, then edits of the first letter, then accents; each batch is
  // ranked and appended behind the earlier ones.
  TryCapitalisedWord();                       CommitBatch();
  ExpandSoundGroup(c, r.sjSounds, r);         CommitBatch();
  ApplyStringPairs(c, r.nasalDoubling);       CommitBatch();
  ApplyStringPairs(c, r.consonantDoubling);   CommitBatch();
  ExpandSoundGroup(c, r.jSounds, r);          CommitBatch();
  ExpandSoundGroup(c, r.ngSounds, r);         CommitBatch();
  ApplyLetterSwaps(c, r.vowelSwaps);          CommitBatch();
  ApplyLetterSwaps(c, r.consonantSwaps);      CommitBatch();
  ApplyClusterRules(c, r);                    CommitBatch();
  InsertLetter(c, r);                         CommitBatch();
  SubstituteLetter(c, r);                     CommitBatch();
  DeleteLetter(c);                            CommitBatch();
  SwapLetters(c);                             CommitBatch();
  InsertFirstLetter(c, r);                    CommitBatch();
  SubstituteFirstLetter(c, r);                CommitBatch();
  DeleteFirstLetter(c);                       CommitBatch();
  SwapFirstLetters(c);                        CommitBatch();
  AccentLetter(c, r);                         CommitBatch();
  AccentFirstLetter(c, r);                    CommitBatch();
}

void RuleSuggestionEngine::TryCapitalisedWord() {
  if (lowerWord_[0] == word_[0]) return;
  casedCandidate_[0] = word_[0];
  // From index 1, wordLength_ bytes are the remaining letters and the NUL: for "STockholm", 8
  // letters and the NUL.
  std::memcpy(casedCandidate_ + 1, lowerWord_ + 1, static_cast<std::size_t>(wordLength_));
  CheckCandidate(Spelling::AsWritten);
}

void RuleSuggestionEngine::CommitBatch() {
  // After a failure the flag stays set until the next request, so no later batch is appended
  // behind a gap.
  if (!outOfMemory_ && !store_.CommitBatch(lowerWord_)) outOfMemory_ = true;
}

std::uint32_t RuleSuggestionEngine::LookUpWord(const char* text, Spelling spelling) {
  if (checkCallback_ != nullptr) {
    // The host learns from spelling how to compare; the library's check is not told and answers
    // with flags instead.
    return checkCallback_(text, static_cast<std::int32_t>(spelling)) != 0 ? kFoundAsWritten : 0;
  }
  return check_ != nullptr ? check_(text) : 0;
}

void RuleSuggestionEngine::TryCandidate() {
  if (outOfMemory_) return;
  if (tryCapitals_ != 0) {
    int starts[kMaxCapitalisedStarts];
    int startCount = 0;
    const auto length = static_cast<int>(std::strlen(candidate_));
    starts[startCount++] = 0;
    for (int i = 0; i < length && startCount < kMaxCapitalisedStarts; ++i) {
      if (IsWordSeparator(candidate_[i])) starts[startCount++] = i + 1;
    }
    // Each bit of mask stands for one word start. "nord-syd" has starts 0 and 5, so masks 1 to 3
    // give "Nord-syd", "nord-Syd" and "Nord-Syd"; without a separator only mask 1 runs. The fresh
    // copy each round removes the previous round's capitals.
    for (unsigned mask = 1; mask < (1u << startCount); ++mask) {
      std::memcpy(casedCandidate_, candidate_, static_cast<std::size_t>(length) + 1);
      for (int i = 0; i < startCount; ++i) {
        if ((mask & (1u << i)) == 0) continue;
        auto& c = reinterpret_cast<unsigned char&>(casedCandidate_[starts[i]]);
        c = platform::CharUpperA(c);
      }
      CheckCandidate(Spelling::AsWritten);
    }
  }
  CheckCandidate(Spelling::LowerCase);
}

void RuleSuggestionEngine::CheckCandidate(Spelling spelling) {
  int caseForm = 0;
  if (spelling == Spelling::AsWritten) {
    // Looking in the list first saves a word check; repeats within the running batch are caught
    // later, in AddIfNew.
    if (store_.ContainsSuggestion(casedCandidate_)) return;
    // Flag 2 alone is not enough: the form itself must be known.
    if ((LookUpWord(casedCandidate_, Spelling::AsWritten) & kFoundAsWritten) == 0) return;
  } else {
    if (store_.ContainsSuggestion(candidate_)) return;
    const std::uint32_t found = LookUpWord(candidate_, Spelling::LowerCase);
    if (found == 0) return;
    std::memcpy(casedCandidate_, candidate_, std::strlen(candidate_) + 1);
    caseForm = MatchWordCase(found);
  }
  AddCaseForms(caseForm);
}

int RuleSuggestionEngine::MatchWordCase(std::uint32_t found) {
  // The user did not type the first character as a capital.
  if (lowerWord_[0] == word_[0]) return 0;
  auto* cased = reinterpret_cast<unsigned char*>(casedCandidate_);
  const auto first = static_cast<unsigned char>(candidate_[0]);
  cased[0] = platform::CharUpperA(first);
  // Where lower-casing first left a byte of the word as it was; the end of
  // the word when it changed them all (capitals throughout).
  std::int32_t k = 1;
  while (lowerWord_[k] != word_[k]) ++k;
  const bool allCapitals = k == wordLength_;
  if (allCapitals) {
    const std::size_t length = std::strlen(casedCandidate_);
    // With an empty text, length - 1 would wrap round to a huge count.
    if (length > 1) {
      platform::CharUpperBuffA(casedCandidate_ + 1, static_cast<std::uint32_t>(length - 1));
    }
  }
  const bool startsWithLowerCaseLetter = platform::CharUpperA(first) != first;
  if (startsWithLowerCaseLetter || (found & kFoundLowerCased) != 0) {
    // For the candidate "hunden", typed "HUNDAN" gives "HUNDEN", "hunden" and "Hunden"; typed
    // "Hundan" gives "Hunden" and "hunden". A candidate that does not start with a lower-case
    // letter gets the extra forms only if the check found it lower-cased.
    return allCapitals ? kAddLowerCase | kAddCapitalFirst : kAddLowerCase;
  }
  return 0;
}

void RuleSuggestionEngine::AddCaseForms(int caseForm) {
  // A form that is held already or finds no memory is left out; the other
  // forms are tried all the same.
  (void)AddIfNew(casedCandidate_);
  if ((caseForm & kAddLowerCase) != 0) (void)AddIfNew(candidate_);
  if ((caseForm & kAddCapitalFirst) != 0) {
    // The generators build their next candidates from what they left in
    // candidate_, so the capital goes back out once the form is stored.
    const char own = candidate_[0];
    candidate_[0] = casedCandidate_[0];
    (void)AddIfNew(candidate_);
    candidate_[0] = own;
  }
}

bool RuleSuggestionEngine::AddIfNew(const char* text) {
  // Looking in both lists meets the condition AddBatchCandidate sets for its caller.
  if (outOfMemory_ || store_.ContainsSuggestion(text) || store_.ContainsBatchCandidate(text)) {
    return false;
  }
  if (!store_.AddBatchCandidate(text)) {
    outOfMemory_ = true;
    return false;
  }
  return true;
}

// The result counts the NUL, and 0 means there is no such index. A null buffer asks for the size
// alone, so a caller can measure first and then pass a buffer of at least that size.
std::int32_t RuleSuggestionEngine::GetSuggestion(char* buffer, std::int32_t index) {
  if (index < 0 || index >= store_.SuggestionCount()) return 0;
  const char* text = store_.Suggestion(index);
  const std::size_t size = std::strlen(text) + 1;
  if (buffer != nullptr) std::memcpy(buffer, text, size);
  return static_cast<std::int32_t>(size);
}

}  // namespace stavkoll::suggest
