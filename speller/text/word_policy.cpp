#include "word_policy.h"

#include <algorithm>

#include "letters.h"
#include "tokenizer.h"
#include "windows1252.h"

namespace stavkoll::speller {
namespace {

constexpr char32_t kSoftHyphen = 0x00AD;

// The text without the characters that take no room on screen; a byte
// that is not UTF-8 is kept, so that the word stays unknown.
std::string Visible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t cp = text::DecodeUtf8(text, pos);
    if (cp == kSoftHyphen || IsInvisible(cp)) continue;
    out.append(text.substr(start, pos - start));
  }
  return out;
}

// Whether the speller knows a form, in another case form too when the
// host does not check capitals ("stockholm", "bIL").
bool Known(const Speller& speller, const std::string& form, const WordPolicy& policy) {
  if (IsKnown(speller.Check(form).verdict)) return true;
  if (policy.checkCapitalization) return false;
  const std::string lower = LowerCased(form);
  if (lower != form && IsKnown(speller.Check(lower).verdict)) return true;
  const std::string capitalised = Capitalised(form);
  return capitalised != form && IsKnown(speller.Check(capitalised).verdict);
}

// A word that the host's options leave unchecked.
bool Unchecked(std::string_view word, const WordPolicy& policy) {
  if (!policy.checkDigits && HasDigit(word)) return true;
  return !policy.checkAllCapitals && ShapeOf(word) == CaseShape::kAllCapitals;
}

}  // namespace

bool HasDigit(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

HostWord HostWordOf(std::string_view word, HostKind host) {
  HostWord out;
  out.core = Visible(word);
  // Text that the layer splits itself never hands over a word's edges.
  if (host == HostKind::kPipe) return out;
  // One period only: "osv.." is a typing error, not an abbreviation.
  if (out.core.size() > 1 && (out.core.back() == '.' || out.core.back() == '-')) {
    out.ending = out.core.substr(out.core.size() - 1);
    out.core.pop_back();
  }
  return out;
}

bool IsCorrectWord(const Speller& speller, std::string_view word, const WordPolicy& policy) {
  if (word.empty()) return false;
  const HostWord hw = HostWordOf(word, policy.host);
  if (hw.core.empty()) return true;
  if (Unchecked(hw.core, policy)) return true;
  // "bl.a." and "osv." are listed with their period, "torsdag" without.
  if (hw.ending == "." && Known(speller, hw.core + ".", policy)) return true;
  if (Known(speller, hw.core, policy)) return true;
  return policy.host == HostKind::kCutsWords && hw.ending.empty() &&
         Known(speller, hw.core + ".", policy);
}

bool IsCorrectText(const Speller& speller, std::string_view text, const WordPolicy& policy) {
  std::vector<Token> tokens;
  Tokenizer::ForEach(Visible(text), [&](const Token& token) {
    if (!token.skipped) tokens.push_back(token);
  });
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (Unchecked(token.text, policy)) continue;
    if (Known(speller, token.text, policy)) continue;
    // A host that cuts words has cut the period behind the last one.
    const bool periodBehind =
        token.followedByPeriod || (policy.host == HostKind::kCutsWords && i + 1 == tokens.size());
    if (periodBehind && Known(speller, token.text + ".", policy)) continue;
    return false;
  }
  return true;
}

std::vector<std::string> SuggestForWord(const Speller& speller, std::string_view word,
                                        const WordPolicy& policy) {
  if (IsCorrectWord(speller, word, policy)) return {};
  const HostWord hw = HostWordOf(word, policy.host);
  if (hw.core.empty()) return {};
  std::vector<std::string> out;
  for (std::string& suggestion : speller.Suggest(hw.core)) {
    // An abbreviation suggested for "bla." has its period already.
    if (!hw.ending.empty() && !suggestion.ends_with(hw.ending)) suggestion += hw.ending;
    if (std::find(out.begin(), out.end(), suggestion) == out.end()) {
      out.push_back(std::move(suggestion));
    }
  }
  return out;
}

}  // namespace stavkoll::speller
