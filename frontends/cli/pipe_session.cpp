/*
 * Answers an ispell client line by line. Run turns each line into UTF-8, and HandleLine lets its
 * first character choose between a command that changes the session and text to check. Text goes
 * through the markup reader and the tokenizer, and Answer looks each token up and prints the
 * verdict in the session's encoding. The speller and the command line are held by reference, so
 * both must outlive the session. Output is flushed after the banner and after each checked line,
 * because a client waits for them before it sends more.
 */
#include "pipe_session.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "exit_status.h"
#include "personal_word.h"
#include "speller_names.h"
#include "text_encoding.h"
#include "version.h"

namespace stavkoll::cli {

using speller::DescribePersonalWordProblem;
using speller::MissingPeriod;
using speller::PersonalWordOf;
using speller::PersonalWordProblem;

PipeSession::PipeSession(Speller& speller, const CommandLine& cl, std::ostream& out,
                         std::ostream& err, Messages messages)
    : speller_(speller), cl_(cl), out_(out), err_(err), messages_(messages),
      markup_(cl.markup) {}

void PipeSession::Tell(const std::string& message) {
  if (messages_ == Messages::kAtOnce) {
    err_ << "stavkoll: " << message << "\n";
    err_.flush();
  } else {
    held_.push_back(message);
  }
}

int PipeSession::Run(std::istream& in) {
  PrintVersion(out_);
  out_.flush();
  std::string line;
  while (std::getline(in, line)) {
    // getline cuts only the LF, so the CR of a CR LF end would otherwise stay in the text or in a
    // word to be added.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Done before the command is read, so added and accepted words reach the speller in UTF-8 too.
    if (cl_.encoding != Encoding::kUtf8) line = ToUtf8(line, cl_.encoding);
    HandleLine(line);
    // Leaves the loop rather than the method, so that unsaved words still reach the save below.
    if (!out_) break;  // the client is gone
  }
  // A save that failed earlier gets another try here if the speller still reports unsaved words.
  // Success clears lastSaveFailure_, and with it the failure exit.
  if (speller_.HasUnsavedWords()) Save();
  // Held messages are written after the last answer, where a client that
  // reads standard error with the answers no longer parses them.
  for (const std::string& message : held_) err_ << "stavkoll: " << message << "\n";
  if (!lastSaveFailure_.empty()) {
    err_ << "stavkoll: " << lastSaveFailure_ << "\n";
    return kExitFailure;
  }
  return kExitAllKnown;
}

void PipeSession::HandleLine(std::string_view line) {
  // An empty line becomes '\0', which matches no command, so it is answered as text with its
  // closing newline.
  const char command = line.empty() ? '\0' : line.front();
  const std::string_view rest = line.empty() ? line : line.substr(1);
  switch (command) {
    case '*':
      Add(rest, false);
      return;
    case '&':
      Add(rest, true);
      return;
    case '@':
      speller_.AcceptForSession(rest);
      return;
    case '#':
      Save();
      return;
    case '!':
      terse_ = true;
      return;
    case '%':
      terse_ = false;
      return;
    case '+':
    case '-':
    case '~':
      return;
    case '$':
      // rest lacks the first "$", so "$$x" stops here unanswered, while "$100 komer" is checked
      // whole with its "$" at offset 0.
      if (rest.starts_with('$')) return;
      CheckText(line, 0);
      return;
    case '^':
      // The caret is cut off, so 1 is added back to each offset: in "^ett fel" the word "fel"
      // stands at 4 in rest and is reported at 5.
      CheckText(rest, 1);
      return;
    default:
      CheckText(line, 0);
      return;
  }
}

void PipeSession::Add(std::string_view line, bool lowerCase) {
  std::string word;
  const PersonalWordProblem problem = PersonalWordOf(line, word);
  if (problem != PersonalWordProblem::kNone) {
    Tell("\"" + std::string(line) + "\" is not added: it " +
         DescribePersonalWordProblem(problem));
    return;
  }
  if (lowerCase) word = LowerCased(word);
  const ResultCode rc = speller_.AddWord(word);
  if (rc == TRV_ERR_ARGUMENT) {
    Tell("\"" + word +
         "\" is known for this session only: a personal dictionary in the library's "
         "format holds Windows-1252 only; a plain-text one (UTF-8, one word a line) "
         "holds any word");
    return;
  }
  if (rc != TRV_OK) {
    Tell("\"" + word + "\" is known for this session only: " + DescribeResult(rc));
    return;
  }
  // Editors stop the process right after they ask for a save (Emacs's
  // ispell-kill-ispell kills it at once), so the word goes to disk now,
  // before the "#" that may never be read.
  Save();
}

void PipeSession::Save() {
  if (!speller_.HasPersonalDictionary() || !speller_.HasUnsavedWords()) return;
  // Zeroed so that a value found after the call does not stem from something earlier. It is copied
  // straight after the call, before building the message can change it.
  errno = 0;
  const ResultCode rc = speller_.SavePersonalDictionary();
  if (rc == TRV_OK) {
    lastSaveFailure_.clear();
    return;
  }
  const int reason = errno;
  // The speller's own message is preferred. Without one, the path, the system's reason if errno
  // was set, and the result code make up the text.
  if (!speller_.LastSaveError().empty()) {
    lastSaveFailure_ = "cannot save the personal dictionary: " + speller_.LastSaveError();
  } else {
    lastSaveFailure_ = speller_.PersonalDictionaryPath() + ": cannot save the personal dictionary: " +
                       (reason != 0 ? std::string(std::strerror(reason)) + ", " : std::string()) +
                       DescribeResult(rc);
  }
  Tell(lastSaveFailure_);
}

// The closing empty line is written even when the text has no words or terse mode hid every
// answer; the client needs it to know that the answer is complete.
void PipeSession::CheckText(std::string_view text, std::size_t offsetBase) {
  const markup::ProseLine prose = markup_.Read(text);
  Tokenizer::ForEach(prose.text, [&](const Token& token) {
    Token shifted = token;
    // The offset of the word where it stands in the line as received.
    shifted.charOffset = prose.map.SourceChar(token.charOffset) + offsetBase;
    Answer(shifted);
  });
  out_ << '\n';
  out_.flush();
}

void PipeSession::Answer(const Token& token) {
  if (token.skipped) {
    if (!terse_) out_ << "*\n";
    return;
  }
  const CheckResult result = speller_.CheckToken(token, MissingPeriod::kMayBeMissing);
  std::string word;
  switch (result.verdict) {
    // A word known in another case form ("ETT", "Bil") is known: "*", as
    // Hunspell answers. ispell's "+ ROOT" would have Emacs say that ETT is
    // correct "because of root ett".
    case Verdict::kKnown:
    case Verdict::kKnownByCase:
      if (!terse_) out_ << "*\n";
      return;
    case Verdict::kKnownCompound:
      if (!terse_) out_ << "-\n";
      return;
    case Verdict::kUnknown: {
      Encoded(token.text, word);
      std::vector<std::string> shown;
      for (const std::string& s : SuggestionsFor(token.text)) {
        std::string encoded;
        // A suggestion that the session's encoding cannot hold is dropped, so the count covers
        // only what is printed. If none is left, the answer turns into the "#" form.
        if (Encoded(s, encoded)) shown.push_back(std::move(encoded));
      }
      if (shown.empty()) {
        out_ << "# " << word << ' ' << token.charOffset << '\n';
        return;
      }
      // For "bill" at offset 4 with two suggestions this gives "& bill 2 4: bil, bild".
      out_ << "& " << word << ' ' << shown.size() << ' ' << token.charOffset << ':';
      for (std::size_t i = 0; i < shown.size(); ++i) out_ << (i == 0 ? " " : ", ") << shown[i];
      out_ << '\n';
      return;
    }
    case Verdict::kNotInWindows1252:
    case Verdict::kNotUtf8:
      Encoded(token.text, word);
      out_ << "# " << word << ' ' << token.charOffset << '\n';
      return;
  }
}

// A request costs milliseconds and a long line repeats its misspellings.
const std::vector<std::string>& PipeSession::SuggestionsFor(const std::string& word) {
  auto it = suggestionCache_.find(word);
  // std::map does not move its entries, so the reference returned stays valid when later words are
  // added.
  if (it == suggestionCache_.end()) it = suggestionCache_.emplace(word, speller_.Suggest(word)).first;
  return it->second;
}

bool PipeSession::Encoded(std::string_view utf8, std::string& out) const {
  if (cl_.encoding == Encoding::kUtf8) {
    out.assign(utf8);
    return true;
  }
  return FromUtf8(utf8, cl_.encoding, out);
}

}  // namespace stavkoll::cli
