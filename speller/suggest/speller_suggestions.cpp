// What Speller::EngineSuggest gathers: the engine's list through a request
// with the speller's word check, the mended parts of a hyphenated word, and
// the speller's own compound candidates, in the typed word's capitals; and
// Speller::Suggest, which ranks them with the speller's own search
// (ranked_suggestions.cpp).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "compound_suggestions.h"
#include "library_words.h"
#include "run_together.h"
#include "letters.h"
#include "speller.h"
#include "suggestion_forms.h"
#include "suggestion_request.h"
#include "windows1252.h"

namespace stavkoll::speller {

using compounds::CompoundChecker;
using compounds::WrittenCapital;
using text::ConversionProblem;
using text::Utf8ToWindows1252;
using text::Windows1252ToUtf8;

namespace {

// A suggestion longer than a word may be would be refused in turn (a
// hyphenated word just under the limit, one part mended a letter longer).
void DropOverlong(std::vector<std::string>& suggestions) {
  std::erase_if(suggestions, [](const std::string& s) { return s.size() > kLongestWord; });
}

}  // namespace

std::vector<std::string> Speller::Suggest(std::string_view word) const {
  if (word.size() > kLongestWord) return {};
  // A known word with refused capitals gets its case forms only.
  if (IsKnown(Check(word).verdict)) return EngineSuggest(word);
  std::vector<std::string> byParts = HyphenatedSuggestions(
      word, [this](std::string_view part) { return IsKnown(Check(part).verdict); },
      [this](std::string_view part) { return Suggest(part); }, kMaxPartSuggestions);
  // A common phrase run together ("föratt") is what was meant far more
  // often than any one-word candidate.
  std::vector<std::string> out = InTypedCase(word, RunTogetherSplits(word));
  for (std::string& s : byParts) {
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
  }
  for (std::string& s : RankedSuggestions(word)) {
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
  }
  if (!withdrawn_.empty()) {
    // A regional variant's withdrawn forms are in the main dictionary, whose
    // candidates the engine offers; the check refuses them, so must this.
    std::erase_if(out, [this](const std::string& s) {
      return s.find(' ') == std::string::npos && !IsKnown(Check(s).verdict);
    });
  }
  DropOverlong(out);
  return out;
}

std::vector<std::string> Speller::EngineSuggest(std::string_view word) const {
  if (word.size() > kLongestWord) return {};
  std::vector<std::string> byParts = HyphenatedSuggestions(
      word, [this](std::string_view part) { return IsKnown(Check(part).verdict); },
      [this](std::string_view part) { return EngineSuggest(part); }, kMaxPartSuggestions);
  std::vector<std::string> whole = InTypedCase(word, EngineSuggestions(word));
  if (checker_ && !IsKnown(Check(word).verdict)) {
    const PartCorrection parts = whole.empty() && byParts.empty() ? kWithParts : kNoParts;
    for (std::string& s : CompoundSuggestions(word, parts)) {
      if (std::find(whole.begin(), whole.end(), s) == whole.end()) whole.push_back(std::move(s));
    }
  }
  byParts.insert(byParts.end(), std::make_move_iterator(whole.begin()),
                 std::make_move_iterator(whole.end()));
  std::vector<std::string> out = InTypedCase(word, std::move(byParts));
  DropOverlong(out);
  return out;
}

std::vector<std::string> Speller::RunTogetherSplits(std::string_view word) const {
  if (IsKnown(Check(word).verdict)) return {};
  const auto isPhrase = [this](std::string_view phrase) {
    std::string bytes;
    if (lexicon_ && Utf8ToWindows1252(phrase, bytes) == ConversionProblem::kNone &&
        lexicon_->IsPhrase(bytes)) {
      return true;
    }
    return false;
  };
  return speller::RunTogetherSplits(LowerCased(word), isPhrase);
}

std::vector<std::string> Speller::EngineSuggestions(std::string_view word) const {
  std::vector<std::string> suggestions;
  std::string bytes;
  if (Utf8ToWindows1252(word, bytes) != ConversionProblem::kNone) return suggestions;
  uint32_t status = 0;
  ResultCode rc = TRV_OK;
  {
    // The capitals flag lets the engine offer "Stockholm" for "stockholm";
    // without compound data it checks candidates with its own lookup.
    std::optional<RequestScope> scope;
    if (checker_) scope.emplace(*checker_, *requestWalks_, bytes);
    for (const std::string& s : RequestSuggestions(
             bytes, checker_ ? &CheckWithCompounds : nullptr, 1, status, rc)) {
      suggestions.push_back(Windows1252ToUtf8(s));
    }
  }
  if (rc == TRV_OK && status == TRV_SUGGEST_KNOWN) {
    // Known, but not with these capitals ("bIL"): offer the forms that are.
    for (std::string form : {LowerCased(word), Capitalised(word)}) {
      if (form != word && KnownAsWritten(form)) suggestions.push_back(std::move(form));
    }
  }
  return suggestions;
}

std::vector<std::string> Speller::CompoundSuggestions(std::string_view word,
                                                      PartCorrection parts) const {
  // Every candidate is the word with a few letters respelled or one part
  // replaced by the engine's suggestion for it (at most 30 bytes), and none
  // is known beyond the library's 255 bytes (the compound checker's limit
  // is lower): a longer word would only build and check whole-word copies.
  constexpr std::size_t kLongestWithCandidates = 255 + 30;
  if (word.size() > kLongestWithCandidates) return {};
  std::string lower;
  if (Utf8ToWindows1252(LowerCased(word), lower) != ConversionProblem::kNone) return {};
  const CompoundChecker& checker = *checker_;
  auto known = [&checker](std::string_view candidate) {
    const std::string text(candidate);
    uint32_t found = 0;
    if (TRVFindWord(text.c_str(), &found) == TRV_OK && found != 0) return true;
    return checker.Accepts(candidate, WrittenCapital::kNo);
  };
  auto suggestPart = [&checker, parts](std::string_view part, std::uint8_t role) {
    if (parts == kNoParts) return std::vector<std::string>();
    const RequestScope scope(&checker, role);
    uint32_t status = 0;
    ResultCode rc = TRV_OK;
    return RequestSuggestions(std::string(part), &CheckPartRole, 0, status, rc);
  };
  const CaseShape shape = ShapeOf(word);
  std::vector<std::string> out;
  for (const std::string& candidate : CompoundCandidates(lower, *lexicon_, known, suggestPart)) {
    std::string utf8 = Windows1252ToUtf8(candidate);
    if (shape == CaseShape::kCapitalised) utf8 = Capitalised(utf8);
    if (shape == CaseShape::kAllCapitals) utf8 = UpperCased(utf8);
    out.push_back(std::move(utf8));
  }
  return out;
}

}  // namespace stavkoll::speller
