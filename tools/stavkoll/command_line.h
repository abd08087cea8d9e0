// The command line of stavkoll.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stavkoll::cli {

enum class Mode {
  kReport,   // file:line:column report of unknown words (the default)
  kList,     // -l: unknown words, one per line
  kPipe,     // -a: the ispell pipe protocol
  kSuggest,  // --suggest WORD
  kVersion,  // -v, -vv, --version
  kHelp      // -h, --help
};

struct CommandLine {
  Mode mode = Mode::kReport;
  std::vector<std::string> dictionaries;  // -d, in the order given
  std::string personalDictionary;         // -p, empty for none
  std::string suggestWord;                // --suggest
  std::vector<std::string> files;         // "-" is standard input
  // --exit-zero: exit 0 even when unknown words were reported, as ispell's
  // -l does; editors (Emacs's flyspell) take any other status for a failure.
  bool exitZero = false;
  // --no-compounds turns off the check of compound words, and with it the
  // need for the compound data beside the default dictionary.
  bool compounds = true;
};

// Parses argv. The ispell options that editors add (-m, -B, -C, -S, and
// -T with its formatter type) are accepted and ignored. On a usage error gives nothing and sets error to a
// message naming the offending argument.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);

// The text of --help.
const char* UsageText();

}  // namespace stavkoll::cli
