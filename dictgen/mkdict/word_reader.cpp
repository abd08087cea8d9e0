/*
 * Turns a word list into a sorted set of distinct words in the dictionary's character set. Each
 * line passes through decoding, the checks and the conversion in that order, and the first step
 * that refuses it reports it and ends its turn. The checks look at the decoded text, before
 * conversion, so they do not depend on the character set asked for.
 */
#include "word_reader.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "platform/ansi_case.h"

namespace stavkoll::mkdict {
namespace {

// Control characters cannot be part of a word; 0x01 even opens an ending list.
bool HoldsControl(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
}

bool HoldsCapital(const std::string& windows1252) {
  return std::any_of(windows1252.begin(), windows1252.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return platform::CharLowerA(b) != b;
  });
}

}  // namespace

WordSet ReadWords(std::istream& in, const std::string& name, InputEncoding encoding,
                  TextCharset charset, std::ostream& diagnostics) {
  WordSet set;
  std::string line;
  std::size_t number = 0;
  auto skip = [&](const char* reason) {
    diagnostics << name << ':' << number << ": skipped: " << reason << '\n';
    ++set.skipped;
  };
  while (std::getline(in, line)) {
    ++number;
    // getline takes off only the LF. A CR left by a CRLF file would fail the control character
    // check below and cost every line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const Decoded decoded = DecodeLine(line, encoding);
    if (decoded.error != nullptr) {
      skip(decoded.error);
      continue;
    }
    if (HoldsControl(decoded.text)) {
      skip("a control character");
      continue;
    }
    if (decoded.text.size() > kMaxWordLength) {
      skip("longer than 999 bytes");
      continue;
    }
    std::optional<std::string> text = ToDictionaryText(decoded.text, charset);
    if (!text) {
      skip("a character that Mac Roman cannot hold");
      continue;
    }
    // Asked only once the word is sure to be kept, so a skipped line never sets the flag.
    if (HoldsCapital(decoded.text)) set.hasCapital = true;
    set.words.push_back(std::move(*text));
  }
  // std::string compares as unsigned bytes (char_traits<char>::compare).
  std::sort(set.words.begin(), set.words.end());
  // unique drops only equal neighbours, so the sort must come first.
  set.words.erase(std::unique(set.words.begin(), set.words.end()), set.words.end());
  return set;
}

}  // namespace stavkoll::mkdict
