// The speller's verdicts: the library's lookup, the case policy, the
// session's and plain-text personal words, typographic apostrophes and
// hyphens, compounds, BREAK patterns and hyphenated words.
#include <array>
#include <string>
#include <vector>

#include "compound_checker.h"
#include "library_words.h"
#include "letters.h"
#include "speller.h"
#include "windows1252.h"

namespace stavkoll::speller {

using compounds::WrittenCapital;
using text::ConversionProblem;
using text::Utf8ToWindows1252;

namespace {

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit; (hit = text.find(from, pos)) != std::string_view::npos;) {
    out.append(text.substr(pos, hit - pos)).append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

constexpr std::string_view kTypographicApostrophe = "\u2019";
constexpr std::string_view kHyphen = "\u2010";
constexpr std::string_view kNonBreakingHyphen = "\u2011";

// The parts of a hyphenated word, or nothing when it has no hyphen.
std::vector<std::string> HyphenParts(std::string_view plain) {
  std::vector<std::string> parts;
  if (plain.find('-') == std::string_view::npos) return parts;
  std::size_t start = 0;
  for (std::size_t hit; (hit = plain.find('-', start)) != std::string::npos; start = hit + 1) {
    parts.emplace_back(plain.substr(start, hit - start));
  }
  parts.emplace_back(plain.substr(start));
  return parts;
}

// The word's lower case in Windows-1252, from its Windows-1252 bytes: the
// same as converting LowerCased of its UTF-8 (the code page's case pairs
// are all in the code page, and a letter written decomposed converts to
// the same byte in either case), without going through UTF-8 again.
std::string LowerBytes(std::string_view bytes) {
  static const std::array<char, 256> lower = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) {
      const auto byte = static_cast<unsigned char>(c);
      table[byte] = static_cast<char>(
          text::ToWindows1252(ToLower(text::FromWindows1252(byte))).value_or(byte));
    }
    return table;
  }();
  std::string out(bytes);
  for (char& c : out) c = lower[static_cast<unsigned char>(c)];
  return out;
}

}  // namespace

bool IsKnown(Verdict verdict) {
  return verdict == Verdict::kKnown || verdict == Verdict::kKnownByCase ||
         verdict == Verdict::kKnownCompound;
}

bool Speller::IsCompound(std::string_view word, std::string_view written, CaseShape shape) const {
  // The case forms that the capitals rules allow for a word: as written
  // ("Aftonbladsredaktionen"), and for a capitalised or all-capitals word
  // in lower case ("Datanätverk") and capitalised ("AFTONBLADS...").
  const WrittenCapital capital = CapitalOf(shape);
  std::string bytes[3] = {std::string(written), {}, {}};
  std::size_t count = written.empty() ? 0 : 1;
  if (count == 1 && (shape == CaseShape::kCapitalised || shape == CaseShape::kAllCapitals)) {
    bytes[count++] = LowerBytes(written);
  }
  if (shape == CaseShape::kAllCapitals &&
      Utf8ToWindows1252(Capitalised(word), bytes[count]) == ConversionProblem::kNone) {
    ++count;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!checker_->Accepts(bytes[i], capital)) continue;
    // A forbidden word stays refused in every case form: the form tried
    // first refuses it. Searched only for a word that splits, which few do;
    // the form accepted is no forbidden word, or it would not have split.
    for (std::size_t j = 0; j < i; ++j) {
      if (lexicon_->IsForbidden(bytes[j])) return false;
    }
    return true;
  }
  return false;
}

bool Speller::KnownByBreaks(std::string_view word) const {
  for (const std::string& pattern : breakPatterns_) {
    if (word.find(pattern) == std::string_view::npos) continue;
    bool allKnown = true;
    std::size_t start = 0;
    for (std::size_t hit; allKnown; start = hit + pattern.size()) {
      hit = word.find(pattern, start);
      const std::string_view part = word.substr(start, hit == std::string_view::npos
                                                           ? std::string_view::npos
                                                           : hit - start);
      allKnown = !part.empty() && IsKnown(Check(part).verdict);
      if (hit == std::string_view::npos) break;
    }
    if (allKnown) return true;
  }
  return false;
}


CheckResult Speller::Check(std::string_view word) const {
  RefreshWordLists();
  CheckResult result;
  // Not cached: the key would be a copy of the whole blob.
  if (word.size() > kLongestWord) return result;
  const std::size_t bucket = VerdictCache::BucketOf(word);
  if (verdicts_.Find(bucket, word, result)) return result;
  result = CheckAnew(word);
  verdicts_.Store(bucket, word, result);
  return result;
}

std::uint32_t Speller::LibraryFlags(const std::string& bytes) const {
  std::uint32_t found = 0;
  if (TRVFindWord(bytes.c_str(), &found) != TRV_OK) return 0;
  if (withdrawn_.empty() || found == 0) return found;
  if (withdrawn_.contains(bytes)) found &= ~std::uint32_t{TRV_FOUND_AS_WRITTEN};
  if ((found & TRV_FOUND_LOWER_CASED) != 0) {
    std::string lower;
    if (Utf8ToWindows1252(LowerCased(text::Windows1252ToUtf8(bytes)), lower) ==
            ConversionProblem::kNone &&
        withdrawn_.contains(lower)) {
      found &= ~std::uint32_t{TRV_FOUND_LOWER_CASED};
    }
  }
  return found;
}

CheckResult Speller::CheckAnew(std::string_view word) const {
  if (IsOwnWord(word)) return {Verdict::kKnown, {}};
  // Windows-1252 has no typographic hyphens; the dictionary spells them "-".
  if (word.find(kHyphen) != std::string_view::npos ||
      word.find(kNonBreakingHyphen) != std::string_view::npos) {
    return Check(Replaced(Replaced(word, kHyphen, "-"), kNonBreakingHyphen, "-"));
  }
  std::string bytes;
  switch (Utf8ToWindows1252(word, bytes)) {
    case ConversionProblem::kNotUtf8:
      return {Verdict::kNotUtf8, {}};
    case ConversionProblem::kNotInWindows1252:
      return {Verdict::kNotInWindows1252, {}};
    case ConversionProblem::kNone:
      break;
  }
  // One lookup gives both: as written, and in lower case.
  const std::uint32_t found = LibraryFlags(bytes);
  if (found & TRV_FOUND_AS_WRITTEN) return {Verdict::kKnown, {}};

  const CaseShape shape = ShapeOf(word);
  if (shape == CaseShape::kCapitalised || shape == CaseShape::kAllCapitals) {
    // The UTF-8 lower case only when it is the answer or a user's word
    // may be it: the library's flags said the rest.
    if ((found & TRV_FOUND_LOWER_CASED) != 0 || !sessionWords_.empty() || plain_) {
      std::string lower = LowerCased(word);
      if ((found & TRV_FOUND_LOWER_CASED) || IsOwnWord(lower)) {
        return {Verdict::kKnownByCase, std::move(lower)};
      }
    }
  }
  if (shape == CaseShape::kAllCapitals) {
    std::string capitalised = Capitalised(word);
    const auto knownAsWritten = [this](const std::string& utf8) {
      std::string written;
      return Utf8ToWindows1252(utf8, written) == ConversionProblem::kNone &&
             (LibraryFlags(written) & TRV_FOUND_AS_WRITTEN) != 0;
    };
    if (knownAsWritten(capitalised) || IsOwnWord(capitalised)) {
      return {Verdict::kKnownByCase, std::move(capitalised)};
    }
    if (word.find('\'') != std::string_view::npos) {
      std::string named = CapitalisedAfterApostrophes(word);
      if (knownAsWritten(named) || IsOwnWord(named)) {
        return {Verdict::kKnownByCase, std::move(named)};
      }
    }
  }
  if (word.find(kTypographicApostrophe) != std::string_view::npos) {
    CheckResult plain = Check(Replaced(word, kTypographicApostrophe, "'"));
    if (IsKnown(plain.verdict)) return plain;
  }
  if (checker_ && (IsCompound(word, bytes, shape) || KnownByBreaks(word))) {
    return {Verdict::kKnownCompound, {}};
  }
  const std::vector<std::string> parts = HyphenParts(word);
  if (!parts.empty()) {
    bool allKnown = true;
    for (const std::string& part : parts) {
      allKnown = allKnown && !part.empty() && IsKnown(Check(part).verdict);
    }
    if (allKnown) return {Verdict::kKnownCompound, {}};
  }
  return {Verdict::kUnknown, {}};
}

CheckResult Speller::CheckToken(const Token& token, MissingPeriod missing) const {
  CheckResult result = Check(token.text);
  if (result.verdict == Verdict::kUnknown &&
      (token.followedByPeriod || missing == MissingPeriod::kMayBeMissing)) {
    CheckResult abbreviation = Check(token.text + ".");
    if (IsKnown(abbreviation.verdict)) return abbreviation;
  }
  return result;
}

// The word facts the finder of compounds written apart asks, cached (see
// speller.h).
bool Speller::IsListedAsWritten(std::string_view word) const {
  std::string key = "L";
  key.append(word);
  CheckResult cached;
  if (wordFacts_.Find(key, cached)) return cached.verdict == Verdict::kKnown;
  const bool listed = KnownAsWritten(word);
  wordFacts_.Store(key, {listed ? Verdict::kKnown : Verdict::kUnknown, {}});
  return listed;
}

std::uint8_t Speller::CompoundRolesOf(std::string_view lowerWord) const {
  if (!lexicon_) return 0;
  std::string key = "R";
  key.append(lowerWord);
  CheckResult cached;
  if (wordFacts_.Find(key, cached) && cached.root.size() == 1) {
    return static_cast<std::uint8_t>(cached.root[0]);
  }
  std::string bytes;
  const std::uint8_t roles = Utf8ToWindows1252(lowerWord, bytes) == ConversionProblem::kNone
                                 ? lexicon_->RolesOf(bytes)
                                 : std::uint8_t{0};
  wordFacts_.Store(key, {Verdict::kUnknown, std::string(1, static_cast<char>(roles))});
  return roles;
}

}  // namespace stavkoll::speller
