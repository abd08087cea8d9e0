#include "speller.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "compound_checker.h"
#include "compound_file_loader.h"
#include "compound_suggestions.h"
#include "letters.h"
#include "misspelling_walks.h"
#include "personal_word.h"
#include "plain_word_file.h"
#include "text_file_replacement.h"
#include "suggestion_forms.h"
#include "windows1252.h"
#include "word_frequencies.h"

namespace stavkoll::speller {

using compounds::CompoundChecker;
using compounds::CompoundLexicon;
using compounds::MisspellingWalks;
using compounds::WrittenCapital;
using text::ConversionProblem;
using text::Utf8ToWindows1252;
using text::Windows1252ToUtf8;
namespace {

// The library's found flags for a word, 0 when it cannot be asked.
uint32_t FoundFlags(std::string_view utf8) {
  std::string bytes;
  if (Utf8ToWindows1252(utf8, bytes) != ConversionProblem::kNone) return 0;
  uint32_t found = 0;
  if (TRVFindWord(bytes.c_str(), &found) != TRV_OK) return 0;
  return found;
}

bool KnownAsWritten(std::string_view utf8) {
  return (FoundFlags(utf8) & TRV_FOUND_AS_WRITTEN) != 0;
}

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

// A Windows-1252 word that the dictionaries hold exactly as written. The
// REP guard asks this for every replacement that matches a compound, so
// the word's NUL-terminated copy is kept from call to call (one speller a
// program, as the library's state is one).
bool ListedAsWritten(std::string_view bytes) {
  static std::string word;
  word.assign(bytes);
  uint32_t found = 0;
  return TRVFindWord(word.c_str(), &found) == TRV_OK && (found & TRV_FOUND_AS_WRITTEN) != 0;
}

WrittenCapital CapitalOf(CaseShape shape) {
  return shape == CaseShape::kCapitalised || shape == CaseShape::kAllCapitals
             ? WrittenCapital::kYes
             : WrittenCapital::kNo;
}

std::string UpperCased(std::string_view utf8) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    text::AppendUtf8(ToUpper(text::DecodeUtf8(utf8, pos)), out);
  }
  return out;
}

// The running suggestion request's view of the speller: the library calls
// back into a plain function, and there is one speller per program.
struct Request {
  const CompoundChecker* checker = nullptr;
  std::uint8_t partRole = 0;  // for a request about one part: the role it needs
  const MisspellingWalks* walks = nullptr;  // along the word asked about
  // The last candidate asked about as written, and the library's found
  // flags for it (the lookup takes at most 255 bytes).
  std::array<char, 256> capitalised{};
  std::size_t capitalisedLength = 0;
  uint32_t capitalisedFound = 0;
};
Request request;

// Sets up request for the life of one suggestion request.
class RequestScope {
 public:
  RequestScope(const CompoundChecker* checker, std::uint8_t partRole) {
    request = {checker, partRole, nullptr, {}, 0, 0};
  }
  // A request about word (Windows-1252) whose candidates are checked as
  // compounds with the walks along it, and along it capitalised, as the
  // engine asks about its candidates too.
  RequestScope(const CompoundChecker& checker, MisspellingWalks& walks, std::string_view word)
      : walks_(&walks) {
    char capital = word.empty() ? '\0' : word[0];
    if (!word.empty()) {
      const char32_t first = text::FromWindows1252(static_cast<unsigned char>(word[0]));
      if (const auto upper = text::ToWindows1252(ToUpper(first))) {
        capital = static_cast<char>(*upper);
      }
    }
    walks.Walk(checker.Lexicon(), word, capital);
    request = {&checker, 0, &walks, {}, 0, 0};
  }
  ~RequestScope() {
    request = {};
    if (walks_ != nullptr) walks_->Clear();
  }
  RequestScope(const RequestScope&) = delete;
  RequestScope& operator=(const RequestScope&) = delete;

 private:
  MisspellingWalks* walks_ = nullptr;
};

// The library lowers Windows-1252 by the code page's case pairs, the ones
// letters.h holds: each byte's lower case, the byte itself where it has none.
const std::array<unsigned char, 256>& LibraryLowerCase() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> lower{};
    for (int c = 0; c < 256; ++c) {
      const auto byte = static_cast<unsigned char>(c);
      lower[byte] = text::ToWindows1252(ToLower(text::FromWindows1252(byte))).value_or(byte);
    }
    return lower;
  }();
  return table;
}

// Whether lower is the library's lower case of capitalised and has no
// capital itself: capitalised is lower with its first letter a capital.
bool IsLowerCaseOf(std::string_view lower, std::string_view capitalised) {
  if (lower.size() != capitalised.size() || lower.empty()) return false;
  const std::array<unsigned char, 256>& lowerOf = LibraryLowerCase();
  const auto capital = static_cast<unsigned char>(capitalised[0]);
  if (lowerOf[capital] == capital || static_cast<unsigned char>(lower[0]) != lowerOf[capital] ||
      lower.substr(1) != capitalised.substr(1)) {
    return false;
  }
  return std::none_of(lower.begin(), lower.end(), [&lowerOf](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return lowerOf[byte] != byte;
  });
}

// The word check of a suggestion request: the library's lookup, and then
// the compound check. A candidate to be known as written (asWritten 1,
// "Datanätverk" with its capital) is split as written; a lower-case one in
// lower case. The engine asks about each candidate capitalised before it
// asks about it in lower case, and the lookup of the capitalised form has
// told already whether its lower case is known (TRV_FOUND_LOWER_CASED: a
// dictionary or the user's words hold it), which is all the lookup of the
// lower case would tell; so that one is not made again.
int32_t STAVKOLL_CALL CheckWithCompounds(const char* word, int32_t asWritten) {
  uint32_t found = 0;
  const std::string_view text(word);
  if (asWritten == 0 &&
      IsLowerCaseOf(text, {request.capitalised.data(), request.capitalisedLength})) {
    found = (request.capitalisedFound & TRV_FOUND_LOWER_CASED) != 0 ? TRV_FOUND_AS_WRITTEN : 0;
  } else {
    if (TRVFindWord(word, &found) != TRV_OK) return 0;
    if (asWritten != 0 && text.size() <= request.capitalised.size()) {
      std::copy(text.begin(), text.end(), request.capitalised.begin());
      request.capitalisedLength = text.size();
      request.capitalisedFound = found;
    }
  }
  if (asWritten != 0 ? (found & TRV_FOUND_AS_WRITTEN) != 0 : found != 0) return 1;
  if (request.checker == nullptr) return 0;
  // Only the first letter's case counts for FORCEUCASE.
  const char32_t first = text::FromWindows1252(static_cast<unsigned char>(word[0]));
  const WrittenCapital capital =
      asWritten != 0 && ToLower(first) != first ? WrittenCapital::kYes : WrittenCapital::kNo;
  return request.checker->Accepts(word, capital, request.walks) ? 1 : 0;
}

// The word check of a request about one part of a compound: forms that
// have the part's role.
int32_t STAVKOLL_CALL CheckPartRole(const char* word, int32_t) {
  if (request.checker == nullptr) return 0;
  return (request.checker->Lexicon().RolesOf(word) & request.partRole) != 0 ? 1 : 0;
}

// The suggestions of one request, in the library's order, in Windows-1252.
std::vector<std::string> RequestSuggestions(const std::string& bytes, CheckCallback callback,
                                            int32_t capitals, uint32_t& status, ResultCode& rc) {
  std::vector<std::string> out;
  char* list = nullptr;
  status = 0;
  rc = TRVGetSuggestionsCB(bytes.c_str(), &status, &list, callback, capitals);
  if (rc == TRV_OK && status == TRV_SUGGEST_FOUND && list != nullptr) {
    // Every suggestion is followed by '#', the last one too.
    const std::string_view all(list);
    for (std::size_t start = 0, end; (end = all.find('#', start)) != std::string_view::npos;
         start = end + 1) {
      if (end > start) out.emplace_back(all.substr(start, end - start));
    }
  }
  TRVFreeSuggestions(&list);
  return out;
}

}  // namespace

bool IsKnown(Verdict verdict) {
  return verdict == Verdict::kKnown || verdict == Verdict::kKnownByCase ||
         verdict == Verdict::kKnownCompound;
}

Speller::Speller() = default;
Speller::~Speller() { TRVCloseDictionary(nullptr); }

bool Speller::UseCompoundData(const std::string& path, std::string& error) {
  std::optional<CompoundLexicon> loaded = compounds::LoadCompoundFile(path, error);
  if (!loaded) return false;
  ForgetVerdicts();
  checker_.reset();
  lexicon_ = std::make_unique<CompoundLexicon>(std::move(*loaded));
  checker_ = std::make_unique<CompoundChecker>(*lexicon_, &ListedAsWritten);
  requestWalks_ = std::make_unique<MisspellingWalks>();
  breakPatterns_.clear();
  for (const std::string& pattern : lexicon_->Breaks()) {
    // The hyphen is the checker's own rule; anchored patterns only strip
    // what the tokenizer never leaves at a word's edge.
    if (pattern == "-" || pattern.empty() || pattern.front() == '^' || pattern.back() == '$') {
      continue;
    }
    breakPatterns_.push_back(Windows1252ToUtf8(pattern));
  }
  return true;
}

bool Speller::UseCompoundDataBeside(const std::string& dictionaryPath, std::string& error) {
  const std::string path = compounds::CompoundFileBeside(dictionaryPath);
  return !compounds::CompoundFileExists(path) || UseCompoundData(path, error);
}

std::uint64_t Speller::CompoundLookups() const {
  return lexicon_ ? lexicon_->Lookups() + checker_->ListedChecks() : 0;
}

bool Speller::IsCompound(std::string_view word, std::string_view written, CaseShape shape) const {
  // The case forms that the capitals rules allow for a word: as written
  // ("Aftonbladsredaktionen"), and for a capitalised or all-capitals word
  // in lower case ("Datanätverk") and capitalised ("AFTONBLADS...").
  const WrittenCapital capital = CapitalOf(shape);
  std::string forms[2];
  if (shape == CaseShape::kCapitalised || shape == CaseShape::kAllCapitals) {
    forms[0] = LowerCased(word);
  }
  if (shape == CaseShape::kAllCapitals) forms[1] = Capitalised(word);
  std::string bytes[3] = {std::string(written), {}, {}};
  std::size_t count = written.empty() ? 0 : 1;
  for (const std::string& form : forms) {
    if (!form.empty() && Utf8ToWindows1252(form, bytes[count]) == ConversionProblem::kNone) {
      ++count;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!checker_->Accepts(bytes[i], capital)) continue;
    // A forbidden word stays refused in every case form: the form tried
    // first refuses it. Searched only for a word that splits, which few do.
    for (std::size_t j = 0; j <= i; ++j) {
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


ResultCode Speller::OpenDictionary(const std::string& path) {
  std::string bytes;
  if (!LibraryPath(path, bytes)) return TRV_ERR_CANNOT_OPEN;
  ForgetVerdicts();
  return TRVOpenDictionary(bytes.c_str());
}

bool Speller::LibraryPath(const std::string& utf8, std::string& bytes) {
#if defined(_WIN32)
  // The library opens files by their ANSI names.
  return Utf8ToWindows1252(utf8, bytes) == ConversionProblem::kNone;
#else
  bytes = utf8;
  return true;
#endif
}

ResultCode Speller::UsePersonalDictionary(const std::string& path) {
  ForgetVerdicts();
  std::error_code ec;
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  if (!std::filesystem::exists(file, ec)) {
    // Made in the library's format when the first word is added, so that a
    // run that only checks (the report mode) creates nothing.
    pendingPersonal_ = path;
    hasPersonal_ = true;
    return TRV_OK;
  }
  std::string error;
  const std::optional<std::string> contents = ReadTextFile(path, error);
  if (!contents) return TRV_ERR_CANNOT_OPEN;
  if (!PlainWordFile::IsLibraryFormat(*contents)) {
    // Also an empty file: "touch ~/.stavkoll-egen.dic" makes an empty list.
    plain_ = std::make_unique<PlainWordFile>(path, *contents);
    hasPersonal_ = true;
    return TRV_OK;
  }
  return OpenPersonalDictionary(path);
}

ResultCode Speller::OpenPersonalDictionary(const std::string& path) {
  std::string bytes;
  if (!LibraryPath(path, bytes)) return TRV_ERR_CANNOT_OPEN;
  ForgetVerdicts();
  DictionaryInfo info;
  // A file that is open already becomes the open personal dictionary
  // through the set-up alone; opening it again would be refused.
  const bool registered = TRVGetDictionaryInfoByPath(bytes.c_str(), &info) == TRV_OK;
  ResultCode rc = TRVInitEditableDictionary(bytes.c_str(), nullptr);
  if (rc == TRV_OK && !registered) rc = TRVOpenDictionary(bytes.c_str());
  hasPersonal_ = rc == TRV_OK;
  return rc;
}

bool Speller::IsOwnWord(std::string_view word) const {
  return sessionWords_.contains(word) || (plain_ && plain_->Words().contains(word));
}

CheckResult Speller::Check(std::string_view word) const {
  CheckResult result;
  if (verdicts_.Find(word, result)) return result;
  result = CheckAnew(word);
  verdicts_.Store(word, result);
  return result;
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
  uint32_t found = 0;
  if (TRVFindWord(bytes.c_str(), &found) != TRV_OK) found = 0;
  if (found & TRV_FOUND_AS_WRITTEN) return {Verdict::kKnown, {}};

  const CaseShape shape = ShapeOf(word);
  if (shape == CaseShape::kCapitalised || shape == CaseShape::kAllCapitals) {
    const std::string lower = LowerCased(word);
    if ((found & TRV_FOUND_LOWER_CASED) || IsOwnWord(lower)) {
      return {Verdict::kKnownByCase, lower};
    }
  }
  if (shape == CaseShape::kAllCapitals) {
    std::string capitalised = Capitalised(word);
    if (KnownAsWritten(capitalised) || IsOwnWord(capitalised)) {
      return {Verdict::kKnownByCase, std::move(capitalised)};
    }
    if (word.find('\'') != std::string_view::npos) {
      std::string named = CapitalisedAfterApostrophes(word);
      if (KnownAsWritten(named) || IsOwnWord(named)) {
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

std::vector<std::string> Speller::Suggest(std::string_view word) const {
  // A known word with refused capitals gets its case forms only.
  if (IsKnown(Check(word).verdict)) return EngineSuggest(word);
  std::vector<std::string> byParts = HyphenatedSuggestions(
      word, [this](std::string_view part) { return IsKnown(Check(part).verdict); },
      [this](std::string_view part) { return Suggest(part); }, kMaxPartSuggestions);
  for (std::string& s : RankedSuggestions(word)) {
    if (std::find(byParts.begin(), byParts.end(), s) == byParts.end()) byParts.push_back(std::move(s));
  }
  return byParts;
}

std::vector<std::string> Speller::EngineSuggest(std::string_view word) const {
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
  return InTypedCase(word, std::move(byParts));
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

ResultCode Speller::AddWord(std::string_view line) {
  std::string word;
  if (PersonalWordOf(line, word) != PersonalWordProblem::kNone) return TRV_ERR_ARGUMENT;
  ForgetVerdicts();
  if (!hasPersonal_) {
    AcceptForSession(word);
    return TRV_OK;
  }
  if (plain_) {
    if (plain_->Add(word)) unsaved_ = true;
    return TRV_OK;
  }
  if (!pendingPersonal_.empty()) {
    const std::string path = std::move(pendingPersonal_);
    pendingPersonal_.clear();
    const ResultCode opened = OpenPersonalDictionary(path);
    if (opened != TRV_OK) {
      AcceptForSession(word);
      return opened;
    }
  }
  std::string bytes;
  if (Utf8ToWindows1252(word, bytes) != ConversionProblem::kNone) {
    AcceptForSession(word);  // the library cannot hold it, but the session can
    return TRV_ERR_ARGUMENT;
  }
  const ResultCode rc = TRVAddWord(bytes.c_str());
  if (rc == TRV_OK) unsaved_ = true;
  // TRV_ERR_FAILED: the personal dictionary's file holds the word already.
  return rc == TRV_ERR_FAILED ? ResultCode{TRV_OK} : rc;
}

void Speller::AcceptForSession(std::string_view word) {
  ForgetVerdicts();
  sessionWords_.emplace(word);
}

ResultCode Speller::SavePersonalDictionary() {
  lastSaveError_.clear();
  // A save merges the words another program added to the file meanwhile.
  ForgetVerdicts();
  if (!hasPersonal_ || !pendingPersonal_.empty()) return TRV_OK;
  if (plain_) {
    lastSaveError_ = plain_->Save();
    if (!lastSaveError_.empty()) return TRV_ERR_CANNOT_CREATE;
    unsaved_ = false;
    return TRV_OK;
  }
  const ResultCode rc = TRVSaveEditableDictionary();
  if (rc == TRV_OK) unsaved_ = false;
  return rc;
}

}  // namespace stavkoll::speller
