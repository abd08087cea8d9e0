// The ispell pipe protocol (-a), as Hunspell and Aspell speak it, so that
// editors (Emacs's ispell.el and flyspell.el, Vim, ...) can drive stavkoll.
//
// After the version banner, every input line gets an answer unless it is a
// command. Commands, by their first character:
//   *word  add word to the personal dictionary      &word  add it in lower case
//   @word  accept word for this session only        #      save the personal dictionary
//   !      terse mode: no lines for known words     %      leave terse mode
//   + - ~  TeX and nroff modes, file types: ignored  $$...  extensions: ignored
//   ^text  check text even though it starts with a command character
// A text line gets one line per word, then an empty line:
//   *                       known                   (not in terse mode)
//   + ROOT                  known as ROOT: "Bil" as "bil"  (not in terse mode)
//   -                       a compound of known parts      (not in terse mode)
//   & WORD N OFFSET: S1, S2 unknown, with N suggestions
//   # WORD OFFSET           unknown, without suggestions
// OFFSET counts characters (not bytes) from the start of the line as
// received, the '^' included, from 0.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "speller_names.h"

namespace stavkoll::cli {

class PipeSession {
 public:
  PipeSession(Speller& speller, std::ostream& out) : speller_(speller), out_(out) {}

  // Prints the banner and answers every line of in until it ends; then
  // saves the personal dictionary if words were added and not saved.
  // Standard error stays silent while the session runs, since editors read
  // it mixed with the answers. Gives kExitFailure when the final save
  // fails (named on err), else kExitAllKnown.
  int Run(std::istream& in, std::ostream& err);

 private:
  void HandleLine(std::string_view line);
  void CheckText(std::string_view text, std::size_t offsetBase);

  Speller& speller_;
  std::ostream& out_;
  bool terse_ = false;
};

}  // namespace stavkoll::cli
