// Property: whatever bytes a host hands to the data-block exports, and
// whatever words it then adds, removes, saves and looks up, nothing crashes,
// leaks or runs long, every export gives the code its contract names for a
// healthy disk, every block handed out holds exactly the words the host's
// calls imply, every word of well-ordered data is found, and suggestions
// built on whatever alphabet the data brings stay well formed.
//
// Input: a list of steps, each an operation byte, two length bytes (little
// endian, at most 4095) and that many payload bytes (cut at the input's end).
// Every input starts from a new empty user dictionary and a new empty
// ordinary editable dictionary in a folder of its own.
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
#include <system_error>
#include <utility>
#include <vector>

#include "platform/fault_injection.h"
#include "stavkoll.h"

namespace {

using Words = std::vector<std::string>;

// Bytes with a special meaning to the plain list's search: a stem's ending
// list begins with this mark.
constexpr char kEndingMark = '\x01';
// Enough for every word of a few KB of input, and a bound on the work.
constexpr std::size_t kMaxLookups = 400;

[[noreturn]] void Fail(const char* what, ResultCode r) {
  std::fprintf(stderr, "data_block: %s (result %u)\n", what, static_cast<unsigned>(r));
  std::abort();
}

void Expect(ResultCode r, ResultCode expected, const char* what) {
  if (r != expected) Fail(what, r);
}

// The folder of this process's two dictionaries; removed when it ends.
class FuzzFolder {
 public:
  FuzzFolder() {
    // A folder of its own, so that parallel fuzzing processes keep apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("stavkoll-fuzz-data-block-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    user_ = (folder_ / "user.dic").string();
    other_ = (folder_ / "other.dic").string();
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;
  ~FuzzFolder() {
    TRVCloseDictionary(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const char* user() const { return user_.c_str(); }
  const char* other() const { return other_.c_str(); }

  // Both files anew and empty, the user one set up and open, the ordinary
  // one open. The user dictionary first: the last input may have left the
  // other path as the user dictionary's, and opening it would open that.
  void Reset() const {
    std::error_code ignored;
    std::filesystem::remove(user_, ignored);
    std::filesystem::remove(other_, ignored);
    Expect(TRVInitEditableDictionary(user(), "egen"), TRV_OK, "TRVInitEditableDictionary");
    Expect(TRVOpenDictionary(user()), TRV_OK, "TRVOpenDictionary of the user dictionary");
    DictionaryInfo info = {};
    std::snprintf(info.path, sizeof info.path, "%s", other());
    std::snprintf(info.label, sizeof info.label, "%s", "andra");
    Expect(TRVCreateDictionary(&info), TRV_OK, "TRVCreateDictionary");
    Expect(TRVOpenDictionary(other()), TRV_OK, "TRVOpenDictionary of the ordinary dictionary");
  }

 private:
  std::filesystem::path folder_;
  std::string user_;
  std::string other_;
};

// The runs of non-NUL bytes of data: the words a save reads from it.
Words Runs(const std::string& data) {
  Words out;
  std::string word;
  for (const char c : data) {
    if (c != '\0') {
      word.push_back(c);
    } else if (!word.empty()) {
      out.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) out.push_back(word);
  return out;
}

// Word data as a save writes it: the words each with its NUL, one NUL for
// none. std::string compares bytes unsigned, the list's own order.
std::string Join(Words words) {
  std::sort(words.begin(), words.end());
  std::string data;
  for (const std::string& w : words) data.append(w).push_back('\0');
  if (data.empty()) data.push_back('\0');
  return data;
}

// Word data as TRVSetDictionaryDataByPath writes it: the bytes, with a NUL
// behind them when they do not end with one.
std::string Terminated(const std::string& bytes) {
  std::string data = bytes;
  if (data.empty() || data.back() != '\0') data.push_back('\0');
  return data;
}

// Whether the list's search must find every word of data: the entries
// (empty ones too) in byte order and no ending lists.
bool Searchable(const std::string& data) {
  if (data.find(kEndingMark) != std::string::npos) return false;
  std::string previous;
  std::size_t start = 0;
  while (start < data.size()) {
    const std::size_t end = data.find('\0', start);
    const std::string entry = data.substr(start, end - start);
    if (entry < previous) return false;
    previous = entry;
    start = end + 1;
  }
  return true;
}

// What the library must hold after the steps so far.
struct Model {
  const char* userPath = nullptr;   // the user dictionary
  const char* otherPath = nullptr;  // the ordinary editable dictionary
  std::string userData = std::string(1, '\0');   // the user dictionary's file words
  std::string otherData = std::string(1, '\0');  // the ordinary dictionary's
  std::set<std::string> added;                   // added since the last save
  std::vector<std::string> addOrder;             // the same, latest last

  void Save() {
    Words words(added.begin(), added.end());
    for (const std::string& w : Runs(userData)) {
      if (added.count(w) == 0) words.push_back(w);
    }
    userData = Join(words);
    added.clear();
    addOrder.clear();
  }
};

// A block handed out must be a NUL, then the word data, with the data's
// length as its size.
void ExpectBlock(ResultCode r, char* block, std::uint32_t size, const std::string& data,
                 const char* what) {
  Expect(r, TRV_OK, what);
  if (block == nullptr) Fail(what, r);
  const std::string expected = std::string(1, '\0') + data;
  if (size != data.size() || std::memcmp(block, expected.data(), expected.size()) != 0) {
    Fail(what, r);
  }
  Expect(TRVDeleteDictionaryData(block), TRV_OK, "TRVDeleteDictionaryData");
}

void CheckBlocks(Model& model) {
  char* block = nullptr;
  std::uint32_t size = 0;
  ResultCode r = TRVGetDictionaryDataByPath(model.otherPath, &block, &size);
  ExpectBlock(r, block, size, model.otherData,
              "TRVGetDictionaryDataByPath of the ordinary dictionary");
  r = TRVGetDictionaryDataByPath(model.userPath, &block, &size);
  ExpectBlock(r, block, size, model.userData, "TRVGetDictionaryDataByPath of the user dictionary");
  model.Save();
  r = TRVGetEditableDictionaryData(&block, &size);
  ExpectBlock(r, block, size, model.userData, "TRVGetEditableDictionaryData");
}

// Looks word up; when mustFind, it must be found as written. Words with an
// ending mark in them are looked up too, but a stem's endings decide what
// they match.
void LookUp(const std::string& word, bool mustFind, std::size_t& lookups, const char* what) {
  if (++lookups > kMaxLookups) return;
  std::uint32_t found = 0;
  Expect(TRVFindWord(word.c_str(), &found), TRV_OK, "TRVFindWord");
  if ((found & ~std::uint32_t{TRV_FOUND_AS_WRITTEN | TRV_FOUND_LOWER_CASED}) != 0) {
    Fail("unknown found flags", found);
  }
  if (mustFind && word.find(kEndingMark) == std::string::npos &&
      (found & TRV_FOUND_AS_WRITTEN) == 0) {
    Fail(what, found);
  }
}

// The words an entry of word data stands for: itself, and for a stem with
// an ending list ("bil", mark, "ar", mark, "en") the stem with each ending.
Words EntryForms(const std::string& entry) {
  Words forms{entry};
  const std::size_t mark = entry.find(kEndingMark);
  if (mark == std::string::npos) return forms;
  const std::string stem = entry.substr(0, mark);
  forms.push_back(stem);
  std::size_t start = mark + 1;
  while (start <= entry.size()) {
    const std::size_t end = std::min(entry.find(kEndingMark, start), entry.size());
    forms.push_back(stem + entry.substr(start, end - start));
    start = end + 1;
  }
  return forms;
}

// Looks up every word the data stands for; in data the search can rely on,
// each word must be found.
void LookUpData(const std::string& data, std::size_t& lookups, const char* what) {
  const bool searchable = Searchable(data);
  for (const std::string& entry : Runs(data)) {
    for (const std::string& w : EntryForms(entry)) LookUp(w, searchable, lookups, what);
  }
}

// Every word the model says is known must be found as written.
void CheckLookups(const Model& model) {
  std::size_t lookups = 0;
  for (const std::string& w : model.added) LookUp(w, true, lookups, "an added word not found");
  LookUpData(model.userData, lookups, "a word of the user dictionary not found");
  LookUpData(model.otherData, lookups, "a word of ordered data not found");
}

void AddWord(const std::string& word, Model& model) {
  const ResultCode r = TRVAddWord(word.c_str());
  if (word.empty()) {
    Expect(r, TRV_ERR_FAILED, "TRVAddWord of the empty word");
    return;
  }
  if (Searchable(model.userData)) {
    const Words held = Runs(model.userData);
    const bool inFile = std::find(held.begin(), held.end(), word) != held.end();
    Expect(r, inFile ? TRV_ERR_FAILED : TRV_OK, "TRVAddWord");
  } else if (r != TRV_OK && r != TRV_ERR_FAILED) {
    // Entries out of order or with ending lists decide what the file holds.
    Fail("TRVAddWord", r);
  }
  if (r == TRV_OK && model.added.insert(word).second) model.addOrder.push_back(word);
}

void RemoveWord(const std::string& word, Model& model) {
  const bool held = model.added.erase(word) != 0;
  Expect(TRVRemoveWord(word.c_str()), held ? TRV_OK : TRV_ERR_FAILED, "TRVRemoveWord");
  if (held) model.addOrder.erase(std::find(model.addOrder.begin(), model.addOrder.end(), word));
}

// Suggestions for word, with the spelling rules built on the alphabet of
// whatever the dictionaries now hold (control bytes, '#', ending marks).
void Suggest(const std::string& word) {
  std::uint32_t status = 0;
  char* list = nullptr;
  Expect(TRVGetSuggestions(word.c_str(), &status, &list), TRV_OK, "TRVGetSuggestions");
  if ((list != nullptr) != (status == TRV_SUGGEST_FOUND)) {
    Fail("a list with the wrong status", status);
  }
  // Walking the list reads it up to its closing empty string.
  std::size_t count = 0;
  for (const char* p = list; p != nullptr && *p != '\0'; p += std::strlen(p) + 1) ++count;
  if (list != nullptr && count == 0) Fail("an empty list handed out", status);
  Expect(TRVFreeSuggestions(&list), TRV_OK, "TRVFreeSuggestions");
  Expect(TRVGetSuggestionsCB(word.c_str(), &status, &list, nullptr, 1), TRV_OK,
         "TRVGetSuggestionsCB");
  if ((list != nullptr) != (status == TRV_SUGGEST_FOUND)) {
    Fail("a list with the wrong status", status);
  }
  if (list != nullptr) {
    const std::size_t n = std::strlen(list);
    if (n == 0 || list[n - 1] != '#') Fail("a '#' list without its closing '#'", status);
  }
  Expect(TRVFreeSuggestions(&list), TRV_OK, "TRVFreeSuggestions");
}

// The one handed-out block of the user dictionary, after a save, as word
// data (without the block's leading NUL).
std::string SavedUserData() {
  Expect(TRVSaveEditableDictionary(), TRV_OK, "TRVSaveEditableDictionary after a fault");
  char* block = nullptr;
  std::uint32_t size = 0;
  Expect(TRVGetEditableDictionaryData(&block, &size), TRV_OK,
         "TRVGetEditableDictionaryData after a fault");
  std::string data(block + 1, size);
  Expect(TRVDeleteDictionaryData(block), TRV_OK, "TRVDeleteDictionaryData");
  return data;
}

bool HoldsAll(const std::string& data, const std::set<std::string>& words) {
  const Words held = Runs(data);
  const std::set<std::string> present(held.begin(), held.end());
  return std::includes(present.begin(), present.end(), words.begin(), words.end());
}

// One operation with the n-th file creation, write, flush, rename or
// allocation failing. It may fail only with a code for such a failure; no
// word the host had is lost (a replacement by new data is either done or
// not), the other dictionary keeps its words unless its own replacement
// succeeded, and the next save works.
void FaultedStep(Model& model, const std::string& payload) {
  using stavkoll::platform::FaultKind;
  if (payload.size() < 3) return;
  static const FaultKind kKinds[] = {FaultKind::Create, FaultKind::Write, FaultKind::Flush,
                                     FaultKind::Rename, FaultKind::Allocation};
  const FaultKind kind = kKinds[static_cast<std::uint8_t>(payload[0]) % 5];
  const int n = 1 + static_cast<std::uint8_t>(payload[1]) % 32;
  const int inner = static_cast<std::uint8_t>(payload[2]) % 5;
  const std::string rest = payload.substr(3);
  const auto size = static_cast<std::uint32_t>(rest.size());

  std::set<std::string> kept(model.added.begin(), model.added.end());
  for (const std::string& w : Runs(model.userData)) kept.insert(w);
  stavkoll::platform::FailNthOperation(kind, n);
  ResultCode r = TRV_OK;
  char* block = nullptr;
  std::uint32_t blockSize = 0;
  switch (inner) {
    case 0:
      r = TRVSaveEditableDictionary();
      break;
    case 1:
      r = TRVGetEditableDictionaryData(&block, &blockSize);
      if (r == TRV_OK) Expect(TRVDeleteDictionaryData(block), TRV_OK, "TRVDeleteDictionaryData");
      break;
    case 2: {
      const Words words = Runs(rest);
      for (std::size_t k = 0; k < words.size() && k < 8; ++k) {
        const ResultCode added = TRVAddWord(words[k].c_str());
        if (added == TRV_OK) kept.insert(words[k]);
        if (added != TRV_OK && added != TRV_ERR_FAILED) Fail("TRVAddWord under a fault", added);
      }
      break;
    }
    case 3:
      r = TRVSetEditableDictionaryData(rest.data(), size);
      break;
    case 4:
      r = TRVSetDictionaryDataByPath(model.otherPath, rest.data(), size);
      break;
  }
  stavkoll::platform::ClearFaults();
  if (r != TRV_OK && r != TRV_ERR_NO_MEMORY && r != TRV_ERR_FAILED &&
      r != TRV_ERR_CANNOT_CREATE && r != TRV_ERR_ACCESS_DENIED) {
    Fail("a code that is not a failure's", r);
  }

  const std::string saved = SavedUserData();
  if (inner == 3 && r == TRV_OK) {
    if (saved != Join(Runs(rest))) Fail("TRVSetEditableDictionaryData not done", r);
  } else if (!HoldsAll(saved, kept) && !(inner == 3 && saved == Join(Runs(rest)))) {
    Fail("a word lost in a failure", r);
  }
  model.userData = saved;
  model.added.clear();
  model.addOrder.clear();
  if (inner == 4 && r == TRV_OK) model.otherData = Terminated(rest);
  char* other = nullptr;
  std::uint32_t otherSize = 0;
  r = TRVGetDictionaryDataByPath(model.otherPath, &other, &otherSize);
  ExpectBlock(r, other, otherSize, model.otherData, "the ordinary dictionary after a fault");
}

void Step(Model& model, std::uint8_t op, const std::string& payload) {
  const auto size = static_cast<std::uint32_t>(payload.size());
  switch (op % 11) {
    case 0:
      model.Save();
      Expect(TRVSetEditableDictionaryData(payload.data(), size), TRV_OK,
             "TRVSetEditableDictionaryData");
      model.userData = Join(Runs(payload));
      break;
    case 1:
      Expect(TRVSetDictionaryDataByPath(model.otherPath, payload.data(), size), TRV_OK,
             "TRVSetDictionaryDataByPath of the ordinary dictionary");
      model.otherData = Terminated(payload);
      break;
    case 2:
      // The user dictionary is editable too; its added words stay.
      Expect(TRVSetDictionaryDataByPath(model.userPath, payload.data(), size), TRV_OK,
             "TRVSetDictionaryDataByPath of the user dictionary");
      model.userData = Terminated(payload);
      break;
    case 3:
      for (const std::string& w : Runs(payload)) AddWord(w, model);
      if (payload.empty()) AddWord(payload, model);
      break;
    case 4:
      if (payload.empty()) {
        if (!model.addOrder.empty()) RemoveWord(model.addOrder.back(), model);
      } else {
        for (const std::string& w : Runs(payload)) RemoveWord(w, model);
      }
      break;
    case 5:
      Expect(TRVSaveEditableDictionary(), TRV_OK, "TRVSaveEditableDictionary");
      model.Save();
      break;
    case 6:
      CheckBlocks(model);
      break;
    case 7:
      // Closing without a save drops the added words.
      Expect(TRVCloseDictionary(model.userPath), TRV_OK,
             "TRVCloseDictionary of the user dictionary");
      model.added.clear();
      model.addOrder.clear();
      Expect(TRVOpenDictionary(model.userPath), TRV_OK, "TRVOpenDictionary of the user dictionary");
      break;
    case 8: {
      // A request is costly: at most the first two words.
      const Words words = Runs(payload);
      for (std::size_t k = 0; k < words.size() && k < 2; ++k) Suggest(words[k]);
      break;
    }
    case 9:
      // The open ordinary dictionary becomes the user dictionary, once the
      // old one is saved; the old one stays open as an ordinary one.
      Expect(TRVInitEditableDictionary(model.otherPath, nullptr), TRV_OK,
             "TRVInitEditableDictionary of the open ordinary dictionary");
      model.Save();
      std::swap(model.userPath, model.otherPath);
      std::swap(model.userData, model.otherData);
      break;
    case 10:
      FaultedStep(model, payload);
      break;
  }
  CheckLookups(model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder;
  if (size > 8192) return 0;
  folder.Reset();
  Model model;
  model.userPath = folder.user();
  model.otherPath = folder.other();
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t op = data[i++];
    std::size_t length = 0;
    if (i < size) length = data[i++];
    if (i < size) length |= std::size_t{data[i++]} << 8;
    length = std::min(length & 0x0FFF, size - i);
    const std::string payload(reinterpret_cast<const char*>(data + i), length);
    i += length;
    Step(model, op, payload);
  }
  CheckBlocks(model);
  Expect(TRVCloseDictionary(nullptr), TRV_OK, "TRVCloseDictionary of every dictionary");
  return 0;
}
