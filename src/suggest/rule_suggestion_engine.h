// The rule-driven suggestion engine.
#pragma once

#include "suggest/suggestion_engine.h"

namespace stavkoll::suggest {

class RuleSuggestionEngine final : public SuggestionEngine {
 public:
  explicit RuleSuggestionEngine(WordCheck check) : check_(check) {}

  std::int32_t Initialize(const char*) override { return 1; }
  SuggestStatus SuggestWithCallback(const char*, CheckCallback, std::int32_t) override {
    return kNoSuggestions;
  }
  SuggestStatus Suggest(const char*) override { return kNoSuggestions; }
  std::int32_t GetSuggestionCount() override { return 0; }
  std::int32_t GetSuggestion(char*, std::int32_t) override { return 0; }

 private:
  WordCheck check_;
};

}  // namespace stavkoll::suggest
