// The speller as the Enchant provider shares it among the dictionaries it
// hands out. The library has one global state, and Enchant hosts (GTK
// programs, pyenchant) may call from several threads and hold several
// dictionaries at once ("sv_SE" and "sv", or one per broker), so every call
// goes through one lock, and the library's dictionaries are open exactly
// while at least one Enchant dictionary is.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speller.h"

namespace stavkoll::enchant {

class ProviderSpeller {
 public:
  // True when tag names the default Swedish dictionary ("sv_SE", "sv") and
  // its file is there to be opened, or Finland-Swedish ("sv_FI") and its
  // files are there beside it.
  bool Offers(std::string_view tag) const;

  // Counts one more dictionary handed out; the first one opens the default
  // dictionary with the compound data beside it, and for "sv_FI" what
  // Finland-Swedish changes. False, with a message for the host, when a
  // file cannot be read, or when the other variant is handed out already
  // (the library keeps one state a process, so one variant is served at a
  // time); the count is then unchanged.
  // personalList is the word list Enchant keeps for the tag (its
  // <config>/sv_SE.dic; empty for none): Enchant answers its words itself,
  // but the speller needs them for the words they are part of
  // ("plogga-rundan" once "plogga" is listed), also after a restart.
  bool Acquire(std::string_view tag, std::string& error, const std::string& personalList = {});

  // Counts one dictionary less; the last one closes the library's
  // dictionaries and forgets the session's words.
  void Release();

  // Words come from the host as bytes with a length, unchecked: they may
  // hold a NUL, be invalid UTF-8, be very long or have characters that
  // Windows-1252 lacks. Such a word is never correct and has no
  // suggestions; it is never cut short at the NUL and checked in part.

  // Whether the text a host took for a word is right, as the word policy
  // answers a host that cuts words itself: every word the tokenizer finds
  // in it is known, the last one perhaps without the final period the
  // host cut ("osv", "t.ex"), and text in which it finds none ("mp3",
  // "1800-talet", an address) is right as well.
  bool IsCorrect(std::string_view text) const;

  // The speller's suggestions for a word, in its order, as UTF-8; only those
  // that IsCorrect accepts.
  std::vector<std::string> Suggest(std::string_view word) const;

  // Accepts a word until the last dictionary is given back. Enchant keeps
  // the personal word list itself and answers its words before asking the
  // provider; the speller needs them as well for the words they are part
  // of ("pyenchant-stöd" once "pyenchant" is accepted).
  void Accept(std::string_view word);

 private:
  // Accepts for the session the words of a list Enchant keeps (one UTF-8
  // word a line); a missing or unreadable list accepts nothing.
  void AcceptListedWords(const std::string& path);
  // IsCorrect with the lock held and the speller there.
  bool Accepts(std::string_view text) const;

  mutable std::mutex mutex_;
  int handedOut_ = 0;
  bool finlandSwedish_ = false;  // the variant handed out
  std::optional<speller::Speller> speller_;
};

// The one instance of the module: one library state, one lock.
ProviderSpeller& TheProviderSpeller();

// The longest word the provider checks, in bytes of UTF-8: the speller's
// limit. A host may hand over a whole blob without blanks (base64, a
// minified line), which the tokenizer would cut into pieces it skips or
// accepts; such a "word" is misspelled.
inline constexpr std::size_t kLongestWord = speller::kLongestWord;

// The most of Enchant's personal list that is read: far more than a
// person adds, far less than would hold the host up.
inline constexpr std::size_t kLongestPersonalList = std::size_t{16} << 20;

// True for text that a word can be made of: not empty, at most kLongestWord
// bytes, UTF-8, no NUL.
bool IsWordText(std::string_view text);

}  // namespace stavkoll::enchant
