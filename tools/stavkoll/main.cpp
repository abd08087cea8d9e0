// stavkoll: checks the spelling of Swedish text with the stavkoll library,
// through its public exports only, as any host does.
#include <iostream>
#include <optional>
#include <string>

#include "command_line.h"
#include "dictionary_options.h"
#include "exit_status.h"
#include "pipe_session.h"
#include "speller_names.h"
#include "suggest_command.h"
#include "terminal.h"
#include "text_report.h"
#include "version.h"

// Failures in the command line, the dictionaries and the checking all leave through the returned
// status, so the Speller on the stack is destroyed normally on every path.
int main(int argc, char** argv) {
  using namespace stavkoll::cli;
  // Must come before the first input or output on the standard streams; from here on, C stdio
  // calls such as printf would no longer keep their order with std::cout.
  std::ios::sync_with_stdio(false);
  std::string error;
  const std::optional<CommandLine> cl = ParseCommandLine(argc, argv, error);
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
  Speller speller;
  // Help and version have returned by now, so neither depends on a dictionary being found.
  if (!OpenDictionaries(*cl, speller, std::cerr)) return kExitFailure;
  switch (cl->mode) {
    case Mode::kPipe:
      return PipeSession(speller, std::cout).Run(std::cin, std::cerr);
    case Mode::kSuggest: {
      const int status = RunSuggest(speller, cl->suggestWord, std::cout, std::cerr);
      std::cout.flush();
      // exitZero hides only kExitUnknownWords; a failure status still reaches the caller.
      return cl->exitZero && status == kExitUnknownWords ? kExitAllKnown : status;
    }
    default: {
      ReportStyle style;
      style.listOnly = cl->mode == Mode::kList;
      // Escape codes stay out of list output even when the terminal would take colour.
      style.colour = !style.listOnly && StandardOutputWantsColour();
      const int status = CheckInputs(cl->files, speller, style, std::cout, std::cerr);
      return cl->exitZero && status == kExitUnknownWords ? kExitAllKnown : status;
    }
  }
}
