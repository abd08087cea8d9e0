#include "english_words.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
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

bool IsFile(const std::string& utf8) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(std::u8string(utf8.begin(), utf8.end())),
                                          ec);
}

// Reads one part into words; false with why set.
bool LoadPart(const std::string& path, CompactWordSet& words, std::string& why) {
  std::string bytes;
#if defined(_WIN32)
  if (Utf8ToWindows1252(path, bytes) != ConversionProblem::kNone) {
    why = "the path cannot be given to the library";
    return false;
  }
#else
  bytes = path;
#endif
  const ResultCode opened = TRVOpenDictionary(bytes.c_str());
  if (opened != TRV_OK) {
    why = "cannot open the English word list: " + DescribeResult(opened);
    return false;
  }
  LibraryBlock block;
  std::uint32_t size = 0;
  const ResultCode got = TRVGetDictionaryDataByPath(bytes.c_str(), &block.data, &size);
  // Closed at once: open, its words would be known as Swedish.
  static_cast<void>(TRVCloseDictionary(bytes.c_str()));
  if (got != TRV_OK || block.data == nullptr) {
    why = "cannot read the English word list: " + DescribeResult(got);
    return false;
  }
  if (size == 0) {
    why = "the English word list is compressed or empty; it must be a plain list";
    return false;
  }
  if (std::memchr(block.data, '\x01', size) != nullptr) {
    why = "the English word list has ending lists; it must be compiled without them";
    return false;
  }
  words = CompactWordSet::FromEntries(block.data, size);
  return true;
}

}  // namespace

std::vector<std::string> EnglishWords::PartsBeside(const std::string& dictionaryPath) {
  const std::size_t slash = dictionaryPath.find_last_of(
#if defined(_WIN32)
      "/\\"
#else
      "/"
#endif
  );
  const std::string folder =
      slash == std::string::npos ? std::string() : dictionaryPath.substr(0, slash + 1);
  std::vector<std::string> parts;
  for (std::size_t n = 1; n <= kMaxParts; ++n) {
    std::string part = folder + "english-" + std::to_string(n) + ".dic";
    if (!IsFile(part)) break;
    parts.push_back(std::move(part));
  }
  return parts;
}

std::vector<std::string> FindEnglishWords() {
  const std::string dictionary = FindDefaultDictionary();
  if (dictionary.empty()) return {};
  return EnglishWords::PartsBeside(dictionary);
}

bool EnglishWords::MayContain(std::string_view utf8) {
  if (utf8.empty()) return false;
  std::size_t letters = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    if (byte < 0x80) {
      // ASCII, most of a word: its own code point, never one of the three.
      ++pos;
      if (IsLetterFast(byte) && ++letters > kMaxLetters) return false;
      continue;
    }
    const char32_t cp = DecodeUtf8(utf8, pos);
    const char32_t lower = ToLower(cp);
    // Letters English never writes, which no passage hides: a Swedish
    // word with them is Swedish even when a loanword list says otherwise.
    if (lower == U'å' || lower == U'ä' || lower == U'ö') return false;
    if (IsLetter(cp) && ++letters > kMaxLetters) return false;
  }
  return true;
}

bool EnglishWords::Load(std::string& error) const {
  if (!tried_) {
    tried_ = true;
    std::vector<CompactWordSet> sets(parts_.size());
    std::string why;
    for (std::size_t i = 0; i < parts_.size() && error_.empty(); ++i) {
      if (!LoadPart(parts_[i], sets[i], why)) error_ = parts_[i] + ": " + why;
    }
    if (parts_.empty()) error_ = "no English word list";
    if (error_.empty()) {
      words_ = std::move(sets);
      loaded_ = true;
      IndexRanges();
    }
  }
  error = error_;
  return loaded_;
}

std::size_t EnglishWords::Bytes() const {
  std::size_t bytes = 0;
  for (const CompactWordSet& set : words_) bytes += set.Bytes();
  return bytes;
}

void EnglishWords::IndexRanges() const {
  ranged_.clear();
  firsts_.clear();
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (words_[i].Size() > 0) ranged_.push_back(i);
  }
  std::sort(ranged_.begin(), ranged_.end(),
            [this](std::size_t a, std::size_t b) { return words_[a].First() < words_[b].First(); });
  for (std::size_t k = 0; k < ranged_.size(); ++k) {
    const CompactWordSet& part = words_[ranged_[k]];
    if (k + 1 < ranged_.size() && !(part.Greatest() < words_[ranged_[k + 1]].First())) {
      ranged_.clear();  // ranges that overlap: every part is asked
      firsts_.clear();
      return;
    }
    firsts_.push_back(part.First());
  }
}

bool EnglishWords::Holds(std::string_view word) const {
  if (!ranged_.empty()) {
    // The one part whose range may hold the word: the last that begins at
    // or before it. The others would turn it away by their range.
    const auto after = std::upper_bound(firsts_.begin(), firsts_.end(), word);
    return after != firsts_.begin() &&
           words_[ranged_[static_cast<std::size_t>(after - firsts_.begin()) - 1]].Contains(word);
  }
  for (const CompactWordSet& set : words_) {
    if (set.Contains(word)) return true;
  }
  return false;
}

bool EnglishWords::Contains(std::string_view utf8) const {
  if (!MayContain(utf8)) return false;
  if (!tried_) {
    std::string ignored;
    static_cast<void>(Load(ignored));
  }
  if (!loaded_) return false;
  if (const auto kept = answers_.find(utf8); kept != answers_.end()) return kept->second;
  const bool english = Looks(utf8);
  if (answers_.size() == kKeptAnswers) answers_.clear();
  answers_.emplace(std::string(utf8), english);
  return english;
}

bool EnglishWords::Looks(std::string_view utf8) const {
  const std::string forms[] = {std::string(utf8), LowerCased(utf8), Capitalised(utf8)};
  std::string bytes;
  for (std::size_t i = 0; i < std::size(forms); ++i) {
    const std::string& form = forms[i];
    // A form like one before it has had its answer (most words are
    // written in lower case, so two of the three are one).
    if ((i > 0 && form == forms[0]) || (i > 1 && form == forms[1])) continue;
    if (Utf8ToWindows1252(form, bytes) != ConversionProblem::kNone) return false;
    if (Holds(bytes)) return true;
    // The list holds no possessives: "user's" is English when "user" is.
    for (std::string_view possessive : {"'s", "\x92s"}) {
      if (bytes.size() > 2 && bytes.ends_with(possessive) &&
          Holds(std::string_view(bytes).substr(0, bytes.size() - 2))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace stavkoll::speller
