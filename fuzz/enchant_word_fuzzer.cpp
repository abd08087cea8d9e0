// Property: whatever bytes an Enchant host hands the provider as a word,
// with their length (a NUL inside, invalid UTF-8, any length, characters
// that Windows-1252 lacks), checking and suggesting never crash, hang or
// read past the length. Text that is not word text (IsWordText) is
// misspelled and has no suggestions; every suggestion is word text; a word
// the tokenizer sees as one word is correct once it has been accepted, and
// only until the last dictionary is given back.
//
// Input: the bytes of the word.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "provider_speller.h"
#include "stavkoll.h"
#include "tokenizer.h"
#include "windows1252.h"

namespace {

using stavkoll::enchant::IsWordText;
using stavkoll::enchant::ProviderSpeller;

// Words with capitals, hyphens, an abbreviation and the Swedish letters, so
// that every rule of the check has something to find.
constexpr std::string_view kWords[] = {
    "Anna",  "Stockholm", "TV", "bil", "bilar", "bl.a.", "blåbär", "e-post", "hus",
    "huset", "och",       "på", "sjö", "sjön",  "soffa", "TV:n",   "är",     "ö",
};

[[noreturn]] void Fail(const char* what, std::string_view word) {
  std::fprintf(stderr, "enchant_word: %s (word of %zu bytes)\n", what, word.size());
  std::abort();
}

// The dictionary of this process, which the provider finds through
// $STAVKOLL_DICTIONARY as it finds the default one; removed at the end.
class FuzzDictionary {
 public:
  FuzzDictionary() {
    const std::string name =
        "stavkoll-fuzz-enchant-" + std::to_string(std::random_device{}()) + ".dic";
    path_ = (std::filesystem::temp_directory_path() / name).string();
    DictionaryInfo info = {};
    std::snprintf(info.path, sizeof info.path, "%s", path_.c_str());
    std::snprintf(info.label, sizeof info.label, "%s", "fuzz");
    std::set<std::string> sorted;  // byte order, as the plain list is searched
    for (std::string_view word : kWords) {
      std::string bytes;
      if (stavkoll::text::Utf8ToWindows1252(word, bytes) !=
          stavkoll::text::ConversionProblem::kNone) {
        Fail("a fixture word is not Windows-1252", word);
      }
      sorted.insert(bytes);
    }
    std::string data;
    for (const std::string& w : sorted) data.append(w).push_back('\0');
    if (TRVCreateDictionary(&info) != TRV_OK || TRVOpenDictionary(path_.c_str()) != TRV_OK ||
        TRVSetDictionaryDataByPath(path_.c_str(), data.data(),
                                   static_cast<std::uint32_t>(data.size())) != TRV_OK) {
      Fail("cannot set up the dictionary", path_);
    }
    TRVCloseDictionary(nullptr);  // the provider opens it itself
    setenv("STAVKOLL_DICTIONARY", path_.c_str(), 1);
  }
  FuzzDictionary(const FuzzDictionary&) = delete;
  FuzzDictionary& operator=(const FuzzDictionary&) = delete;
  ~FuzzDictionary() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

 private:
  std::string path_;
};

bool IsOneWord(std::string_view word) {
  const std::vector<stavkoll::speller::Token> tokens = stavkoll::speller::Tokenizer::Split(word);
  return tokens.size() == 1 && tokens[0].text == word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzDictionary dictionary;
  // A copy of exactly the given length, so that a read past it is caught.
  const std::vector<char> buffer(data, data + size);
  const std::string_view word(buffer.data(), buffer.size());

  ProviderSpeller speller;
  std::string error;
  if (!speller.Acquire("sv_SE", error)) Fail(error.c_str(), word);
  const bool correct = speller.IsCorrect(word);
  const std::vector<std::string> suggestions = speller.Suggest(word);
  if (!IsWordText(word) && (correct || !suggestions.empty())) {
    Fail("text that is no word is correct or has suggestions", word);
  }
  for (const std::string& suggestion : suggestions) {
    if (!IsWordText(suggestion)) Fail("a suggestion is no word text", word);
    if (!speller.IsCorrect(suggestion)) Fail("a suggestion is one the provider rejects", word);
  }
  if (IsWordText(word) && IsOneWord(word)) {
    speller.Accept(word);
    if (!speller.IsCorrect(word)) Fail("an accepted word is misspelled", word);
    speller.Release();
    if (!speller.Acquire("sv_SE", error)) Fail(error.c_str(), word);
    if (speller.IsCorrect(word) != correct) Fail("an accepted word outlives the session", word);
  }
  speller.Release();
  return 0;
}
