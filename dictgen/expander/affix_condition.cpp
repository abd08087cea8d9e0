/*
 * Parses an affix condition into one element per character position and tests it against either
 * end of a word. MatchesStart walks elements and characters forward; MatchesEnd walks both
 * backward, with DecodeBefore finding where the preceding UTF-8 character starts. Both stop at the
 * first misfit, and a condition without elements fits any word, the empty one included.
 */
#include "affix_condition.h"

#include "windows1252.h"

namespace stavkoll::expand {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The character that ends at word[end - 1], moving end to its first byte.
char32_t DecodeBefore(std::string_view word, std::size_t& end) {
  // end must be at least 1. The step back covers at most three continuation bytes, since a UTF-8
  // character has at most four bytes.
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && IsContinuation(word[start])) --start;
  std::size_t pos = start;
  const char32_t c = text::DecodeUtf8(word, pos);
  if (pos != end) {
    // Not one well-formed character: take the last byte alone, as the
    // forward decoder would.
    end -= 1;
    return text::kInvalidUtf8;
  }
  end = start;
  return c;
}

}  // namespace

bool AffixCondition::Element::Fits(char32_t c) const {
  if (any) return true;
  const bool listed = chars.find(c) != std::u32string::npos;
  return listed != negated;
}

std::optional<AffixCondition> AffixCondition::Parse(std::string_view text) {
  AffixCondition condition;
  // A lone dot leaves no elements, while ".." demands two characters.
  if (text == ".") return condition;
  for (std::size_t pos = 0; pos < text.size();) {
    Element element;
    if (text[pos] == '.') {
      element.any = true;
      ++pos;
    } else if (text[pos] == '[') {
      ++pos;
      if (pos < text.size() && text[pos] == '^') {
        element.negated = true;
        ++pos;
      }
      while (pos < text.size() && text[pos] != ']') {
        const char32_t c = text::DecodeUtf8(text, pos);
        if (c == text::kInvalidUtf8) return std::nullopt;
        element.chars.push_back(c);
      }
      if (pos == text.size()) return std::nullopt;
      ++pos;  // ']'
    } else {
      const char32_t c = text::DecodeUtf8(text, pos);
      if (c == text::kInvalidUtf8) return std::nullopt;
      element.chars.push_back(c);
    }
    condition.elements_.push_back(std::move(element));
  }
  return condition;
}

bool AffixCondition::MatchesEnd(std::string_view word) const {
  std::size_t end = word.size();
  // With "[^fglt]å" on "slå", å fits and end drops from 4 to 2, then 'l' is in the negated set, so
  // the result is false.
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    if (end == 0) return false;
    if (!it->Fits(DecodeBefore(word, end))) return false;
  }
  return true;
}

bool AffixCondition::MatchesStart(std::string_view word) const {
  std::size_t pos = 0;
  for (const Element& element : elements_) {
    if (pos == word.size()) return false;
    if (!element.Fits(text::DecodeUtf8(word, pos))) return false;
  }
  return true;
}

}  // namespace stavkoll::expand
