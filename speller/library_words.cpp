#include "library_words.h"

#include "stavkoll.h"
#include "windows1252.h"

namespace stavkoll::speller {

using compounds::WrittenCapital;
using text::ConversionProblem;
using text::Utf8ToWindows1252;

// The library's found flags for a word, 0 when it cannot be asked.
std::uint32_t FoundFlags(std::string_view utf8) {
  std::string bytes;
  if (Utf8ToWindows1252(utf8, bytes) != ConversionProblem::kNone) return 0;
  std::uint32_t found = 0;
  if (TRVFindWord(bytes.c_str(), &found) != TRV_OK) return 0;
  return found;
}

bool KnownAsWritten(std::string_view utf8) {
  return (FoundFlags(utf8) & TRV_FOUND_AS_WRITTEN) != 0;
}

// A Windows-1252 word that the dictionaries hold exactly as written. The
// REP guard asks this for every replacement that matches a compound, so
// the word's NUL-terminated copy is kept from call to call (one speller a
// program, as the library's state is one).
bool ListedAsWritten(std::string_view bytes) {
  static std::string word;
  word.assign(bytes);
  std::uint32_t found = 0;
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

}  // namespace stavkoll::speller
