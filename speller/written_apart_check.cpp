/*
 * Turns one line of text into tokens, the tokens into the finder's words, and hands those to
 * compounds::FindWrittenApart together with an adapter that answers its questions from the
 * speller. What the finder reports is then thinned by the user's own words. Nothing is kept here
 * between calls: the adapter and both lists live for one request.
 */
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
  // Borrowed, so the speller must outlive this object; Pairs builds one on its stack for a single
  // finder call.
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
    // The text is cut from the line itself by byte offset, so token.text must be as many bytes
    // long as its stretch of the line; an offset past the line's end makes substr throw.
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
    // Tests the pair as a whole, after the finder has run: a user's word that matches one half
    // alone removes nothing here.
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

}  // namespace stavkoll::speller
