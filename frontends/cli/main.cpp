// stavkoll: checks the spelling of Swedish text with the stavkoll library,
// through its public exports only, as any host does.
#include <iostream>
#include <optional>
#include <string>

#include "command_line.h"
#include "descriptor_output.h"
#include "dictionary_options.h"
#include "exit_status.h"
#include "pipe_session.h"
#include "protected_output.h"
#include "speller_names.h"
#include "suggest_command.h"
#include "terminal.h"
#include "text_report.h"
#include "utf8_paths.h"
#include "version.h"

namespace {

using namespace stavkoll::cli;

int Run(const CommandLine& cl, Speller& speller, std::ostream& out, int outFd) {
  switch (cl.mode) {
    case Mode::kPipe: {
      const Messages messages =
          SameStream(outFd, 2) ? Messages::kAfterAnswers : Messages::kAtOnce;
      return PipeSession(speller, cl, out, std::cerr, messages).Run(std::cin);
    }
    case Mode::kSuggest: {
      const int status = RunSuggest(
          speller, cl.suggestWord,
          cl.engineOrder ? SuggestionOrder::kEngine : SuggestionOrder::kRanked, out, std::cerr);
      return cl.exitZero && status == kExitUnknownWords ? kExitAllKnown : status;
    }
    default: {
      ReportStyle style;
      style.listOnly = cl.mode == Mode::kList;
      style.colour = !style.listOnly && StandardOutputWantsColour();
      style.markup = cl.markup;
      style.encoding = cl.encoding;
      style.splitCompounds = cl.splitCompounds;
      // Found beside the default dictionary; read at the first two unknown
      // words in a row.
      std::vector<std::string> parts;
      if (cl.foreign) parts = stavkoll::speller::FindEnglishWords();
      const bool foreign = !parts.empty();
      const stavkoll::speller::EnglishWords english(std::move(parts));
      if (foreign) style.english = &english;
      const int status = CheckInputs(cl.files, speller, style, out, std::cerr);
      return cl.exitZero && status == kExitUnknownWords ? kExitAllKnown : status;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  UseBinaryStandardInput();
  std::string error;
  const std::optional<CommandLine> cl = ParseCommandLine(Utf8Arguments(argc, argv), error);
  if (!cl) {
    std::cerr << "stavkoll: " << error << "\nTry 'stavkoll --help'.\n";
    return kExitFailure;
  }
  if (cl->mode == Mode::kHelp) {
    std::cout << UsageText();
    return kExitAllKnown;
  }
  if (cl->mode == Mode::kVersion) {
    PrintVersion(std::cout);
    return kExitAllKnown;
  }
  // Every mode's standard output carries answers that a client or a script
  // reads; the library's diagnostic lines go to standard error instead.
  const int own = stavkoll::speller::ProtectStandardOutput();
  const int outFd = own >= 0 ? own : 1;
  DescriptorOutput out(outFd);
  int status = kExitFailure;
  {
    Speller speller;
    if (OpenDictionaries(*cl, speller, std::cerr)) status = Run(*cl, speller, out.Stream(), outFd);
  }
  const std::string failure = out.Finish();
  if (!failure.empty()) {
    std::cerr << "stavkoll: standard output: a write failed: " << failure << "\n";
    return kExitFailure;
  }
  return status;
}
