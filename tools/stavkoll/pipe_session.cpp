/*
 * Answers spelling requests line by line for a program at the other end of a pipe. Run reads a
 * line and hands it to HandleLine, which either acts on a command without writing anything or
 * passes text to CheckText, which writes the whole answer. The terse flag lasts from one line to
 * the next, and words added along the way are saved at the end of input if they are still unsaved.
 */
#include "pipe_session.h"

#include <string>

#include "exit_status.h"
#include "speller_names.h"
#include "version.h"

namespace stavkoll::cli {

int PipeSession::Run(std::istream& in, std::ostream& err) {
  PrintVersion(out_);
  // A caller that waits for the banner before sending its first line would hang if the banner
  // stayed in the buffer.
  out_.flush();
  std::string line;
  while (std::getline(in, line)) {
    // Drops the CR of a CRLF line end, which would otherwise become part of the text or of an
    // added word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    HandleLine(line);
  }
  if (speller_.HasUnsavedWords()) {
    const ResultCode rc = speller_.SavePersonalDictionary();
    if (rc != TRV_OK) {
      err << "stavkoll: cannot save the personal dictionary: " << DescribeResult(rc) << "\n";
      return kExitFailure;
    }
  }
  return kExitAllKnown;
}

void PipeSession::HandleLine(std::string_view line) {
  const char command = line.empty() ? '\0' : line.front();
  // substr(1) would throw on an empty line. Such a line gets '\0' as its command, so it reaches
  // the default case and is still answered.
  const std::string_view rest = line.empty() ? line : line.substr(1);
  // Failures of the commands cannot be reported: the protocol has no answer
  // for them, and anything written would be taken for the next answer.
  switch (command) {
    case '*':
      speller_.AddWord(rest);
      return;
    case '&':
      speller_.AddWord(LowerCased(rest));
      return;
    case '@':
      speller_.AcceptForSession(rest);
      return;
    case '#':
      speller_.SavePersonalDictionary();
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
    case '$':
      return;
    case '^':
      CheckText(rest, 1);
      return;
    default:
      CheckText(line, 0);
      return;
  }
}

void PipeSession::CheckText(std::string_view text, std::size_t offsetBase) {
  for (const Token& token : Tokenizer::Split(text)) {
    const CheckResult result = speller_.CheckToken(token);
    // For a line starting with '^' the base is 1: a token at charOffset 3 of the remaining text is
    // reported at 4, its place in the line as received.
    const std::size_t offset = offsetBase + token.charOffset;
    switch (result.verdict) {
      case Verdict::kKnown:
        if (!terse_) out_ << "*\n";
        break;
      case Verdict::kKnownByCase:
        if (!terse_) out_ << "+ " << result.root << "\n";
        break;
      case Verdict::kKnownCompound:
        if (!terse_) out_ << "-\n";
        break;
      case Verdict::kUnknown: {
        const std::vector<std::string> suggestions = speller_.Suggest(token.text);
        if (suggestions.empty()) {
          out_ << "# " << token.text << ' ' << offset << '\n';
          break;
        }
        out_ << "& " << token.text << ' ' << suggestions.size() << ' ' << offset << ':';
        for (std::size_t i = 0; i < suggestions.size(); ++i) {
          out_ << (i == 0 ? " " : ", ") << suggestions[i];
        }
        out_ << '\n';
        break;
      }
      case Verdict::kNotInWindows1252:
      case Verdict::kNotUtf8:
        out_ << "# " << token.text << ' ' << offset << '\n';
        break;
    }
  }
  // Written in terse mode too, since it is the only sign that the answer is complete; the flush
  // sends it before the next read blocks.
  out_ << '\n';
  out_.flush();
}

}  // namespace stavkoll::cli
