#include "english_words.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "dictionary_location.h"

#include "letters.h"
#include "result_codes.h"
#include "stavkoll.h"
#include "windows1252.h"

namespace stavkoll::speller {
namespace {

using text::ConversionProblem;
using text::DecodeUtf8;
using text::Utf8ToWindows1252;

// Frees a block the library handed out, however the load ends.
struct LibraryBlock {
  char* data = nullptr;
  ~LibraryBlock() {
    if (data != nullptr) static_cast<void>(TRVDeleteDictionaryData(data));
  }
};

// Letters English never writes, which no passage hides: a Swedish word with
// them is Swedish even when a loanword list says otherwise.
bool HasSwedishLetter(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = ToLower(DecodeUtf8(utf8, pos));
    if (cp == U'å' || cp == U'ä' || cp == U'ö') return true;
  }
  return false;
}

std::size_t LetterCount(std::string_view utf8) {
  std::size_t letters = 0;
  for (std::size_t pos = 0; pos < utf8.size();) letters += IsLetter(DecodeUtf8(utf8, pos)) ? 1 : 0;
  return letters;
}

}  // namespace

std::string EnglishWords::PathBeside(const std::string& dictionaryPath) {
  const std::size_t slash = dictionaryPath.find_last_of(
#if defined(_WIN32)
      "/\\"
#else
      "/"
#endif
  );
  return (slash == std::string::npos ? std::string() : dictionaryPath.substr(0, slash + 1)) +
         "english.dic";
}

std::string FindEnglishWords() {
  const std::string dictionary = FindDefaultDictionary();
  if (dictionary.empty()) return {};
  std::string path = EnglishWords::PathBeside(dictionary);
  std::error_code ec;
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  return std::filesystem::is_regular_file(file, ec) ? path : std::string();
}

bool EnglishWords::Load(std::string& error) const {
  if (tried_) {
    error = error_;
    return loaded_;
  }
  tried_ = true;
  const auto fail = [&](const std::string& why) {
    error_ = path_ + ": " + why;
    error = error_;
    return false;
  };
  std::string bytes;
#if defined(_WIN32)
  if (Utf8ToWindows1252(path_, bytes) != ConversionProblem::kNone) {
    return fail("the path cannot be given to the library");
  }
#else
  bytes = path_;
#endif
  const ResultCode opened = TRVOpenDictionary(bytes.c_str());
  if (opened != TRV_OK) return fail("cannot open the English word list: " + DescribeResult(opened));
  LibraryBlock block;
  std::uint32_t size = 0;
  const ResultCode got = TRVGetDictionaryDataByPath(bytes.c_str(), &block.data, &size);
  // Closed at once: open, its words would be known as Swedish.
  static_cast<void>(TRVCloseDictionary(bytes.c_str()));
  if (got != TRV_OK || block.data == nullptr) {
    return fail("cannot read the English word list: " + DescribeResult(got));
  }
  if (size == 0) return fail("the English word list is compressed; it must be a plain list");
  if (std::memchr(block.data, '\x01', size) != nullptr) {
    return fail("the English word list has ending lists; it must be compiled without them");
  }
  words_ = CompactWordSet::FromEntries(block.data, size);
  loaded_ = true;
  error_.clear();
  return true;
}

bool EnglishWords::Contains(std::string_view utf8) const {
  if (utf8.empty() || LetterCount(utf8) > kMaxLetters || HasSwedishLetter(utf8)) return false;
  if (!tried_) {
    std::string ignored;
    static_cast<void>(Load(ignored));
  }
  if (!loaded_) return false;
  for (const std::string& form : {std::string(utf8), LowerCased(utf8), Capitalised(utf8)}) {
    std::string bytes;
    if (Utf8ToWindows1252(form, bytes) != ConversionProblem::kNone) return false;
    if (words_.Contains(bytes)) return true;
    // The list holds no possessives: "user's" is English when "user" is.
    for (std::string_view possessive : {"'s", "\x92s"}) {
      if (bytes.size() > 2 && bytes.ends_with(possessive) &&
          words_.Contains(std::string_view(bytes).substr(0, bytes.size() - 2))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace stavkoll::speller
