// Property: any word a host passes (any bytes, any length) through the word
// check and the three suggestion exports, with the library's own check or a
// host's callback, with capitals on and off, never crashes, leaks or runs
// long, and every list handed out is well formed: NUL-separated with a
// closing empty string, or '#'-separated with a closing NUL, each suggestion
// a distinct non-empty text that the candidate buffer can hold. With a host
// that knows a given set of words, every suggestion is one of them, in a
// case form of its own.
//
// When an allocation fails, a request gives 1 with nothing handed out, or
// its full answer; the next request answers as usual.
//
// Input: byte 0 chooses the capitals flag (bit 0), how seldom the hashing
// callback says yes (bits 1 to 3: 1 in 8 up to 1 in 1024) and which
// allocation of a request fails (bits 4 to 7, 0 for none); the rest is
// NUL-separated: the word first, then the words the host's set holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "api/library_state.h"
#include "platform/ansi_case.h"
#include "platform/fault_injection.h"
#include "stavkoll.h"

namespace {

// A few hundred Swedish words in Windows-1252, with capitals, hyphens and a
// space among them, so that requests find candidates and the capitals mode
// has word starts to work on.
const char kWords[] =
    "Anna\nAnna-Karin\nEU\nErik\nGotland\nG\xF6teborg\nIKEA\nKarl-Erik\nMalm\xF6\nNATO\n"
    "New York\nStockholm\nSverige\nUppsala\nV\xE4ster\xE5s\nansvar\napa\napan\napor\narbeta\n"
    "arbetar\narbete\narm\xE9\natt\nav\nbil\nbilar\nbilarna\nbild\nbilder\nbilen\nbj\xF6rk\n"
    "blomma\nblommor\nbl\xE5\nbl\xE5" "b\xE4r\nbok\nbord\nbordet\nbra\nbro\nbroar\nby\nbyn\n"
    "b\xE4r\nb\xE4ra\nb\xE5t\nb\xE5tar\nb\xE5ten\nb\xF6" "cker\ncaf\xE9\nchef\nchoklad\ndag\n"
    "dagar\ndagen\ndal\ndel\ndelar\ndet\ndik\xE9\ndjur\ndusch\nd\xF6rr\nd\xF6rrar\nefter\n"
    "ekorre\neld\neller\nen\nett\nfader\nfest\nfisk\nfiskar\nfj\xE4ll\nfj\xE4rran\nflicka\n"
    "flickor\nfr\xE5ga\nfr\xE5gor\nf\xE4rg\nf\xE5gel\nf\xE5glar\nf\xE5r\nf\xF6nster\nf\xF6r\n"
    "f\xF6re\ngata\ngator\ngenast\nglad\nglas\ngod\ngods\ngr\xE4s\ngr\xF6n\ng\xE5\ng\xE5r\n"
    "g\xE5rd\ng\xE5rdar\nhand\nhav\nhavet\nhem\nhemma\nhj\xE4lp\nhj\xE4rta\nhund\nhundar\n"
    "hunden\nhus\nhuset\nh\xE4nder\nh\xE4st\nh\xE4star\nh\xE5r\nh\xF6st\nidag\nid\xE9\nis\n"
    "jag\njord\njul\nj\xE4tte\nkaffe\nkall\nkatt\nkatten\nkatter\nkjol\nkniv\nkorv\nkung\n"
    "kv\xE4ll\nkyckling\nkyrka\nk\xE4rlek\nk\xF6\nk\xF6k\nk\xF6r\nlampa\nland\nlandet\nlax\n"
    "lek\nlera\nliv\nljus\nl\xE4rare\nl\xE4sa\nl\xE5ng\nmamma\nman\nmat\nmed\nmidsommar\nmina\n"
    "mj\xF6l\nmj\xF6lk\nmorgon\nmun\nmus\nm\xE4nniska\nm\xF6jlig\nm\xF6rker\nnatt\nnu\nny\n"
    "nyckel\nn\xE4sa\nn\xF6t\noch\nord\nordet\nost\npappa\npenna\nplats\npojke\nregn\nresa\n"
    "ris\nrum\nr\xE4" "dd\nr\xF6" "d\nsak\nsalt\nsand\nsjuk\nsjuksk\xF6terska\nsj\xF6\n"
    "sj\xF6n\nsked\nskjorta\nskog\nskogen\nskola\nskor\nskratt\nsky\nslott\nsn\xF6\nsocker\n"
    "sol\nsolen\nspel\nstad\nstaden\nsten\nstj\xE4rna\nstj\xE4rnor\nstol\nstolar\nstor\n"
    "str\xF6m\nsyster\ns\xE4ng\ns\xE5s\ntak\nte\ntid\ntjej\ntjugo\ntr\xE4" "d\nt\xE5g\n"
    "t\xE5get\nunder\nung\nvatten\nvecka\nvin\nvind\nvinter\nv\xE4g\nv\xE4gen\nv\xE4n\n"
    "v\xE4nner\nv\xE5r\nytter\n\xC5re\n\xC5s\n\xC5sa\n\xD6land\n\xD6rebro\n\xD6stersund\n"
    "\xE4ga\n\xE4gare\n\xE4gg\n\xE4lg\n\xE4lv\n\xE4nda\n\xE4nde\n\xE4ngel\n\xE4pple\n\xE4ta\n"
    "\xE5ker\n\xE5l\n\xE5lder\n\xE5r\n\xE5ska\n\xF6\n\xF6ga\n\xF6gon\n\xF6l\n\xF6n\n\xF6nskan\n"
    "\xF6ra\n\xF6ver\n\xF6verallt\n\xF6vning\n";

// Candidates are built in a buffer of twice the word's length, the NUL
// included: a word of n bytes (3 to 30) has no candidate longer than this.
std::size_t LongestCandidate(std::size_t wordLength) { return 2 * wordLength - 1; }
// A request for a word of 30 bytes with capitals makes some ten thousand
// checks; a hundred times that means a loop that does not end as it should.
constexpr long kMaxChecks = 1000000;

[[noreturn]] void Fail(const char* what, const std::string& word) {
  std::fprintf(stderr, "suggestion_request: %s (word of %zu bytes)\n", what, word.size());
  std::abort();
}

// The dictionary file of this process; removed again when it ends.
class FuzzDictionary {
 public:
  FuzzDictionary() {
    // A name of its own, so that parallel fuzzing processes keep apart.
    const std::string name =
        "stavkoll-fuzz-suggestions-" + std::to_string(std::random_device{}()) + ".dic";
    path_ = (std::filesystem::temp_directory_path() / name).string();
    DictionaryInfo info = {};
    std::snprintf(info.path, sizeof info.path, "%s", path_.c_str());
    std::snprintf(info.label, sizeof info.label, "%s", "fuzz");
    if (TRVCreateDictionary(&info) != TRV_OK || TRVOpenDictionary(path_.c_str()) != TRV_OK) {
      Fail("cannot set up the dictionary", path_);
    }
    // The plain list is searched in byte order: std::string compares
    // unsigned, as the list does.
    std::set<std::string> sorted;
    std::string word;
    for (const char* p = kWords; *p != '\0'; ++p) {
      if (*p == '\n') {
        sorted.insert(word);
        word.clear();
      } else {
        word.push_back(*p);
      }
    }
    std::string data;
    for (const std::string& w : sorted) data.append(w).push_back('\0');
    if (TRVSetDictionaryDataByPath(path_.c_str(), data.data(),
                                   static_cast<std::uint32_t>(data.size())) != TRV_OK) {
      Fail("cannot write the words", path_);
    }
    std::uint32_t found = 0;
    if (TRVFindWord("bilarna", &found) != TRV_OK || found != TRV_FOUND_AS_WRITTEN) {
      Fail("the written words are not found", path_);
    }
    // Beyond the dictionary's own letters, every letter and accent of the
    // rules, so that the host's words can be reached from any side.
    stavkoll::Library().engine.Initialize(
        "abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6\xE1\xE0\xE2\xE6\xE7\xE9\xE8\xEA\xEB\xEE"
        "\xED\xF2\xF3\xF4\xF5\xF8\xFB\xFC\xFA\xFF\xF1-' ");
  }
  FuzzDictionary(const FuzzDictionary&) = delete;
  FuzzDictionary& operator=(const FuzzDictionary&) = delete;
  ~FuzzDictionary() {
    TRVCloseDictionary(nullptr);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

 private:
  std::string path_;
};

// What the callbacks see of the running request.
struct Request {
  std::string word;
  std::set<std::string> hostWords;
  std::uint32_t acceptShift = 0;  // the hashing callback says yes to 1 in 2^shift
  long checks = 0;
};
Request request;

void CountCheck(const char* text, std::int32_t asWritten) {
  if (text == nullptr) Fail("a check of a null text", request.word);
  if (asWritten != 0 && asWritten != 1) Fail("asWritten other than 0 or 1", request.word);
  // Only the check of the word itself may be longer than a candidate.
  if (std::strlen(text) > LongestCandidate(request.word.size()) && request.word != text) {
    Fail("a candidate longer than the buffer allows", request.word);
  }
  if (++request.checks > kMaxChecks) Fail("a request that does not end", request.word);
}

// The library's own lookup, as a host that uses it would pass it on.
std::int32_t STAVKOLL_CALL LibraryCallback(const char* text, std::int32_t asWritten) {
  CountCheck(text, asWritten);
  std::uint32_t found = 0;
  if (TRVFindWord(text, &found) != TRV_OK) Fail("TRVFindWord failed in a callback", request.word);
  return asWritten != 0 ? static_cast<std::int32_t>(found & TRV_FOUND_AS_WRITTEN)
                        : static_cast<std::int32_t>(found != 0);
}

std::uint32_t Hash(const char* text, std::int32_t asWritten) {
  std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(asWritten);
  for (const char* p = text; *p != '\0'; ++p) {
    h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
  }
  return h;
}

// A host that knows words the library never heard of, with any bytes in
// them: this fills the lists with many odd suggestions.
std::int32_t STAVKOLL_CALL HashingCallback(const char* text, std::int32_t asWritten) {
  CountCheck(text, asWritten);
  return (Hash(text, asWritten) >> (32 - request.acceptShift)) == 0 ? 1 : 0;
}

// A host that knows the words of the input and nothing else.
std::int32_t STAVKOLL_CALL HostWordsCallback(const char* text, std::int32_t asWritten) {
  CountCheck(text, asWritten);
  return request.hostWords.count(text) != 0 ? 1 : 0;
}

std::string Lower(std::string text) {
  stavkoll::platform::CharLowerBuffA(text.data(), static_cast<std::uint32_t>(text.size()));
  return text;
}

// A suggestion stands for a word the host knows, as written or in lower
// case and then given the capitals of the typed word.
bool KnownToHost(const std::string& suggestion) {
  if (request.hostWords.count(suggestion) != 0) return true;
  const std::string lower = Lower(suggestion);
  for (const std::string& w : request.hostWords) {
    if (Lower(w) == lower) return true;
  }
  return false;
}

// Checks one suggestion of a list and adds it to out.
void TakeSuggestion(const char* text, std::size_t length, bool libraryCheck,
                    std::vector<std::string>& out) {
  if (length == 0) Fail("an empty suggestion", request.word);
  if (length > LongestCandidate(request.word.size())) {
    Fail("a suggestion longer than the buffer", request.word);
  }
  std::string s(text, length);
  // The library's check knows the suggestions but not the word, so the word
  // can never be one of them; a host's check may say otherwise.
  if (libraryCheck && s == request.word) Fail("the unknown word suggested", request.word);
  for (const std::string& held : out) {
    if (held == s) Fail("a suggestion listed twice", request.word);
  }
  out.push_back(std::move(s));
}

// The suggestions of a NUL-separated list, which ends with an empty string.
std::vector<std::string> ReadNulList(const char* list, bool libraryCheck) {
  std::vector<std::string> out;
  const char* p = list;
  while (*p != '\0') {
    const std::size_t n = std::strlen(p);
    TakeSuggestion(p, n, libraryCheck, out);
    p += n + 1;
  }
  return out;
}

// The suggestions of a '#'-separated list: every one followed by '#'. A
// host's word with a '#' in it cannot be told apart; those words do not
// make such lists.
std::vector<std::string> ReadHashList(const char* list, bool libraryCheck) {
  std::vector<std::string> out;
  const std::size_t total = std::strlen(list);
  if (total == 0 || list[total - 1] != '#') {
    Fail("a '#' list without its closing '#'", request.word);
  }
  const char* p = list;
  while (*p != '\0') {
    const char* end = std::strchr(p, '#');
    TakeSuggestion(p, static_cast<std::size_t>(end - p), libraryCheck, out);
    p = end + 1;
  }
  return out;
}

// The status and result that every request must give, whatever its list.
void CheckAnswer(ResultCode r, std::uint32_t status, char* list, bool known) {
  if (r != TRV_OK) Fail("a request failed", request.word);
  const std::size_t length = request.word.size();
  const bool badLength = length < 3 || length > 30;
  switch (status) {
    case TRV_SUGGEST_KNOWN:
      if (!known) Fail("an unknown word reported known", request.word);
      break;
    case TRV_SUGGEST_BAD_LENGTH:
      if (known || !badLength) Fail("a wrong length reported", request.word);
      break;
    case TRV_SUGGEST_FOUND:
    case TRV_SUGGEST_NONE:
      if (known || badLength) Fail("suggestions for a word that takes none", request.word);
      break;
    default:
      Fail("an unknown status", request.word);
  }
  if ((list != nullptr) != (status == TRV_SUGGEST_FOUND)) {
    Fail("a list with the wrong status", request.word);
  }
}

void FreeList(char*& list) {
  if (TRVFreeSuggestions(&list) != TRV_OK || list != nullptr) {
    Fail("a list not given back", request.word);
  }
}

// The library's request of word with its n-th allocation failing, against
// the answer it gave without the failure, and the request after it.
void CheckFailedAllocation(const char* word, int n, std::uint32_t status,
                           const std::vector<std::string>& plain) {
  using stavkoll::platform::FaultKind;
  std::uint32_t faultedStatus = 0;
  char* list = nullptr;
  stavkoll::platform::FailNthOperation(FaultKind::Allocation, n);
  const ResultCode r = TRVGetSuggestions(word, &faultedStatus, &list);
  const bool failed = stavkoll::platform::OperationsSeen(FaultKind::Allocation) >= n;
  stavkoll::platform::ClearFaults();
  if (r == TRV_ERR_NO_MEMORY) {
    if (!failed) Fail("result 1 while no allocation failed", request.word);
    if (list != nullptr) Fail("a list handed out with result 1", request.word);
    if (faultedStatus != TRV_SUGGEST_FOUND && faultedStatus != TRV_SUGGEST_NONE) {
      Fail("a wrong status with result 1", request.word);
    }
  } else {
    if (r != TRV_OK || faultedStatus != status) Fail("a failure not reported", request.word);
    std::vector<std::string> faulted;
    if (list != nullptr) faulted = ReadNulList(list, true);
    FreeList(list);
    if (faulted != plain) Fail(failed ? "a failure not reported" : "another answer", request.word);
  }
  std::uint32_t nextStatus = 0;
  const ResultCode nextResult = TRVGetSuggestions(word, &nextStatus, &list);
  CheckAnswer(nextResult, nextStatus, list, status == TRV_SUGGEST_KNOWN);
  std::vector<std::string> next;
  if (list != nullptr) next = ReadNulList(list, true);
  FreeList(list);
  if (nextStatus != status || next != plain) {
    Fail("the next request answers otherwise", request.word);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzDictionary dictionary;
  if (size == 0) return 0;
  const bool capitals = (data[0] & 1) != 0;
  request.acceptShift = 3u + ((data[0] >> 1) & 7u);
  const char* const end = reinterpret_cast<const char*>(data + size);
  const char* part = reinterpret_cast<const char*>(data + 1);
  const char* partEnd = std::find(part, end, '\0');
  request.word.assign(part, partEnd);
  request.hostWords.clear();
  while (partEnd != end) {
    part = partEnd + 1;
    partEnd = std::find(part, end, '\0');
    request.hostWords.emplace(part, partEnd);
  }
  const char* word = request.word.c_str();

  std::uint32_t found = 0;
  if (TRVFindWord(word, &found) != TRV_OK) Fail("TRVFindWord failed", request.word);
  if ((found & ~std::uint32_t{TRV_FOUND_AS_WRITTEN | TRV_FOUND_LOWER_CASED}) != 0) {
    Fail("unknown found flags", request.word);
  }

  // The library's own check, in both list formats: without capitals they
  // are one request written two ways.
  std::uint32_t status = 0;
  char* list = nullptr;
  ResultCode r = TRVGetSuggestions(word, &status, &list);
  CheckAnswer(r, status, list, found != 0);
  std::vector<std::string> plain;
  if (list != nullptr) plain = ReadNulList(list, true);
  FreeList(list);

  std::uint32_t statusCB = 0;
  r = TRVGetSuggestionsCB(word, &statusCB, &list, nullptr, capitals ? 1 : 0);
  CheckAnswer(r, statusCB, list, found != 0);
  std::vector<std::string> hashed;
  if (list != nullptr) hashed = ReadHashList(list, true);
  FreeList(list);
  if (!capitals && (statusCB != status || hashed != plain)) {
    Fail("the two list formats disagree", request.word);
  }

  if (const int failing = data[0] >> 4; failing != 0) {
    CheckFailedAllocation(word, 4 * failing - 3, status, plain);
  }

  // A host's callback that passes the library's answers on.
  request.checks = 0;
  r = TRVGetSuggestionsCB(word, &status, &list, &LibraryCallback, capitals ? 1 : 0);
  CheckAnswer(r, status, list, (found & TRV_FOUND_AS_WRITTEN) != 0);
  if (list != nullptr) ReadHashList(list, false);
  FreeList(list);

  // A host's callback that knows words of its own.
  request.checks = 0;
  const bool knownToHost = HashingCallback(word, 1) != 0;
  request.checks = 0;
  r = TRVGetSuggestionsCB(word, &status, &list, &HashingCallback, capitals ? 1 : 0);
  CheckAnswer(r, status, list, knownToHost);
  if (list != nullptr && request.word.find('#') == std::string::npos) ReadHashList(list, false);
  FreeList(list);

  // A host's callback that knows the words of the input.
  request.checks = 0;
  r = TRVGetSuggestionsCB(word, &status, &list, &HostWordsCallback, capitals ? 1 : 0);
  CheckAnswer(r, status, list, request.hostWords.count(request.word) != 0);
  // A '#' inside a host's word cannot be told apart from the separator.
  const bool separable =
      std::none_of(request.hostWords.begin(), request.hostWords.end(),
                   [](const std::string& w) { return w.find('#') != std::string::npos; });
  if (list != nullptr && separable) {
    for (const std::string& s : ReadHashList(list, false)) {
      if (!KnownToHost(s)) Fail("a suggestion the host does not know", request.word);
    }
  }
  FreeList(list);
  return 0;
}
