// Property: whatever bytes a host hands to the data-block exports, and
// whatever words it then adds, removes, saves and looks up, nothing crashes,
// leaks or runs long, every export gives the code its contract names for a
// healthy disk, every block handed out holds exactly the words the host's
// calls imply, and every word of well-ordered data is found.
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
#include <set>
#include <string>
#include <system_error>
#include <vector>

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

// The folder of this run's two dictionaries; removed when the program ends.
class FuzzFolder {
 public:
  FuzzFolder() {
    folder_ = std::filesystem::temp_directory_path() / "stavkoll-fuzz-data-block";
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

  // Both files anew and empty, the ordinary one open, the user one set up
  // and open.
  void Reset() const {
    std::error_code ignored;
    std::filesystem::remove(user_, ignored);
    std::filesystem::remove(other_, ignored);
    DictionaryInfo info = {};
    std::snprintf(info.path, sizeof info.path, "%s", other());
    std::snprintf(info.label, sizeof info.label, "%s", "andra");
    Expect(TRVCreateDictionary(&info), TRV_OK, "TRVCreateDictionary");
    Expect(TRVOpenDictionary(other()), TRV_OK, "TRVOpenDictionary of the ordinary dictionary");
    Expect(TRVInitEditableDictionary(user(), "egen"), TRV_OK, "TRVInitEditableDictionary");
    Expect(TRVOpenDictionary(user()), TRV_OK, "TRVOpenDictionary of the user dictionary");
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

void CheckBlocks(const FuzzFolder& folder, Model& model) {
  char* block = nullptr;
  std::uint32_t size = 0;
  ExpectBlock(TRVGetDictionaryDataByPath(folder.other(), &block, &size), block, size,
              model.otherData, "TRVGetDictionaryDataByPath of the ordinary dictionary");
  ExpectBlock(TRVGetDictionaryDataByPath(folder.user(), &block, &size), block, size,
              model.userData, "TRVGetDictionaryDataByPath of the user dictionary");
  model.Save();
  ExpectBlock(TRVGetEditableDictionaryData(&block, &size), block, size, model.userData,
              "TRVGetEditableDictionaryData");
}

void ExpectFound(const std::string& word, std::size_t& lookups, const char* what) {
  if (word.find(kEndingMark) != std::string::npos || ++lookups > kMaxLookups) return;
  std::uint32_t found = 0;
  Expect(TRVFindWord(word.c_str(), &found), TRV_OK, "TRVFindWord");
  if ((found & TRV_FOUND_AS_WRITTEN) == 0) Fail(what, found);
}

// Every word the model says is known must be found as written.
void CheckLookups(const Model& model) {
  std::size_t lookups = 0;
  for (const std::string& w : model.added) ExpectFound(w, lookups, "an added word not found");
  if (Searchable(model.userData)) {
    for (const std::string& w : Runs(model.userData)) {
      ExpectFound(w, lookups, "a word of the user dictionary not found");
    }
  }
  if (Searchable(model.otherData)) {
    for (const std::string& w : Runs(model.otherData)) {
      ExpectFound(w, lookups, "a word of ordered data not found");
    }
  }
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

void Step(const FuzzFolder& folder, Model& model, std::uint8_t op, const std::string& payload) {
  const auto size = static_cast<std::uint32_t>(payload.size());
  switch (op % 8) {
    case 0:
      model.Save();
      Expect(TRVSetEditableDictionaryData(payload.data(), size), TRV_OK,
             "TRVSetEditableDictionaryData");
      model.userData = Join(Runs(payload));
      break;
    case 1:
      Expect(TRVSetDictionaryDataByPath(folder.other(), payload.data(), size), TRV_OK,
             "TRVSetDictionaryDataByPath of the ordinary dictionary");
      model.otherData = Terminated(payload);
      break;
    case 2:
      // The user dictionary is editable too; its added words stay.
      Expect(TRVSetDictionaryDataByPath(folder.user(), payload.data(), size), TRV_OK,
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
      CheckBlocks(folder, model);
      break;
    case 7:
      // Closing without a save drops the added words.
      Expect(TRVCloseDictionary(folder.user()), TRV_OK, "TRVCloseDictionary of the user dictionary");
      model.added.clear();
      model.addOrder.clear();
      Expect(TRVOpenDictionary(folder.user()), TRV_OK, "TRVOpenDictionary of the user dictionary");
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
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t op = data[i++];
    std::size_t length = 0;
    if (i < size) length = data[i++];
    if (i < size) length |= std::size_t{data[i++]} << 8;
    length = std::min(length & 0x0FFF, size - i);
    const std::string payload(reinterpret_cast<const char*>(data + i), length);
    i += length;
    Step(folder, model, op, payload);
  }
  CheckBlocks(folder, model);
  Expect(TRVCloseDictionary(nullptr), TRV_OK, "TRVCloseDictionary of every dictionary");
  return 0;
}
