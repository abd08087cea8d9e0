// Compounds written apart ("käll koden" for "källkoden", "1800 talet" for
// "1800-talet"): the pairs of neighbouring words of a line that a Swedish
// reader writes as one word. Swedish joins its compounds, so a pair that the
// dictionaries would accept as one word is often a fault; but many such pairs
// are also good Swedish as two words ("gör allt för att", "en gammal bil"),
// so a pair is reported only on evidence that holds up on proofread prose:
//
// - certain: the first word cannot stand alone but may begin a compound
//   ("käll", "skol"), or a number is followed by a suffix that only joins a
//   number ("talet", "åring");
// - likely: both words stand alone, and the joined form is a word the
//   dictionaries list ("sjuk sköterska"; of small words only those often
//   written apart, "där för", "i från"), or both are nouns in their base
//   form and the pair a compound of the data ("katt mat"), or an
//   intensifier comes before its word ("jätte glad"), or a name that
//   begins a sentence before a definite noun ("Borås polisen"). Left alone:
//   phrases that are good Swedish as two words ("i dag", "allt för att"),
//   an adjective or participle where the pair is a phrase ("ny version",
//   "namn givet"), bare nouns in a list ("länk namn sökväg"), an option and
//   its value ("--display namn"), a measure after a number.
//
// Never paired: words with anything but one space between them
// (punctuation, markup blanked to spaces, a tab), words on different lines
// (a line is all the finder sees), a capitalised word that does not begin a
// sentence (a name), a word in all capitals, and a word of the user's own.
// The work is linear in the line: each neighbouring pair costs a fixed
// number of lookups, and words longer than kLongestPairedWord bytes are
// not paired.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "word_facts.h"

namespace stavkoll::compounds {

enum class SplitKind { kCertain, kLikely };

// A token of the line as the finder takes it (the speller layer's tokenizer
// gives them): the word's bytes and where they are, in order.
struct LineWord {
  std::string_view text;       // UTF-8, a view into the line
  std::size_t byteOffset = 0;  // in the line
  std::size_t charOffset = 0;  // in characters, for the front ends' columns
  bool number = false;         // a run of digits, which the checker skips
};

// One pair found: the span covers both words and the space between them.
struct WrittenApart {
  SplitKind kind = SplitKind::kCertain;
  std::size_t firstWord = 0;   // index of the first word in the LineWords
  std::size_t byteOffset = 0;  // where the first word starts
  std::size_t byteLength = 0;  // to the end of the second word
  std::size_t charOffset = 0;
  std::size_t charLength = 0;
  std::string written;  // "käll koden"
  std::string joined;   // "källkoden"
};

// Words longer than this are not paired: no Swedish compound part is, and
// it bounds the joined forms looked up.
inline constexpr std::size_t kLongestPairedWord = 60;

// The pairs of a line, in the order of the line; a word belongs to one pair
// at most. words are the line's tokens in order, the skipped ones (numbers)
// included, each a view into line. Certain pairs are always given; likely
// ones only with likely set.
enum class LikelyPairs { kLeaveOut, kReport };
std::vector<WrittenApart> FindWrittenApart(std::string_view line,
                                           const std::vector<LineWord>& words,
                                           const WordFacts& facts, LikelyPairs likely);

}  // namespace stavkoll::compounds
