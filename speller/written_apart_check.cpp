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
  bool IsListed(std::string_view word) const override { return speller_.IsListedAsWritten(word); }
  bool IsAccepted(std::string_view word) const override {
    return IsKnown(speller_.Check(word).verdict);
  }
  bool IsUsersWord(std::string_view word) const override { return speller_.IsUsersWord(word); }
  std::uint8_t RolesOf(std::string_view lowerWord) const override {
    return speller_.CompoundRolesOf(lowerWord);
  }

 private:
  const Speller& speller_;
};

// The line's words as the finder takes them. A skipped token that is no
// number ("mp3", an address) pairs with nothing but still stands between
// its neighbours.
std::vector<compounds::LineWord> LineWords(std::string_view line,
                                           const std::vector<Token>& tokens) {
  std::vector<compounds::LineWord> words;
  words.reserve(tokens.size());
  for (const Token& token : tokens) {
    words.push_back({line.substr(token.byteOffset, token.text.size()), token.byteOffset,
                     token.charOffset, token.skipped});
  }
  return words;
}

std::vector<WrittenApart> Pairs(const Speller& speller, std::string_view line,
                                const std::vector<compounds::LineWord>& words,
                                LikelyPairs likely) {
  const SpellerFacts facts(speller);
  std::vector<WrittenApart> pairs = compounds::FindWrittenApart(line, words, facts, likely);
  // A pair the user chose to ignore ("käll koden" accepted for the session).
  std::erase_if(pairs, [&speller](const WrittenApart& pair) {
    return speller.IsUsersWord(pair.written);
  });
  return pairs;
}

std::vector<Token> AllTokens(std::string_view line) {
  std::vector<Token> tokens;
  Tokenizer::ForEach(line, [&tokens](const Token& token) { tokens.push_back(token); });
  return tokens;
}

}  // namespace

std::vector<WrittenApart> FindWrittenApart(const Speller& speller, std::string_view line,
                                           LikelyPairs likely) {
  return Pairs(speller, line, LineWords(line, AllTokens(line)), likely);
}

void ForEachWordOrPair(const Speller& speller, std::string_view line, SplitCompounds split,
                       const std::function<void(const Token&)>& visitWord,
                       const std::function<void(const WrittenApart&)>& visitPair) {
  if (split == SplitCompounds::kNone) {
    Tokenizer::ForEach(line, visitWord);
    return;
  }
  // Kept from line to line for its room: one walker a thread at a time.
  thread_local std::vector<Token> tokens;
  tokens.clear();
  Tokenizer::ForEach(line, [](const Token& token) { tokens.push_back(token); });
  const std::vector<WrittenApart> pairs =
      Pairs(speller, line, LineWords(line, tokens),
            split == SplitCompounds::kAll ? LikelyPairs::kReport : LikelyPairs::kLeaveOut);
  auto pair = pairs.begin();
  for (const Token& token : tokens) {
    while (pair != pairs.end() && pair->byteOffset + pair->byteLength <= token.byteOffset) ++pair;
    if (pair != pairs.end() && token.byteOffset >= pair->byteOffset) {
      if (token.byteOffset == pair->byteOffset) visitPair(*pair);
      continue;
    }
    visitWord(token);
  }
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
