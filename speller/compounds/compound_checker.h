// Whether a word that the dictionaries reject is a compound: a begin form,
// any number of middle forms and an end form written together
// ("upphovs|rätts|villkor"), or parts that a COMPOUNDRULE joins
// ("60-tals"), under the rules of the affix file:
//
// - CHECKCOMPOUNDTRIPLE: no three equal letters across a joint
//   ("glass|skål" is not "glassskål"), and with SIMPLIFIEDTRIPLE the
//   joint may drop one ("glasskål");
// - CHECKCOMPOUNDDUP: no part twice in a row ("husshus" is no compound);
// - FORCEUCASE: a compound ending in such a part needs its capital;
// - a pair of parts that the dictionary lists as a phrase is not a
//   compound when written together ("allafall" for "alla fall");
// - a form the checker is told to refuse is no part (a regional variant's
//   list withdraws forms that the shared compound data still holds);
// - CHECKCOMPOUNDREP: a word that one REP replacement turns into a listed
//   word is a misspelling of that word, not a compound;
// - a forbidden word is refused before any split.
//
// The work is bounded whatever the word: words longer than kLongestWord
// bytes are not split, a split has at most kMostParts parts, the forms
// beginning each position are found once (one walk of the graph each), and
// a position already found not to end a split is not tried again, so a
// word of n bytes costs at most n walks and n * n small steps.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "compound_lexicon.h"
#include "compound_rules.h"
#include "misspelling_walks.h"

namespace stavkoll::compounds {

// Whether the word as the user wrote it starts with a capital, which a
// FORCEUCASE compound needs.
enum class WrittenCapital { kNo, kYes };

// A part of a split: where it starts and how long it is.
struct Part {
  std::size_t start;
  std::size_t length;
};

// Not for use from two threads at once: a check uses the checker's
// scratch buffers.
class CompoundChecker {
 public:
  static constexpr std::size_t kLongestWord = 100;
  static constexpr std::size_t kMostParts = 10;
  // The longest word whose split's buffers are kept for the next word.
  static constexpr std::size_t kHeldSplitBytes = 40;
  // REP replacements tried for one word, at most; sv_SE's 59 pairs rarely
  // match more than a dozen times in a real word.
  static constexpr std::size_t kMostRepChecks = 200;

  // The buffers of one split, kept from word to word so that checking a
  // word allocates nothing once they have grown.
  struct SplitScratch {
    std::vector<FoundForm> forms;  // kMaxPrefixes a position
    std::vector<FormList> lists;   // those set in found
    // The positions whose forms are found: a few words to clear for each
    // word, where clearing the lists took a tenth of a candidate's check.
    std::bitset<kLongestWord> found;
    // States found not to lead to a split. Only the few set are cleared
    // after a split (failedSet lists them): clearing all of them, 2 (n+1)^2
    // kMostParts for a word of n bytes, took more time than the split.
    std::vector<bool> failed;
    std::vector<std::size_t> failedSet;
    std::vector<Part> parts;
  };

  // isListed tells whether a Windows-1252 word (which may hold spaces) is
  // in the dictionaries as written; it is asked only by the REP guard. The
  // lexicon must outlive the checker.
  CompoundChecker(const CompoundLexicon& lexicon, std::function<bool(std::string_view)> isListed);

  // refused tells whether a Windows-1252 form may not be a part, asked of
  // every form a split finds; an empty function (the default) refuses
  // none and costs nothing.
  void RefuseParts(std::function<bool(std::string_view)> refused) { refused_ = std::move(refused); }

  // onlyItsDictionary tells whether the dictionaries that isListed asks
  // are the one the compound data was made from and nothing more (no
  // second dictionary, no personal words). With data that holds every
  // word of that dictionary, the REP guard then asks isListed only about
  // candidates the form graph holds: a word it does not hold is listed
  // nowhere. Asked once for each compound the guard looks at; an empty
  // function (the default) makes the guard ask about every candidate.
  void AskOnlyAboutForms(std::function<bool()> onlyItsDictionary) {
    onlyItsDictionary_ = std::move(onlyItsDictionary);
  }

  // True when word (Windows-1252, in the case it is to be split in) is a
  // compound under the rules above. A suggestion request passes the walks
  // of its misspelling, which its candidates' splits take their forms from
  // where they can (the answer is the same with them or without).
  bool Accepts(std::string_view word, WrittenCapital capital,
               const MisspellingWalks* misspelling = nullptr) const;

  const CompoundLexicon& Lexicon() const { return lexicon_; }
  // How often the REP guard has asked isListed, for the benchmarks.
  std::uint64_t ListedChecks() const { return listedChecks_; }

 private:
  // Which bytes a word holds: a pair with a byte not among them cannot
  // match, and most of sv_SE's 59 pairs do not in a given word.
  using ByteSet = std::array<std::uint64_t, 4>;
  // A REP pair with its anchors taken apart once, not for every compound.
  struct Rep {
    std::string_view from;  // without '^' and '$'; never empty
    std::string_view to;
    bool atStart;
    bool atEnd;
    bool toHasSpace;  // a phrase's replacement ("i_akt")
    ByteSet bytes;    // those of from
  };

  // The form graph's walk along a compound, made for its first REP match:
  // a candidate is in the graph only if the letters before its replacement
  // are.
  struct GraphPath {
    bool walked = false;
    bool used = false;  // the graph answers for the words it does not hold
    std::size_t followed = 0;
  };

  // followed: how far the split's walk from the start went along word,
  // with points_ set (or the split's kNotWalked).
  bool HasRepFault(std::string_view word, std::size_t followed) const;
  // Whether the replacement of from at hit makes word a listed word or a
  // listed phrase.
  bool MakesListed(std::string_view word, std::size_t hit, const Rep& rep, GraphPath& path) const;
  // Whether the replacement of from at hit leaves word no listed word, by
  // the form graph alone: false whenever the graph cannot tell.
  bool GraphRulesOut(std::string_view word, std::size_t hit, const Rep& rep,
                     GraphPath& path) const;

  const CompoundLexicon& lexicon_;
  CompoundRules rules_;
  std::function<bool(std::string_view)> isListed_;
  std::function<bool(std::string_view)> refused_;
  std::function<bool()> onlyItsDictionary_;
  std::vector<Rep> reps_;  // in the lexicon's order, which the check bound depends on
  mutable SplitScratch scratch_;
  mutable std::string candidate_;  // the replaced word, kept from check to check
  // The walk from a word's start: the split's, or GraphPath's own.
  mutable std::array<WalkPoint, kLongestWord> points_;
  mutable std::uint64_t listedChecks_ = 0;
};

}  // namespace stavkoll::compounds
