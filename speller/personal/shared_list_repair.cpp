// A shared list that an earlier version made in the library's format when
// it was missing, and that another checker has appended text lines to
// since: Enchant appends "word\n" to whatever file stands under the list's
// name. The library reads only the data its header names and ignores the
// lines behind it, and its next save would drop them, so the file is
// written anew as the plain-text list it was meant to be, with the words of
// both.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plain_word_file.h"
#include "speller.h"
#include "text_file_replacement.h"
#include "windows1252.h"

namespace stavkoll::speller {
namespace {

constexpr std::size_t kHeaderSize = 126;

std::uint32_t ReadLE32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  }
  return value;
}

// Where the library's part of a "WP" file ends (header, alphabet, word
// data, as the header gives them); nothing when the header names more than
// the file holds, or the file is "WB", whose words are Mac Roman.
std::optional<std::size_t> LibraryPartEnd(std::string_view contents) {
  if (!contents.starts_with("WP") || contents.size() < kHeaderSize) return std::nullopt;
  const std::uint64_t data = std::uint64_t{ReadLE32(contents, 14)} + ReadLE32(contents, 18);
  const std::uint64_t alphabet = std::uint64_t{ReadLE32(contents, 96)} + ReadLE32(contents, 100);
  std::uint64_t end = data > alphabet ? data : alphabet;
  if (end < kHeaderSize) end = kHeaderSize;
  if (end > contents.size()) return std::nullopt;
  return static_cast<std::size_t>(end);
}

// The words of the lines behind the library's part, one a line.
std::string TailWords(std::string_view tail) {
  std::string out;
  for (std::size_t start = 0; start < tail.size();) {
    std::size_t end = tail.find('\n', start);
    if (end == std::string_view::npos) end = tail.size();
    const std::string word = WordOfLine(tail.substr(start, end - start));
    if (!word.empty()) out.append(word).append("\n");
    start = end + 1;
  }
  return out;
}

}  // namespace

std::optional<std::string> Speller::RepairSharedList(const std::string& path,
                                                     std::string_view contents) {
  const std::optional<std::size_t> end = LibraryPartEnd(contents);
  if (!end || TailWords(contents.substr(*end)).empty()) return std::nullopt;
  std::string bytes;
  if (!LibraryPath(path, bytes)) return std::nullopt;
  DictionaryInfo info;
  if (TRVGetDictionaryInfoByPath(bytes.c_str(), &info) == TRV_OK) return std::nullopt;  // in use
  if (TRVOpenDictionary(bytes.c_str()) != TRV_OK) return std::nullopt;
  char* data = nullptr;
  std::uint32_t size = 0;
  const ResultCode got = TRVGetDictionaryDataByPath(bytes.c_str(), &data, &size);
  std::string text;
  bool plain = got == TRV_OK;
  if (plain) {
    const std::string_view words(data, size);
    // A list with ending lists is no personal list of the library's.
    plain = words.find('\x01') == std::string_view::npos;
    for (std::size_t start = 0; plain && start < words.size();) {
      std::size_t stop = words.find('\0', start);
      if (stop == std::string_view::npos) stop = words.size();
      if (stop > start) {
        text.append(text::Windows1252ToUtf8(words.substr(start, stop - start))).append("\n");
      }
      start = stop + 1;
    }
    static_cast<void>(TRVDeleteDictionaryData(data));
  }
  static_cast<void>(TRVCloseDictionary(bytes.c_str()));
  ForgetVerdicts();
  if (!plain) return std::nullopt;
  std::string written;
  const std::string error = ReplaceTextFile(path, [&](const std::optional<std::string>& onDisk) {
    // What stands there now, under the lock: lines appended meanwhile
    // are kept, and a file someone repaired already is left as it is.
    const std::string now = onDisk.value_or(std::string());
    const std::optional<std::size_t> nowEnd = LibraryPartEnd(now);
    written = nowEnd ? text + TailWords(std::string_view(now).substr(*nowEnd)) : now;
    return written;
  });
  if (!error.empty()) return std::nullopt;
  return written;
}

}  // namespace stavkoll::speller
