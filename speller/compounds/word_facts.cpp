/*
 * Guesses what kind of word a Swedish word is by adding or cutting endings and asking whether the
 * results are listed. IsNounBase carries most of the judgement: IsNounForm and IsDefiniteNoun cut
 * an ending and pass it the stem, so a change there moves their answers too. Nothing is kept
 * between calls.
 */
#include "word_facts.h"

#include <array>
#include <string>

#include "windows1252.h"

namespace stavkoll::compounds {

bool EndsInVowel(std::string_view word) {
  // The size less one would wrap on an empty word.
  if (word.empty()) return false;
  // The last character, which may take two bytes (å, ä, ö, é, y).
  std::size_t start = word.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(word[start]) & 0xC0) == 0x80) --start;
  std::size_t pos = start;
  const char32_t last = text::DecodeUtf8(word, pos);
  return std::u32string_view(U"aeiouyåäöé").find(last) != std::u32string_view::npos;
}

// A word equal to the ending does not count, so a stem cut after this test has at least one byte.
bool EndsWith(std::string_view word, std::string_view end) {
  return word.size() > end.size() && word.substr(word.size() - end.size()) == end;
}

bool IsNounBase(std::string_view word, const WordFacts& facts) {
  // These endings are turned down before any lookup, whatever forms are listed.
  if (EndsWith(word, "ar") || EndsWith(word, "er") || EndsWith(word, "ir")) return false;
  const std::string w(word);
  // Not "t" after a vowel: "skapat" is a verb's, far more often than a
  // noun's as in "kaffet".
  const bool definite = facts.IsListed(w + "en") || facts.IsListed(w + "et") ||
                        (EndsInVowel(w) && facts.IsListed(w + "n"));
  if (!definite) return false;
  // A participle has all three: "angiven", "angivet", "angivna".
  if (facts.IsListed(w + "na") && facts.IsListed(w + "en") && facts.IsListed(w + "et")) {
    return false;
  }
  const bool withA = facts.IsListed(w + "a");
  if (withA && facts.IsListed(w + "t")) return false;
  // The word may itself be an adjective's neuter: "tomt" gives the stem "tom", and doubling its
  // last letter finds "tomma".
  if (EndsWith(w, "t")) {
    const std::string stem = w.substr(0, w.size() - 1);
    if (facts.IsListed(stem) &&
        (facts.IsListed(stem + "a") || facts.IsListed(stem + stem.back() + "a"))) {
      return false;
    }
  }
  return true;
}

bool IsNounForm(std::string_view word, const WordFacts& facts) {
  if (IsNounBase(word, facts)) return true;
  // Each ending is tried until one fits. "karaktärer" loses "er", and then needs "karaktärerna"
  // listed and "karaktära" not.
  static constexpr std::string_view kEndings[] = {"ar", "er", "or", "en", "et", "n"};
  for (std::string_view ending : kEndings) {
    if (!EndsWith(word, ending)) continue;
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    if (ending.size() == 1 && !EndsInVowel(stem)) continue;
    if (!facts.IsListed(stem) || !IsNounBase(stem, facts)) continue;
    // "hamnar" of "hamna" and "passar" of "passa" are verbs more often.
    if (ending.back() == 'r' &&
        (!facts.IsListed(std::string(word) + "na") || facts.IsListed(std::string(stem) + "a"))) {
      continue;
    }
    return true;
  }
  return false;
}

// The same definite-form test as in IsNounBase without its exclusions; keep the two alike.
bool HasNounForms(std::string_view word, const WordFacts& facts) {
  const std::string w(word);
  return facts.IsListed(w + "en") || facts.IsListed(w + "et") ||
         (EndsInVowel(w) && facts.IsListed(w + "n"));
}

bool IsParticiple(std::string_view word, const WordFacts& facts) {
  const std::string w(word);
  // For an empty word the length wraps to the largest size, which substr limits to the empty text.
  const std::string stem = w.substr(0, w.size() - 1);
  if (EndsWith(w, "at")) return facts.IsListed(stem + "d") && facts.IsListed(stem + "de");
  // The plural drops the vowel as well, so two letters are cut: "givet" gives "giv" and then
  // "givna".
  if (EndsWith(w, "et")) {
    return facts.IsListed(stem + "n") && facts.IsListed(w.substr(0, w.size() - 2) + "na");
  }
  if (EndsWith(w, "d")) return facts.IsListed(stem + "t") && facts.IsListed(w + "a");
  return false;
}

bool IsDefinitePlural(std::string_view word, const WordFacts& facts) {
  if (!EndsWith(word, "na")) return false;
  const std::string_view plural = word.substr(0, word.size() - 2);
  // Only a plural in "r" counts: "äpplena" leaves "äpple" and is refused.
  return EndsWith(plural, "r") && facts.IsListed(plural);
}

bool LooksLikeVerb(std::string_view word, const WordFacts& facts) {
  if (EndsWith(word, "ade")) return true;
  if (!EndsWith(word, "a")) return false;
  const std::string w(word);
  // The second question finds verbs whose present tense keeps the "a", as "hamna" in "hamnar".
  return facts.IsListed(w.substr(0, w.size() - 1) + "er") || facts.IsListed(w + "r");
}

bool IsDefiniteNoun(std::string_view word, const WordFacts& facts) {
  for (std::string_view ending : {std::string_view("en"), std::string_view("et"),
                                  std::string_view("n"), std::string_view("t")}) {
    if (!EndsWith(word, ending)) continue;
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    // A single letter is an ending only after a vowel. "händelsen" fails with "en", which leaves
    // "händels", and passes with "n", which leaves "händelse".
    if (ending.size() == 1 && !EndsInVowel(stem)) continue;
    if (facts.IsListed(stem) && IsNounBase(stem, facts)) return true;
  }
  return false;
}

}  // namespace stavkoll::compounds
