#include "written_apart_check.h"

#include <cstdint>
#include <string>

#include "compound_lexicon.h"
#include "tokenizer.h"
#include "windows1252.h"

namespace stavkoll::speller {
namespace {

using text::ConversionProblem;
using text::Utf8ToWindows1252;

class SpellerFacts final : public compounds::WordFacts {
 public:
  explicit SpellerFacts(const Speller& speller) : speller_(speller) {}

  bool StandsAlone(std::string_view word) const override {
    return IsKnown(speller_.Check(word).verdict);
  }
  bool IsListed(std::string_view word) const override {
    if (Utf8ToWindows1252(word, bytes_) != ConversionProblem::kNone) return false;
    uint32_t found = 0;
    return TRVFindWord(bytes_.c_str(), &found) == TRV_OK && (found & TRV_FOUND_AS_WRITTEN) != 0;
  }
  bool IsAccepted(std::string_view word) const override {
    return IsKnown(speller_.Check(word).verdict);
  }
  bool IsUsersWord(std::string_view word) const override { return speller_.IsUsersWord(word); }
  std::uint8_t RolesOf(std::string_view lowerWord) const override {
    const compounds::CompoundLexicon* forms = speller_.CompoundForms();
    if (forms == nullptr || Utf8ToWindows1252(lowerWord, bytes_) != ConversionProblem::kNone) {
      return 0;
    }
    return forms->RolesOf(bytes_);
  }

 private:
  const Speller& speller_;
  mutable std::string bytes_;  // the last word in Windows-1252, kept for its buffer
};

}  // namespace

std::vector<WrittenApart> FindWrittenApart(const Speller& speller, std::string_view line,
                                           LikelyPairs likely) {
  std::vector<compounds::LineWord> words;
  Tokenizer::ForEach(line, [&](const Token& token) {
    // A skipped token that is no number ("mp3", an address) pairs with
    // nothing but still stands between its neighbours.
    words.push_back({line.substr(token.byteOffset, token.text.size()), token.byteOffset,
                     token.charOffset, token.skipped});
  });
  const SpellerFacts facts(speller);
  std::vector<WrittenApart> pairs = compounds::FindWrittenApart(line, words, facts, likely);
  // A pair the user chose to ignore ("käll koden" accepted for the session).
  std::erase_if(pairs, [&speller](const WrittenApart& pair) {
    return speller.IsUsersWord(pair.written);
  });
  return pairs;
}

void ForEachWordOrPair(std::string_view line, const std::vector<WrittenApart>& pairs,
                       const std::function<void(const Token&)>& visitWord,
                       const std::function<void(const WrittenApart&)>& visitPair) {
  // Every pair starts at a token and ends at one, and the pairs come in
  // the order of the line.
  auto pair = pairs.begin();
  Tokenizer::ForEach(line, [&](const Token& token) {
    while (pair != pairs.end() && pair->byteOffset + pair->byteLength <= token.byteOffset) ++pair;
    if (pair != pairs.end() && token.byteOffset >= pair->byteOffset) {
      if (token.byteOffset == pair->byteOffset) visitPair(*pair);
      return;
    }
    visitWord(token);
  });
}

}  // namespace stavkoll::speller
