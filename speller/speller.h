// The checker's view of the library: a host of the public exports that takes
// and gives UTF-8, and decides which capitals a known word may have.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "letters.h"
#include "pending_list_save.h"
#include "plain_word_file.h"
#include "watched_word_list.h"
#include "stavkoll.h"
#include "tokenizer.h"
#include "verdict_cache.h"

namespace stavkoll::compounds {
class CompoundChecker;
class CompoundLexicon;
class MisspellingWalks;
}  // namespace stavkoll::compounds

namespace stavkoll::speller {

class WordFrequencies;

enum class Verdict {
  kKnown,             // known exactly as written, or accepted for the session
  kKnownByCase,       // known in another case form: "Bil" and "BIL" through "bil"
  kKnownCompound,     // a compound ("datanätverk"), or hyphenated with every
                      // part known ("TV-soffa")
  kUnknown,
  kNotInWindows1252,  // has a character the library cannot be given
  kNotUtf8            // has bytes that are not UTF-8
};

struct CheckResult {
  Verdict verdict = Verdict::kUnknown;
  std::string root;  // for kKnownByCase: the form that is known (UTF-8)
};

bool IsKnown(Verdict verdict);

// Whether a word that is unknown as written is also tried with a period
// behind it. Flyspell sends words alone, without what follows them, so
// "osv" reaches the checker without its period.
enum class MissingPeriod {
  kOnlyWhenWritten,  // "bl.a" is tried as "bl.a." only when a period follows
  kMayBeMissing      // "osv" is accepted because "osv." is known
};

// Uses the library's state for the life of the program: the destructor
// closes every dictionary that this speller opened (words added but not
// saved are lost, as closing the library's personal dictionary does), and
// no other: another user of the library in the process (the Enchant
// provider under a Python program) keeps its own, also when this speller
// failed to open. One instance per program.
class Speller {
 public:
  Speller();
  ~Speller();
  Speller(const Speller&) = delete;
  Speller& operator=(const Speller&) = delete;

  // Opens a dictionary file (a UTF-8 path, as are all paths here); the
  // library's result code.
  ResultCode OpenDictionary(const std::string& path);

  // Sets up path as the personal dictionary and opens it; the library's
  // result code. A file in the library's format is the library's personal
  // dictionary. Any other file, an empty one too, is a plain-text list
  // (UTF-8, one word a line, as Hunspell's and Aspell's), which this layer
  // reads, appends to as Enchant does, and which holds also words that
  // Windows-1252 cannot. A missing file is made as such a list when the
  // first word is saved, so that a run that only checks creates nothing
  // (another checker sharing the file could not read the library's
  // format). A leading "~" is the home folder. Words that another program
  // adds to a plain list meanwhile are known from the next check on (see
  // RefreshWordLists).
  ResultCode UsePersonalDictionary(const std::string& path);
  bool HasPersonalDictionary() const { return hasPersonal_; }
  // The path UsePersonalDictionary was given, "~" expanded; empty for none.
  const std::string& PersonalDictionaryPath() const { return personalPath_; }

  // The user's own word lists (users_word_lists.h), the same for every
  // front end: the personal list, plain text, made with its folder at the
  // first saved word, and, read only, the words of Enchant's and
  // LibreOffice's lists and of the language server's earlier personal.dic.
  // TRV_OK also when none of them is there yet; otherwise the result of
  // UsePersonalDictionary.
  ResultCode UseUsersWordLists();
  // Reads again each list that another program may change (the plain
  // personal list, the read-only lists) whose file changed since, at most
  // once a second; Check does it itself, so a word added in one front end
  // is known in another that runs on.
  void RefreshWordLists() const;

  // Loads compound data (the sv_SE.compounds beside the default
  // dictionary), after which Check accepts compounds of its forms and
  // Suggest offers them. On failure returns false with error naming the
  // file and what is wrong with it; compounds stay as they were.
  bool UseCompoundData(const std::string& path, std::string& error);
  bool HasCompoundData() const { return checker_ != nullptr; }
  // The compound data that belongs to a dictionary: sv_SE.compounds in the
  // dictionary's folder, loaded when the file is there. True when it
  // loaded or there is none; false, with error naming the file, when it is
  // damaged, since the installation is then broken.
  bool UseCompoundDataBeside(const std::string& dictionaryPath, std::string& error);
  // The compound check's lookups so far: walks of the form graph (which
  // holds the forbidden words), searches of its phrase list, and words the
  // REP guard looked up in the dictionaries (0 without compound data), for
  // the benchmarks.
  std::uint64_t CompoundLookups() const;

  // Words the dictionaries hold that are refused all the same: the forms
  // that a regional variant opened beside the main dictionary does not use
  // (sv_FI.withdrawn beside sv_FI.dic: the library finds a word in any open
  // dictionary, so a variant can add words by a dictionary of its own but
  // take none away). The file has one UTF-8 word a line; on failure
  // returns false with error naming the file, and nothing is withdrawn.
  bool UseWithdrawnWords(const std::string& path, std::string& error);
  // Loads the word frequencies (sv_SE.freq beside the default dictionary)
  // that rank the suggestions. On failure returns false with error naming
  // the file; the frequencies stay as they were. Without them the
  // suggestions are ranked by the error model alone.
  bool UseFrequencies(const std::string& path, std::string& error);
  // The frequencies of a dictionary, sv_SE.freq in its folder: true when
  // they loaded or there are none, false with error when the file is
  // damaged.
  bool UseFrequenciesBeside(const std::string& dictionaryPath, std::string& error);
  bool HasFrequencies() const { return frequencies_ != nullptr; }
  std::size_t FrequencyHeapBytes() const;

  // Whether a word is known. With compound data, a word the dictionaries
  // reject is also known as a compound (kKnownCompound) when it splits
  // into forms of the data under its rules; the capitals below apply to
  // the whole compound ("Datanätverk", "DATANÄTVERK"). Capitals: a word known in lower case is also
  // accepted capitalised and in all capitals, and a word in all capitals is
  // accepted when its capitalised form is known ("STOCKHOLM"); other mixes
  // ("bIL") are not. A typographic apostrophe is also tried as "'", and
  // the typographic hyphens U+2010 and U+2011 count as "-". A word longer
  // than kLongestWord (tokenizer.h) is unknown.
  CheckResult Check(std::string_view word) const;

  // As Check, and an abbreviation is tried with its period ("bl.a.").
  CheckResult CheckToken(const Token& token,
                         MissingPeriod missing = MissingPeriod::kOnlyWhenWritten) const;

  // The suggestions for a word, most likely first, as UTF-8: the
  // engine's, the compound candidates and the speller's own search for
  // words two edits away, ranked by how often each word is
  // written and how likely the error is. Each form once, in the typed
  // word's capitals (a capitalised word gets capitalised suggestions, a
  // word in capitals suggestions in capitals); a name keeps its own
  // capitals ("stockholm" -> "Stockholm"). For a word that is known but
  // whose capitals Check refuses ("bIL"), its accepted case forms. A
  // hyphenated word is also mended part by part ("TV-sofa" -> "TV-soffa"),
  // those first, after a common phrase run together (RunTogetherSplits:
  // "föratt" -> "för att"). None for a word longer than kLongestWord, and
  // none longer than that.
  std::vector<std::string> Suggest(std::string_view word) const;

  // The engine's own suggestions, in the library's order, as UTF-8, capitalised forms
  // included ("stockholm" -> "Stockholm"). For a word that the library
  // knows but whose capitals Check refuses ("bIL"), its accepted case forms.
  // A capitalised word gets its suggestions capitalised, each form once; a
  // hyphenated word is also mended part by part ("TV-sofa" -> "TV-soffa").
  // With compound data, the library checks its candidates with Check, so
  // compounds are among them ("produktionsfären" -> "produktionssfären"),
  // and compound candidates of the speller's own (compound_suggestions.h)
  // follow its list. This is the library's order, for those who want its
  // answer (stavkoll --suggest --engine-order). The same length limit as
  // Suggest.
  std::vector<std::string> EngineSuggest(std::string_view word) const;

  // Adds a word to the personal dictionary (to the session's words when
  // there is none); the library's result code. A word the personal
  // dictionary holds already is not an error. Blanks around the word are
  // dropped; a word with a blank inside is refused with TRV_ERR_ARGUMENT
  // (see PersonalWordOf). A word Windows-1252 cannot hold goes into a
  // plain-text list like any other; the library's format cannot hold it, so
  // there it is accepted for the session and gives TRV_ERR_ARGUMENT.
  ResultCode AddWord(std::string_view word);

  // Takes a word out of the personal dictionary and the session's words;
  // TRV_OK also when neither held it. A plain-text list is written anew
  // without the word's lines at the next save (the one change for which
  // the whole file is rewritten). The library's format takes out only a
  // word added since its last save (TRV_ERR_FAILED for any other word).
  // A word of the read-only lists (Enchant's, LibreOffice's) stays known:
  // it is taken out there.
  ResultCode RemoveWord(std::string_view word);

  // Accepts a word until the program ends; nothing is saved.
  void AcceptForSession(std::string_view word);

  // Whether the user gave the word: accepted for the session, in a
  // plain-text personal dictionary, or added in this run. (Words that an
  // earlier run saved to a personal dictionary in the library's format are
  // in the library, which does not tell them from its own.)
  bool IsUsersWord(std::string_view word) const;
  // The compound data, or null without it.
  const compounds::CompoundLexicon* CompoundForms() const { return lexicon_.get(); }
  // What the finder of compounds written apart asks about the words of a
  // text, over and over as text repeats its pairs, so both are answered
  // from a cache cleared whenever the verdicts are: whether the
  // dictionaries list a word exactly as written (no compound), and the
  // compound roles of a lower-case form (0 without compound data).
  bool IsListedAsWritten(std::string_view word) const;
  std::uint8_t CompoundRolesOf(std::string_view lowerWord) const;
  // Two words for a word the dictionaries reject that is a common pair run
  // together ("föratt" -> "för att", "tillexempel" -> "till exempel"), best
  // first; empty for any other word. Suggest puts them first.
  std::vector<std::string> RunTogetherSplits(std::string_view word) const;

  // Saves the personal dictionary; TRV_OK without one. Another program's
  // lock on the file (or, for the library's format, its folder) is waited
  // for a few seconds at most; then it fails with LastSaveError naming the
  // file and the lock, and the words stay unsaved for the next save.
  ResultCode SavePersonalDictionary();
  // For a front end that must not wait for the file on its loop (the
  // language server: another program's lock, a slow disk, a network home
  // folder): the plain-text list's unsaved words as a save of their own,
  // whose Run() another thread does without this speller while it goes on
  // (a word added meanwhile waits for the next save). Null when there is
  // nothing to save, or when the personal dictionary is in the library's
  // format, whose save must stay on this thread. The outcome goes back
  // through FinishDetachedSave, on this thread; a save never finished
  // leaves its words unsaved.
  std::unique_ptr<PendingListSave> DetachSave();
  // After save's Run(): on success its words are saved, and the words it
  // found on disk are known without reading the file again; else they stay
  // unsaved, TRV_ERR_CANNOT_CREATE, and LastSaveError tells why.
  ResultCode FinishDetachedSave(PendingListSave& save);
  // The reason the last save failed, naming the file and the system's
  // reason or another program's lock; empty otherwise (and for a failure
  // of the library's own save that the result code tells).
  const std::string& LastSaveError() const { return lastSaveError_; }
  bool HasUnsavedWords() const { return unsaved_; }

 private:
  // Enough mended forms for a hyphenated word to lead the list, not so
  // many that the engine's own suggestions for the whole word drop out.
  static constexpr std::size_t kMaxPartSuggestions = 5;

  // The library's own suggestions for the word as a whole.
  std::vector<std::string> EngineSuggestions(std::string_view word) const;
  // Suggest's list for the word as a whole, ranked.
  std::vector<std::string> RankedSuggestions(std::string_view word) const;

  ResultCode OpenPersonalDictionary(const std::string& path);
  // For a file in the library's format with another checker's text lines
  // behind its data: the file written anew as a plain list of both's words,
  // and its contents; nothing when it is no such file or cannot be written
  // (shared_list_repair.cpp).
  std::optional<std::string> RepairSharedList(const std::string& path, std::string_view contents);
  // Whether the word is one of the session's or of a plain-text personal
  // dictionary: the library does not know those.
  bool IsOwnWord(std::string_view word) const;
  // A UTF-8 path as the library takes it; false when it cannot be given.
  static bool LibraryPath(const std::string& utf8, std::string& bytes);

  // Check without the cache of recent verdicts.
  CheckResult CheckAnew(std::string_view word) const;
  // The library's found flags for a word in Windows-1252, without those of
  // withdrawn forms.
  uint32_t LibraryFlags(const std::string& bytes) const;
  // Tells the compound check to refuse the withdrawn forms as parts, or
  // none when there are none.
  void WithdrawFromCompounds();
  // Whether the library's words are those of the dictionary the compound
  // data lay beside and no more: no other dictionary open (by anyone in
  // the process), no personal dictionary in the library, and one that keeps
  // its words' capitals, so that a word listed as written is one of its
  // words as it stands.
  bool OnlyCompoundDataDictionary() const;
  // Every answer may change: a word was added, a dictionary opened.
  void ForgetVerdicts() {
    verdicts_.Clear();
    wordFacts_.Clear();
  }

  // Whether a word the dictionaries reject is a compound, in one of the
  // case forms the capitals rules allow; written is the word in
  // Windows-1252.
  bool IsCompound(std::string_view word, std::string_view written, CaseShape shape) const;
  // Whether BREAK patterns other than the hyphen split the word into known
  // parts.
  bool KnownByBreaks(std::string_view word) const;
  // The speller's own compound candidates. Correcting a part on its own
  // takes a suggestion request for each part, so it is done only when the
  // engine has nothing: for a word longer than it takes (30 bytes; long
  // compounds are common), or one whose error is in a part's middle.
  enum PartCorrection { kNoParts, kWithParts };
  std::vector<std::string> CompoundSuggestions(std::string_view word, PartCorrection parts) const;

  // TRVOpenDictionary of a library path, remembered for the destructor.
  ResultCode OpenLibraryDictionary(const std::string& bytes);

  std::unique_ptr<compounds::CompoundLexicon> lexicon_;
  std::unique_ptr<compounds::CompoundChecker> checker_;
  // The walks of the form graph along the word of the running suggestion
  // request, which its candidates' compound checks reuse.
  std::unique_ptr<compounds::MisspellingWalks> requestWalks_;
  std::vector<std::string> breakPatterns_;  // UTF-8, those KnownByBreaks splits at
  std::unique_ptr<WordFrequencies> frequencies_;

  // Reads the watched lists again when their files changed.
  void RereadChangedLists() const;

  // The library paths this speller opened, in opening order.
  std::vector<std::string> opened_;
  // The library path of the dictionary the compound data was found beside
  // (empty for data loaded by its own path).
  std::string compoundDictionary_;
  // A personal dictionary in the library's format was set up once: the
  // library may hold words of the user's since.
  bool libraryPersonal_ = false;
  bool hasPersonal_ = false;
  bool unsaved_ = false;
  std::string personalPath_;
  std::unique_ptr<PlainWordFile> plain_;  // a plain-text personal dictionary
  mutable ListStamp plainStamp_;  // of plain_'s file when last read or saved
  std::vector<std::unique_ptr<WatchedWordList>> othersLists_;  // read only
  mutable std::int64_t lastLook_ = 0;  // when the lists were last looked at, in ms
  std::string lastSaveError_;
  std::set<std::string, std::less<>> sessionWords_;
  std::set<std::string, std::less<>> addedWords_;  // by AddWord in this run
  std::set<std::string, std::less<>> withdrawn_;  // Windows-1252
  mutable VerdictCache verdicts_;
  // The answers of IsListedAsWritten (key "L" and the word; kKnown when
  // listed) and CompoundRolesOf (key "R" and the word; the roles are the
  // root's one byte).
  mutable VerdictCache wordFacts_;
};

}  // namespace stavkoll::speller
