// What the finder of compounds written apart asks about single words, and
// what their other forms tell of them: a seam the speller layer fills from
// its dictionaries and compound data, a test or a fuzz target from a
// fixture.
#pragma once

#include <cstdint>
#include <string_view>

namespace stavkoll::compounds {

// What the finder asks about words; the speller layer answers from its
// dictionaries, a fuzz target or a test from a fixture. Every word is UTF-8.
class WordFacts {
 public:
  virtual ~WordFacts() = default;
  // Whether the word stands alone: a listed word, in any of the capitals
  // the checker allows ("Bil" through "bil"). A compound the check accepts
  // ("kaffebryggare") stands alone too.
  virtual bool StandsAlone(std::string_view word) const = 0;
  // Whether the dictionaries list the word as written, compounds aside.
  virtual bool IsListed(std::string_view word) const = 0;
  // Whether the word check accepts it: listed, or a compound of the data.
  virtual bool IsAccepted(std::string_view word) const = 0;
  // Whether the word is one the user added; it is never part of a pair.
  virtual bool IsUsersWord(std::string_view word) const = 0;
  // The word's compound roles (Role bits of compound_data.h), 0 for none.
  virtual std::uint8_t RolesOf(std::string_view lowerWord) const = 0;
};

// Guesses of a word's class from which of its forms the dictionaries list,
// for Swedish: the dictionary has no parts of speech, but a noun has its
// definite form, an adjective its neuter and plural, a participle its
// three forms. Each asks facts a handful of IsListed questions. Words are
// UTF-8, in lower case.

// A noun in its base form, which Swedish does not set before another noun
// as a word of its own ("katt mat"): it has a definite form ("katten",
// "mamman") and none of the forms that would make it an adjective ("sjukt"
// and "sjuka"; "tomt" of "tom", "tomma") or a verb in the present tense
// ("visar" beside "visaren").
bool IsNounBase(std::string_view word, const WordFacts& facts);
// A form of a noun: its base form, its definite form ("polisen"), or a
// plural that has its definite plural ("karaktärer", "karaktärerna"); not
// a verb in the present tense, which ends as a plural does ("innehåller",
// "saknar").
bool IsNounForm(std::string_view word, const WordFacts& facts);
// Whether the word has the forms of a noun, whatever else it may be:
// "fil" ("filen"), "version" ("versionen"), "företag" ("företaget").
bool HasNounForms(std::string_view word, const WordFacts& facts);
// A definite form of a noun ("polisen", "händelsen", "huset").
bool IsDefiniteNoun(std::string_view word, const WordFacts& facts);
// A definite plural: "sidorna" of "sidor", "nivåerna" of "nivåer".
bool IsDefinitePlural(std::string_view word, const WordFacts& facts);
// A participle, known by two of its other forms: "delat" by "delad" and
// "delade", "givet" by "given" and "givna", "gjord" by "gjort" and
// "gjorda" ("mat" is no participle though "mad" is a word).
bool IsParticiple(std::string_view word, const WordFacts& facts);
// A verb that is also a noun's form: "sträcka" beside "sträcker", "lära"
// beside "lär", "saknade".
bool LooksLikeVerb(std::string_view word, const WordFacts& facts);

bool EndsWith(std::string_view word, std::string_view end);
// Whether the last letter is a vowel (å, ä, ö, é and y too).
bool EndsInVowel(std::string_view word);

}  // namespace stavkoll::compounds
