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
// A line starting with a single "$" ("$100 komer") is text.
// A text line gets one line per word, then an empty line:
//   *                       known, or a number or address that is not checked
//   + ROOT                  known as ROOT: "Bil" as "bil"  (not in terse mode)
//   -                       a compound of known parts      (not in terse mode)
//   & WORD N OFFSET: S1, S2 unknown, with N suggestions
//   # WORD OFFSET           unknown, without suggestions
// OFFSET counts characters (not bytes) from the start of the line as
// received, the '^' included, from 0.
#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "markup.h"
#include "speller_names.h"

namespace stavkoll::cli {

// When messages about commands (a word that cannot be added, a save that
// failed) are written, since the protocol has no answer for them.
enum class Messages {
  kAtOnce,      // standard error is a stream of its own (a terminal, a log)
  kAfterAnswers  // standard error is the answers' stream too: Emacs reads
                 // both from one pipe, and a line among the answers puts it
                 // out of step, so the messages wait for the end
};

class PipeSession {
 public:
  PipeSession(Speller& speller, const CommandLine& cl, std::ostream& out, std::ostream& err,
              Messages messages);

  // Prints the banner and answers every line of in until it ends; then
  // saves the personal dictionary if words were added and not saved.
  // A word that cannot be added and a save that fails are named on err
  // when messages allows. Gives kExitFailure when a save failed (named on
  // err again at the end), else kExitAllKnown.
  int Run(std::istream& in);

 private:
  void HandleLine(std::string_view line);
  void CheckText(std::string_view text, std::size_t offsetBase);
  void Add(std::string_view line, bool lowerCase);
  void Save();
  void Answer(const Token& token);
  void Tell(const std::string& message);
  const std::vector<std::string>& SuggestionsFor(const std::string& word);
  // A word or suggestion in the session's encoding; false when it has no
  // form there.
  bool Encoded(std::string_view utf8, std::string& out) const;

  Speller& speller_;
  const CommandLine& cl_;
  std::ostream& out_;
  std::ostream& err_;
  Messages messages_;
  std::vector<std::string> held_;  // messages kept for the end
  markup::MarkupReader markup_;
  bool terse_ = false;
  std::string lastSaveFailure_;
  std::map<std::string, std::vector<std::string>, std::less<>> suggestionCache_;
};

}  // namespace stavkoll::cli
