// The rule-driven suggestion engine: the Swedish spelling rules, the request
// that runs the nineteen generators in their fixed order, and the candidate
// test through which every generator hands in its candidates.
#pragma once

#include <cstdint>

#include "suggest/candidate_buffer.h"
#include "suggest/candidate_store.h"
#include "suggest/spelling_rules.h"
#include "suggest/suggestion_engine.h"

namespace stavkoll::suggest {

// Words of these lengths in bytes are worked on; others give kBadLength.
inline constexpr std::int32_t kMinWordLength = 3;
inline constexpr std::int32_t kMaxWordLength = 30;
// With the capitals flag, only the first two word starts of a candidate are
// capitalised: each start doubles the checks, and a candidate full of hyphens
// or spaces would otherwise make tens of thousands of them. Two reach every
// capitalised entry of the default Swedish dictionary but four ("Puy-de-Dôme",
// "Nord-Pas-de-Calais", "Saint-Pierre-et-Miquelon" and its genitive).
inline constexpr int kMaxCapitalisedStarts = 2;

// How a text is put to the word check: exactly as written (with its
// capitals) or as a lower-case candidate. The values are the asWritten
// argument of a host's CheckCallback.
enum class Spelling : std::int32_t { LowerCase = 0, AsWritten = 1 };

class RuleSuggestionEngine final : public SuggestionEngine, private CandidateTest {
 public:
  // check is the library's own word check, used when no host callback is in
  // force; null makes every word unknown.
  explicit RuleSuggestionEngine(WordCheck check) : check_(check) {}
  RuleSuggestionEngine(const RuleSuggestionEngine&) = delete;
  RuleSuggestionEngine& operator=(const RuleSuggestionEngine&) = delete;
  ~RuleSuggestionEngine() = default;

  std::int32_t Initialize(const char* alphabet) override;
  // The callback (may be null) and the capitals flag hold for this request
  // only; afterwards the library's own check and no capitals are in force.
  SuggestStatus SuggestWithCallback(const char* word, CheckCallback callback,
                                    std::int32_t capitals) override;
  // Empties the result list, then: kWordKnown when the word check knows the
  // word (as written or in lower case), kBadLength for a word outside 3 to 30
  // bytes, otherwise the suggestions of every generator, each batch ranked.
  // kNoMemory when a candidate could not be stored; the list is then empty.
  SuggestStatus Suggest(const char* word) override;
  std::int32_t GetSuggestionCount() override { return store_.SuggestionCount(); }
  std::int32_t GetSuggestion(char* buffer, std::int32_t index) override;

 private:
  // The generators, each followed by CommitBatch.
  void RunGenerators();
  // The word with its first byte as typed and the rest lower-cased, checked
  // as written: "STockholm" offers "Stockholm".
  void TryCapitalisedWord();
  void CommitBatch();

  // The found flags of text: the host's callback when one is in force (flag
  // 1 when it answers nonzero), else the library's check.
  std::uint32_t LookUpWord(const char* text, Spelling spelling);
  // Checks candidate_ in lower case, and with the capitals flag first in
  // every capitalisation of its first word starts.
  void TryCandidate() override;
  // AsWritten: casedCandidate_ must be known exactly so. LowerCase: candidate_
  // must be known; it is then given the case of the typed word. candidate_
  // is as it was afterwards.
  void CheckCandidate(Spelling spelling);
  // Puts the typed word's capitals into casedCandidate_ (a copy of the
  // lower-case candidate_). Bit 1 of the result asks for the lower-case form
  // as well, bit 2 for the form with a capital first letter only.
  int MatchWordCase(std::uint32_t found);
  // Adds casedCandidate_ and the forms of caseForm that are not held yet.
  void AddCaseForms(int caseForm);
  // Adds text unless it is held; false when it is held or memory ran out.
  [[nodiscard]] bool AddIfNew(const char* text);

  WordCheck check_;
  CheckCallback checkCallback_ = nullptr;
  std::int32_t tryCapitals_ = 0;
  SpellingRules rules_;
  CandidateStore store_;

  // The running request. The buffers are the engine's own, so a request
  // allocates nothing but the candidates it keeps.
  static constexpr std::int32_t kBufferLimit = 256;
  const char* word_ = nullptr;
  std::int32_t wordLength_ = 0;
  bool outOfMemory_ = false;
  char lowerWord_[kMaxWordLength + 1] = {};
  char candidate_[kBufferLimit] = {};
  char casedCandidate_[kBufferLimit] = {};
  CandidateBuffer candidates_;
};

}  // namespace stavkoll::suggest
