// Splits a line of UTF-8 text into the words a Swedish reader sees.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::speller {

// The longest word, in bytes of UTF-8, that is checked as a word. No word of
// a language comes near it (Swedish compounds chained with hyphens stay well
// under 200 bytes), but a text may hold a blob without blanks (base64, a
// minified line). A longer token is a word all the same, reported unknown
// and without suggestions: the work on a word then never grows with the
// length of a blob, and no suggestion is longer than a word can be.
inline constexpr std::size_t kLongestWord = 1024;

struct Token {
  std::string text;             // the word's bytes exactly as in the line
  std::size_t byteOffset = 0;   // where the word starts in the line, in bytes
  std::size_t charOffset = 0;   // where it starts, in characters (0 first)
  bool followedByPeriod = false;  // a '.' right behind it ("bl.a", "adr")
  // A number or an address: nothing to check, though a client that pairs
  // answers with words by their order still expects an answer for it.
  bool skipped = false;
};

// Words are runs of letters (IsLetter). A hyphen, apostrophe, colon or
// period between two letters belongs to the word: "e-post", "d'Arc",
// "TV:n", "bl.a"; at either end it does not ("-och", "sjuk-").
// Skipped whole: a run that contains a digit ("1800-talet", "mp3"), and a
// blank-separated piece of text that is a web address or an e-mail address
// ("https://example.se/sida", "www.example.se", "ann@example.se").
// Invisible characters (IsInvisible) separate words like punctuation.
// A byte that is not valid UTF-8 counts as part of a word, so that the word
// is reported rather than split.
class Tokenizer {
 public:
  // The words of a line, without the skipped tokens.
  static std::vector<Token> Split(std::string_view line);

  // Calls visit with every token of the line in order, skipped ones
  // included. Takes time linear in the line and holds one token at a time,
  // so a line of many megabytes costs little more than itself.
  static void ForEach(std::string_view line, const std::function<void(const Token&)>& visit);
};

}  // namespace stavkoll::speller
