#include "suggestion_request.h"

#include <algorithm>

#include "letters.h"
#include "windows1252.h"

namespace stavkoll::speller {

using compounds::CompoundChecker;
using compounds::MisspellingWalks;
using compounds::WrittenCapital;

namespace {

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
int32_t CheckWithCompoundsOrThrow(const char* word, int32_t asWritten) {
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

int32_t CheckPartRoleOrThrow(const char* word) {
  if (request.checker == nullptr) return 0;
  return (request.checker->Lexicon().RolesOf(word) & request.partRole) != 0 ? 1 : 0;
}

}  // namespace

RequestScope::RequestScope(const CompoundChecker& checker, MisspellingWalks& walks,
                           std::string_view word)
    : walks_(&walks) {
  char capital = word.empty() ? '\0' : word[0];
  if (!word.empty()) {
    const char32_t first = text::FromWindows1252(static_cast<unsigned char>(word[0]));
    if (const auto upper = text::ToWindows1252(ToUpper(first))) {
      capital = static_cast<char>(*upper);
    }
  }
  walks.Walk(checker.Lexicon(), word, capital);
  Begin(&checker, 0, &walks);
}

void RequestScope::Begin(const CompoundChecker* checker, std::uint8_t partRole,
                         const MisspellingWalks* walks) {
  request = {checker, partRole, walks, {}, 0, 0};
}

RequestScope::~RequestScope() {
  request = {};
  if (walks_ != nullptr) walks_->Clear();
}

int32_t STAVKOLL_CALL CheckWithCompounds(const char* word, int32_t asWritten) noexcept {
  try {
    return CheckWithCompoundsOrThrow(word, asWritten);
  } catch (...) {
    return 0;  // a candidate that cannot be checked is not offered
  }
}

int32_t STAVKOLL_CALL CheckPartRole(const char* word, int32_t) noexcept {
  try {
    return CheckPartRoleOrThrow(word);
  } catch (...) {
    return 0;
  }
}

namespace {

// The library's list, handed back however the copy ends.
class LibraryList {
 public:
  LibraryList() = default;
  LibraryList(const LibraryList&) = delete;
  LibraryList& operator=(const LibraryList&) = delete;
  ~LibraryList() { TRVFreeSuggestions(&list_); }
  char** Out() { return &list_; }
  const char* Get() const { return list_; }

 private:
  char* list_ = nullptr;
};

}  // namespace

std::vector<std::string> RequestSuggestions(const std::string& bytes, CheckCallback callback,
                                            int32_t capitals, uint32_t& status, ResultCode& rc) {
  std::vector<std::string> out;
  LibraryList list;
  status = 0;
  rc = TRVGetSuggestionsCB(bytes.c_str(), &status, list.Out(), callback, capitals);
  if (rc == TRV_OK && status == TRV_SUGGEST_FOUND && list.Get() != nullptr) {
    // Every suggestion is followed by '#', the last one too.
    const std::string_view all(list.Get());
    for (std::size_t start = 0, end; (end = all.find('#', start)) != std::string_view::npos;
         start = end + 1) {
      if (end > start) out.emplace_back(all.substr(start, end - start));
    }
  }
  return out;
}

}  // namespace stavkoll::speller
