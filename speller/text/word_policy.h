// Which words a host's text has and when one is right, the same for every
// front end: hosts differ only in how they hand a word over, and each
// front end names its kind of host, so that "torsdag." in a word
// processor, "osv" from an editor that cut its period and "osv." in a
// pipe get one answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "speller.h"

namespace stavkoll::speller {

enum class HostKind {
  // The layer is given text and finds the words itself (the command-line
  // checker, the language server, Python's check_text): a word is
  // followed by a period or not, as the text shows.
  kPipe,
  // The host cuts the words itself, at the characters it takes for
  // letters, and drops the punctuation around them, the final period of
  // "osv." and "t.ex." too (Enchant's hosts, Python's check()). A word
  // that is known only with a period behind it is known without one.
  kCutsWords,
  // The host hands over a word with the punctuation that sticks to it
  // (LibreOffice's Writer: "torsdag.", "kundtjänst.", "sjuk-"). A word
  // handed over with its period is known when it is known without it; a
  // word without a period had none, so "osv" is not read as "osv.".
  kHandsPunctuation
};

// What the host's user asked to be checked.
struct WordPolicy {
  HostKind host = HostKind::kPipe;
  // Words with a digit ("covid-19", "H2O", "TEST123", "ABC806-dator"):
  // skipped, as the tokenizer skips them, unless asked for.
  bool checkDigits = false;
  // Words in all capitals ("KOMER"): checked, with the case policy
  // ("BIL" through "bil"), unless the host says otherwise.
  bool checkAllCapitals = true;
  // Whether capitals are part of the spelling: when false, a word known in
  // another case form is right as well ("stockholm", "bIL").
  bool checkCapitalization = true;
};

// A word as a host handed it over, taken apart: the characters that take
// no room on screen dropped (a soft hyphen or zero-width space inside
// "kund\u00ADtjänst" joins its halves), and for a host that hands over
// punctuation the final period and a hyphen at the end ("sjuk-" of "sjuk-
// och hälsovård") set aside, to be given back on the suggestions.
struct HostWord {
  std::string core;    // what is checked: "torsdag", "bl.a", "sjuk"
  std::string ending;  // what was set aside: ".", "-", or empty
};
HostWord HostWordOf(std::string_view word, HostKind host);

// True when the word contains one of the digits 0 to 9.
bool HasDigit(std::string_view word);

// Whether a word handed over by a host is right under the policy. Skipped
// words (digits, capitals the host does not check) and a word that is
// nothing but invisible characters are right; the empty word, a word that
// is not UTF-8 or has a character Windows-1252 lacks are not.
bool IsCorrectWord(const Speller& speller, std::string_view word, const WordPolicy& policy);

// Whether a piece of text that a host took for one word has nothing
// unknown in it: each word the tokenizer finds is known (the last one
// perhaps without its final period, when the host cuts words), and a
// piece in which it finds none ("mp3", "1800-talet", an address) is right.
bool IsCorrectText(const Speller& speller, std::string_view text, const WordPolicy& policy);

// The suggestions for a word a host handed over, in the speller's order,
// each with the ending the word had ("kundtjänts." -> "kundtjänst.");
// empty for a right word.
std::vector<std::string> SuggestForWord(const Speller& speller, std::string_view word,
                                        const WordPolicy& policy);

}  // namespace stavkoll::speller
