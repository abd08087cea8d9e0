#include "written_apart.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "compound_data.h"
#include "letters.h"
#include "windows1252.h"

namespace stavkoll::compounds {
namespace {

using speller::CaseShape;
using speller::ShapeOf;

// Suffixes that join a number with a hyphen and never follow one as a
// word of their own: "1800-talet", "16-åring", "3-åriga".
constexpr std::string_view kNumberSuffixes[] = {
    "tal",     "talet",    "talets",    "tals",     "talist",    "talister", "åring",  "åringen",
    "åringar", "åringarna", "åringens", "årig",     "åriga",     "årigt",    "årsdag", "årsdagen",
    "procentig", "procentiga", "procentigt", "gradig", "gradiga", "gradigt"};

// Pairs whose joined form the dictionaries list but which are good Swedish
// as two words, often more often so: "i dag" beside "idag", "var för sig",
// "ut över havet", "upp till tio".
constexpr std::string_view kGoodAsTwoWords[] = {
    "av och",   "bak om",    "efter som", "en gång",  "fram för",    "för det",  "för mycket",
    "i dag",    "i fjol",    "i form",    "i går",    "i hop",       "i kapp",   "i kring",
    "i kväll",  "i morgon",  "i morse",   "i natt",   "i stället",   "i år",     "in till",
    "med an",   "om igen",   "på nytt",   "så som",   "så vitt",     "till dess", "till exempel",
    "till och", "under tiden", "upp till", "ut efter", "ut över",    "var för",  "över allt",
    "över huvud"};

// "allt för" is one word before what it makes stronger ("alltför
// mycket"), two before its object: "gör allt för att", "allt för dig".
constexpr std::string_view kObjectsOfFor[] = {
    "att", "alla", "de",   "dem", "den", "det",  "dig",  "dina", "ditt", "er", "era",
    "ett", "en",   "henne", "honom", "mig", "min", "mina", "oss",  "sig",  "sin", "sina"};

// Joined forms whose parts are small words that Swedish also uses on their
// own, but which are seldom good Swedish written apart: "där för",
// "i från", "till baka".
constexpr std::string_view kOftenWrittenApart[] = {
    "alltför",  "bredvid",    "därefter",  "genomsnitt",  "därför",    "därifrån",  "emellan",
    "emellertid", "härifrån", "ibland",    "ifrån",     "igen",      "ihop",
    "ihåg",     "ingenting",  "isär",      "iväg",      "någonstans", "någonting",
    "omkring",  "tillbaka", "tillsammans"};

// Small words (pronouns, prepositions, conjunctions, auxiliaries, common
// adverbs) that make a listed word with their neighbour by chance far more
// often than by a fault: "med en" is no "meden", "i den" no "iden", "de kan"
// no "dekan".
constexpr std::string_view kSmallWords[] = {
    "all",    "alla",    "allt",    "alltid",  "aldrig",  "andra",   "annan",   "annat",
    "att",    "av",      "bakom",   "bara",    "bland",   "bli",     "blev",    "blir",
    "blivit", "bort",    "borde",   "bör",     "både",    "båda",    "de",      "dem",
    "den",    "denna",   "denne",   "deras",   "dess",    "dessa",   "det",     "detta",
    "dig",    "din",     "dina",    "dit",     "ditt",    "dock",    "du",      "då",
    "där",    "efter",   "eftersom", "ej",     "eller",   "en",      "enligt",  "er",
    "era",    "ert",     "ett",     "fast",    "fem",     "fick",    "flera",   "fler",
    "fortfarande", "fram", "framför", "från",  "fyra",    "få",      "får",     "för",
    "före",   "första",  "ganska",  "genom",   "gick",    "gjorde",  "gå",      "går",
    "göra",   "gör",     "ha",      "hade",    "haft",    "han",     "hans",    "har",
    "helt",   "hem",     "henne",   "hennes",  "hit",     "hon",     "honom",   "hos",
    "hur",    "här",     "i",       "ibland",  "icke",    "igen",    "in",      "inga",
    "ingen",  "inget",   "inom",    "innan",   "inte",    "jag",     "ju",      "just",
    "kan",    "kanske",  "kring",   "kunde",   "kunna",   "kvar",    "lite",    "längs",
    "man",    "med",     "medan",   "mellan",  "men",     "mer",     "mest",    "mig",
    "min",    "mina",    "mindre",  "minst",   "mitt",    "mot",     "mycket",  "många",
    "måste",  "ned",     "ner",     "nio",     "nedan",   "ovan",    "på",      "nästan",     "nog",     "nu",      "någon",   "något",
    "några",  "när",     "och",     "också",   "ofta",    "om",      "oss",     "per",
    "redan",  "runt",    "samma",   "samt",    "sedan",   "sen",     "sex",     "sig",
    "sin",    "sina",    "sitt",    "sju",     "ska",     "skall",   "skulle",  "som",
    "så",     "ta",      "tar",     "tas",     "till",    "tills",   "tio",     "tog",
    "tre",    "trots",   "två",     "under",   "upp",     "ur",      "ut",      "utan",
    "utom",   "var",     "vara",    "varit",   "varför",  "varje",   "vad",     "vem",
    "vi",     "via",     "vid",     "vilka",   "vilken",  "vilket",  "vill",    "ville",
    "väl",    "åt",      "åtta",    "än",      "ändå",    "även",    "är",      "över",
    "alltså", "mera",    "ni",      "vår",     "vårt",    "våra",    "kom",
    "allra",  "långt",   "näst",    "små",     "tidigare", "överens", "själv",   "satt",
    // English, which Swedish texts quote: "If an", "The login".
    "a",      "an",      "and",     "if",      "is",      "of",      "or",      "the",
    "to"};

// Words that stand before a noun as adjectives or verbs far more often than
// they begin a compound with it: "fel antal", "ny version", "skriv text",
// "tomt värde".
constexpr std::string_view kNotNouns[] = {
    "andra",  "ange",   "använd", "bra",   "byt",    "del",    "direkt",
    "fel",    "fri",    "gratis", "halva", "hela",   "kort",   "kör",    "läs",
    "nästa",  "ny",     "nytt",   "privat", "rätt",  "sista",  "skriv",  "små",
    "stor",   "sök",    "tomt",   "tredje", "tryck", "typ",    "visa",   "välj",
    "öppen",  "binär",  "permanent", "platt", "kompakt", "kontra", "mängd", "massa",
    "höger",  "vänster", "värd", "själv", "grund",
    "vilt",   "rad",    "lika",   "grupp",  "serie",  "kategori", "del",   "allra",  "max",   "minus",  "absolut", "konstant", "enkel", "lätt"};

// Endings of adjectives and participles: "oberoende", "fristående",
// "vänlig", "logisk".
constexpr std::string_view kAdjectiveEndings[] = {
    "ande", "ende", "ig", "isk", "lig", "bar", "sam", "ell", "iv", "sta"};

// Words that make an adjective stronger only when joined to it: "jätteglad",
// "supersnabb".
constexpr std::string_view kIntensifiers[] = {"jätte", "mega", "super"};

// Whether word is in one of the tables above, each sorted once. Most
// words of a text are longer than any small word, which the length tells
// without a search.
template <const auto& kTable>
bool InTable(std::string_view word) {
  struct Sorted {
    std::vector<std::string_view> words;
    std::size_t longest = 0;
  };
  static const Sorted sorted = [] {
    Sorted table{{std::begin(kTable), std::end(kTable)}, 0};
    std::sort(table.words.begin(), table.words.end());
    for (std::string_view w : table.words) table.longest = std::max(table.longest, w.size());
    return table;
  }();
  return word.size() <= sorted.longest &&
         std::binary_search(sorted.words.begin(), sorted.words.end(), word);
}

bool IsGoodAsTwoWords(std::string_view first, std::string_view second, std::string_view next) {
  std::string pair;
  pair.append(first).append(" ").append(second);
  if (InTable<kGoodAsTwoWords>(pair)) return true;
  return pair == "allt för" && InTable<kObjectsOfFor>(next);
}

bool LooksLikeAdjective(std::string_view word) {
  if (InTable<kNotNouns>(word)) return true;
  return std::any_of(std::begin(kAdjectiveEndings), std::end(kAdjectiveEndings),
                     [word](std::string_view end) {
                       return word.size() > end.size() + 2 &&
                              word.substr(word.size() - end.size()) == end;
                     });
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
}

std::size_t CharCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Whether the word at offset begins a sentence: nothing but blanks,
// opening quotes and brackets before it on the line, or the end of a
// sentence.
bool BeginsSentence(std::string_view line, std::size_t offset) {
  while (offset > 0) {
    const char c = line[offset - 1];
    if (c == ' ' || c == '\t' || c == '"' || c == '(' || c == '\'') {
      --offset;
      continue;
    }
    return c == '.' || c == '!' || c == '?' || c == ':';
  }
  return true;
}

class Finder {
 public:
  Finder(std::string_view line, const std::vector<LineWord>& words, const WordFacts& facts,
         LikelyPairs likely)
      : line_(line), words_(words), facts_(facts), likely_(likely), known_(words.size()) {}

  std::vector<WrittenApart> Run() {
    std::vector<WrittenApart> out;
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
      if (Pair(i, out)) ++i;  // the second word is taken
    }
    return out;
  }

 private:
  // What a word is, found once although it is in two pairs.
  struct Known {
    bool found = false;
    CaseShape shape = CaseShape::kNoCapitals;
    bool small = false;   // in kSmallWords, as written
    bool stands = false;  // StandsAlone
  };
  const Known& KnownOf(std::size_t i) {
    Known& known = known_[i];
    if (!known.found) {
      known.found = true;
      known.shape = ShapeOf(words_[i].text);
      known.small = InTable<kSmallWords>(words_[i].text);
      known.stands = facts_.StandsAlone(words_[i].text);
    }
    return known;
  }

  bool Pair(std::size_t i, std::vector<WrittenApart>& out) {
    const LineWord& a = words_[i];
    const LineWord& b = words_[i + 1];
    const std::size_t aEnd = a.byteOffset + a.text.size();
    if (b.byteOffset != aEnd + 1 || line_[aEnd] != ' ') return false;
    if (a.text.size() > kLongestPairedWord || b.text.size() > kLongestPairedWord) return false;
    if (b.number || KnownOf(i + 1).shape != CaseShape::kNoCapitals) return false;
    if (a.number) return !facts_.IsUsersWord(b.text) && NumberPair(i, out);

    const CaseShape shape = KnownOf(i).shape;
    if (shape == CaseShape::kAllCapitals || shape == CaseShape::kMixed) return false;
    const bool capital = shape == CaseShape::kCapitalised;
    const bool atStart = BeginsSentence(line_, a.byteOffset);
    if (capital && CharCount(a.text) == 1) return LetterPair(i, out);
    if (capital && !atStart) return false;  // a name
    // An option's name or value ("--display namn", "-t typ").
    if (a.byteOffset > 0 && line_[a.byteOffset - 1] == '-') return false;
    const bool stands = KnownOf(i).stands;
    if (stands && (likely_ == LikelyPairs::kLeaveOut || !KnownOf(i + 1).stands)) return false;
    // "med en", "i den": small words pair only as the few that are often
    // written apart ("där för").
    if (KnownOf(i).small && KnownOf(i + 1).small && !capital) {
      std::string pair(a.text);
      pair.append(b.text);
      if (!InTable<kOftenWrittenApart>(pair)) return false;
    }
    if (facts_.IsUsersWord(b.text) || facts_.IsUsersWord(a.text)) return false;
    const std::string first = capital ? speller::LowerCased(a.text) : std::string(a.text);
    if (capital && facts_.IsUsersWord(first)) return false;
    const std::string joined = std::string(a.text) + std::string(b.text);
    const std::string joinedLower = first + std::string(b.text);

    if (!stands) {
      // A part that cannot stand alone: written apart or misspelt, and
      // the joined form tells which.
      if (CharCount(first) < 2 || CharCount(b.text) < 2 || KnownOf(i + 1).small) return false;
      // A word of no compound role, a fragment such as the "lu" of
      // "%lu rad", must be longer to count.
      const bool part = (facts_.RolesOf(first) & (kBegin | kMiddle)) != 0;
      if ((part || (CharCount(first) > 2 && facts_.IsListed(joinedLower))) &&
          facts_.IsAccepted(joined)) {
        Add(i, SplitKind::kCertain, joined, out);
        return true;
      }
      return false;
    }
    if (CharCount(b.text) < 2) return false;
    if (CharCount(first) < 2 && !InTable<kOftenWrittenApart>(joinedLower)) return false;
    if (capital && !facts_.StandsAlone(first)) return NamePair(i, out);
    // A measure after a number ("120 poäng ingenjörsutbildning").
    if (i > 0 && words_[i - 1].number) return false;
    // The cheap tests first: most neighbours in Swedish prose are or hold a
    // small word, which needs no lookup.
    bool likely = false;
    if ((capital ? InTable<kSmallWords>(first) : KnownOf(i).small) || KnownOf(i + 1).small) {
      likely = InTable<kOftenWrittenApart>(joinedLower) && facts_.IsListed(joinedLower);
    } else if (facts_.IsListed(joinedLower)) {
      // "ny ankomna" but not "ny version"; and not a participle after its
      // subject ("namn givet", "redo gjord").
      likely = !(LooksLikeAdjective(first) &&
                 (HasNounForms(b.text, facts_) || IsNounForm(b.text, facts_) ||
                  IsDefinitePlural(b.text, facts_))) &&
               !IsParticiple(b.text, facts_);
    } else if (!LooksLikeAdjective(first) && (facts_.RolesOf(b.text) & kEnd) != 0) {
      if (InTable<kIntensifiers>(first)) {
        likely = true;
      } else if (IsNounBase(b.text, facts_) && !LooksLikeVerb(b.text, facts_) && !InList(i)) {
        // A noun before a noun in its base form, or a compound's genitive
        // that no dictionary lists ("tvåstegs teori"). Before a definite
        // form ("vilket paket sidan hör till") the first noun ends a
        // phrase far more often.
        likely = ((facts_.RolesOf(first) & kBegin) != 0 && IsNounBase(first, facts_)) ||
                 (EndsWith(first, "s") && !facts_.IsListed(first));
      }
    }
    if (!likely) return false;
    const std::string_view next = i + 2 < words_.size() ? words_[i + 2].text : std::string_view();
    if (IsGoodAsTwoWords(first, b.text, next) || !facts_.IsAccepted(joined)) return false;
    Add(i, SplitKind::kLikely, joined, out);
    return true;
  }

  // A name that begins a sentence and a definite noun: "Borås polisen" for
  // "Boråspolisen", "Fatima händelsen" for "Fatima-händelsen". Inside a
  // sentence a capitalised word is left alone.
  bool NamePair(std::size_t i, std::vector<WrittenApart>& out) {
    const LineWord& a = words_[i];
    const LineWord& b = words_[i + 1];
    // A name the dictionaries list with its capital ("Borås", not "The").
    if (InTable<kSmallWords>(b.text) || InTable<kSmallWords>(speller::LowerCased(a.text)) ||
        !facts_.IsListed(a.text) ||
        !IsDefiniteNoun(b.text, facts_)) {
      return false;
    }
    std::string joined = std::string(a.text) + std::string(b.text);
    if ((facts_.RolesOf(a.text) & kBegin) == 0 || !facts_.IsAccepted(joined)) {
      // A name that joins with a hyphen: not a genitive ("Zagrebs län").
      if (EndsWith(a.text, "s")) return false;
      joined = std::string(a.text) + "-" + std::string(b.text);
      if (!facts_.IsAccepted(joined)) return false;
    }
    Add(i, SplitKind::kLikely, joined, out);
    return true;
  }

  // A capital letter and a definite noun: "D kursen" for "D-kursen". Not
  // the letters that are words ("I boken").
  bool LetterPair(std::size_t i, std::vector<WrittenApart>& out) {
    const LineWord& a = words_[i];
    const LineWord& b = words_[i + 1];
    if (likely_ == LikelyPairs::kLeaveOut || a.text == "I" || a.text == "Å" || a.text == "Ö" ||
        InTable<kSmallWords>(b.text) || !IsDefiniteNoun(b.text, facts_)) {
      return false;
    }
    const std::string joined = std::string(a.text) + "-" + std::string(b.text);
    if (!facts_.IsAccepted(joined)) return false;
    Add(i, SplitKind::kLikely, joined, out);
    return true;
  }

  // Whether the pair at i stands in a list of bare nouns, as the syntax of
  // a command ("--install länk namn sökväg prioritet") or a table's head
  // ("användare system gäst") has them: a noun next to it on either side.
  bool InList(std::size_t i) {
    const auto bareNoun = [this](std::size_t k) {
      const LineWord& word = words_[k];
      return !word.number && KnownOf(k).shape == CaseShape::kNoCapitals && !KnownOf(k).small &&
             IsNounBase(word.text, facts_);
    };
    const auto joinedTo = [this](std::size_t left) {
      const LineWord& a = words_[left];
      const LineWord& b = words_[left + 1];
      return b.byteOffset == a.byteOffset + a.text.size() + 1 && line_[b.byteOffset - 1] == ' ';
    };
    return (i > 0 && joinedTo(i - 1) && bareNoun(i - 1)) ||
           (i + 2 < words_.size() && joinedTo(i + 1) && bareNoun(i + 2));
  }

  bool NumberPair(std::size_t i, std::vector<WrittenApart>& out) {
    const LineWord& a = words_[i];
    const LineWord& b = words_[i + 1];
    if (!IsDigits(a.text) ||
        !InTable<kNumberSuffixes>(b.text)) {
      return false;
    }
    const std::string joined = std::string(a.text) + "-" + std::string(b.text);
    if (!facts_.IsAccepted(joined)) return false;
    Add(i, SplitKind::kCertain, joined, out);
    return true;
  }

  void Add(std::size_t i, SplitKind kind, const std::string& joined,
           std::vector<WrittenApart>& out) const {
    const LineWord& a = words_[i];
    const LineWord& b = words_[i + 1];
    WrittenApart found;
    found.kind = kind;
    found.firstWord = i;
    found.byteOffset = a.byteOffset;
    found.byteLength = b.byteOffset + b.text.size() - a.byteOffset;
    found.charOffset = a.charOffset;
    found.charLength = CharCount(a.text) + 1 + CharCount(b.text);
    found.written = std::string(line_.substr(found.byteOffset, found.byteLength));
    found.joined = joined;
    out.push_back(std::move(found));
  }

  std::string_view line_;
  const std::vector<LineWord>& words_;
  const WordFacts& facts_;
  LikelyPairs likely_;
  std::vector<Known> known_;
};

}  // namespace

std::vector<WrittenApart> FindWrittenApart(std::string_view line,
                                           const std::vector<LineWord>& words,
                                           const WordFacts& facts, LikelyPairs likely) {
  return Finder(line, words, facts, likely).Run();
}

}  // namespace stavkoll::compounds
