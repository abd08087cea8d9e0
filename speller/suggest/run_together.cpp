/*
 * Puts the missing blanks back into a word in two passes that fill one list. The word is first
 * compared with a fixed table, the only source of phrases of three or more words; then each cut
 * between two characters is offered to isPhrase as a pair of words.
 */
#include "run_together.h"

#include <algorithm>
#include <iterator>

namespace stavkoll::speller {
namespace {

// Phrases that writers often run together, and that the checker would
// otherwise mend as a misspelling ("föratt" -> "förart").
constexpr std::string_view kCommonPhrases[] = {
    "för att",    "på väg",     "en del",       "i alla fall",  "till exempel", "i och med",
    "så att",     "efter att",  "utan att",     "för mycket",   "hur mycket",   "en gång",
    "i stort sett", "på grund av", "i princip", "till slut",    "på riktigt",   "hela tiden",
    "för övrigt", "med mera",   "i varje fall", "på så sätt",   "för det mesta", "över huvud taget",
    "inte alls",  "lite grann", "till och med", "i fråga",      "på gång",      "av och till",
    "i sin tur",  "i tid",      "på nytt",      "ett tag",      "en stund",     "i början",
    "till sist",  "på tal om",  "för det",      "det är",       "är det",       "kan vara",
    "i själva verket", "om igen", "för sent",   "i onödan",     "hur som helst", "på sistone"};

std::string WithoutBlanks(std::string_view phrase) {
  std::string out;
  std::copy_if(phrase.begin(), phrase.end(), std::back_inserter(out), [](char c) { return c != ' '; });
  return out;
}

}  // namespace

std::vector<std::string> RunTogetherSplits(
    std::string_view lowerWord, const std::function<bool(std::string_view)>& isPhrase) {
  std::vector<std::string> out;
  // Lengths are in bytes: "påväg" counts as 7. At 40 bytes the loop over cuts makes at most 39
  // lookups.
  if (lowerWord.size() < 3 || lowerWord.size() > kLongestRunTogether) return out;
  for (std::string_view phrase : kCommonPhrases) {
    if (WithoutBlanks(phrase) == lowerWord) out.emplace_back(phrase);
  }
  // Both halves stay non-empty. In "föratt", cut 2 falls inside "ö" and is skipped; cut 4 gives
  // "för att".
  for (std::size_t cut = 1; cut < lowerWord.size(); ++cut) {
    // Only between characters, never inside one's UTF-8 bytes.
    if ((static_cast<unsigned char>(lowerWord[cut]) & 0xC0) == 0x80) continue;
    std::string phrase(lowerWord.substr(0, cut));
    phrase.append(" ").append(lowerWord.substr(cut));
    // A two-word table phrase can turn up again here; searching out first drops it and spares the
    // lookup.
    if (std::find(out.begin(), out.end(), phrase) == out.end() && isPhrase(phrase)) {
      out.push_back(std::move(phrase));
    }
  }
  return out;
}

}  // namespace stavkoll::speller
