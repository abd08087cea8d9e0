/*
 * Judges a host's text by splitting it into tokens and asking the speller about each, up to the
 * first unknown one.
 */
#include "host_words.h"

#include "tokenizer.h"
#include "windows1252.h"

namespace stavkoll::speller::c_interface {

bool IsUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (text::DecodeUtf8(text, pos) == text::kInvalidUtf8) return false;
  }
  return true;
}

bool IsCorrectWord(const Speller& speller, std::string_view text) {
  // Measured before tokenizing, so an oversized blob costs no split.
  if (text.size() > kLongestWord) return false;
  for (const Token& token : Tokenizer::Split(text)) {
    if (!IsKnown(speller.CheckToken(token).verdict)) return false;
  }
  return true;
}

}  // namespace stavkoll::speller::c_interface
