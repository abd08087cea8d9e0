// Property: whatever NUL-terminated bytes a host hands the speller's C
// interface as a word (invalid UTF-8, any length, characters that
// Windows-1252 lacks), and whatever buffer it gives for the suggestions,
// every call ends with a result code of the header and writes nothing past
// the buffer's size. A word that is not UTF-8 is refused with
// STAVKOLL_ERR_ARGUMENT; the list in the buffer is the list of
// StavkollSpellerSuggestList, every suggestion UTF-8; a buffer too small
// holds the empty list and the size it needs is the size that fits.
//
// Input: one byte, the buffer's size (0 to 255), then the word.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "stavkoll_speller.h"
#include "support/fixture_files.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view word) {
  std::fprintf(stderr, "speller_c_word: %s (word of %zu bytes)\n", what, word.size());
  std::abort();
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    if ((byte >= 0x80 && byte < 0xC2) || byte > 0xF4 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    // Overlong and surrogate forms of three and four bytes.
    const auto next = static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]);
    if ((byte == 0xE0 && next < 0xA0) || (byte == 0xED && next >= 0xA0) ||
        (byte == 0xF0 && next < 0x90) || (byte == 0xF4 && next >= 0x90)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Words with capitals, hyphens, an abbreviation and the Swedish letters
// (Windows-1252), so that every rule of the check has something to find.
class FuzzSpeller {
 public:
  FuzzSpeller() {
    const std::set<std::string> words = {"Anna", "Stockholm", "TV",          "bil",  "bilar",
                                         "bl.a.", "bl\xE5" "b\xE4r", "e-post", "hus", "huset",
                                         "och",  "p\xE5",      "sj\xF6",      "soffa", "\xE4r"};
    const std::string path = dir_.Write(
        "ord.dic", stavkoll::testing::LibraryFileBytes(
                       stavkoll::testing::PlainWordData({words.begin(), words.end()}), "fuzz"));
    if (StavkollSpellerOpen(path.c_str(), nullptr, &speller_) != STAVKOLL_OK) {
      Fail("cannot open the speller", path);
    }
  }
  FuzzSpeller(const FuzzSpeller&) = delete;
  FuzzSpeller& operator=(const FuzzSpeller&) = delete;
  ~FuzzSpeller() { StavkollSpellerClose(speller_); }
  StavkollSpeller* get() const { return speller_; }

 private:
  stavkoll::testing::TempDir dir_;
  StavkollSpeller* speller_ = nullptr;
};

std::vector<std::string> ListOf(const char* p) {
  std::vector<std::string> words;
  for (; *p != '\0'; p += std::strlen(p) + 1) words.emplace_back(p);
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzSpeller speller;
  if (size == 0) return 0;
  const std::size_t bufferSize = data[0];
  // The word as a C string: up to its first NUL, in a copy of exactly that
  // length and its NUL, so that a read past it is caught.
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const std::string_view word(bytes, strnlen(bytes, size - 1));
  const std::vector<char> text(word.begin(), word.end());
  std::vector<char> cString(text);
  cString.push_back('\0');
  const bool utf8 = IsUtf8(word);
  const bool usable = utf8 && !word.empty();

  int32_t correct = -1;
  const StavkollResult checked = StavkollSpellerCheck(speller.get(), cString.data(), &correct);
  if (checked != (usable ? STAVKOLL_OK : STAVKOLL_ERR_ARGUMENT)) Fail("check's result", word);
  if (correct != 0 && correct != 1) Fail("check's answer", word);
  if (!usable && correct != 0) Fail("a refused word is correct", word);

  char** list = nullptr;
  size_t count = 0;
  const StavkollResult listed = StavkollSpellerSuggestList(speller.get(), cString.data(), &list, &count);
  if (listed != (utf8 ? STAVKOLL_OK : STAVKOLL_ERR_ARGUMENT)) Fail("the list's result", word);
  std::vector<std::string> fromList;
  std::size_t needed = 1;
  if (list != nullptr) {
    for (std::size_t i = 0; i < count; ++i) {
      if (list[i] == nullptr || !IsUtf8(list[i]) || *list[i] == '\0') Fail("a suggestion", word);
      fromList.emplace_back(list[i]);
      needed += fromList.back().size() + 1;
    }
    if (list[count] != nullptr) Fail("the list is not closed", word);
  }
  StavkollSpellerFreeList(list);

  // Exactly bufferSize bytes, so that a write past them is caught.
  std::vector<char> buffer(bufferSize);
  size_t reported = 0;
  const StavkollResult suggested = StavkollSpellerSuggest(
      speller.get(), cString.data(), bufferSize == 0 ? nullptr : buffer.data(), bufferSize, &reported);
  if (!utf8) {
    if (suggested != STAVKOLL_ERR_ARGUMENT) Fail("a word that is not UTF-8 has suggestions", word);
    return 0;
  }
  if (reported != needed) Fail("the size needed", word);
  if (bufferSize < needed) {
    if (suggested != STAVKOLL_ERR_BUFFER_TOO_SMALL) Fail("a buffer too small", word);
    if (bufferSize > 0 && buffer[0] != '\0') Fail("a buffer too small is not emptied", word);
    return 0;
  }
  if (suggested != STAVKOLL_OK) Fail("the buffer's result", word);
  if (ListOf(buffer.data()) != fromList) Fail("the two lists differ", word);
  return 0;
}
