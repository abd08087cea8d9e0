// The command line of stavkoll.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "markup.h"
#include "text_encoding.h"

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
  bool engineOrder = false;               // --engine-order: the engine's own list
  std::vector<std::string> files;         // "-" is standard input
  // --exit-zero: exit 0 even when unknown words were reported, as ispell's
  // -l does; editors (Emacs's flyspell) take any other status for a failure.
  bool exitZero = false;
  // -t TeX, -H HTML, --markdown Markdown; plain text else.
  markup::Format markup = markup::Format::kPlainText;
  Encoding encoding = Encoding::kUtf8;  // -i CHARSET, -T CHARSET
  // --no-compounds turns off the check of compound words, and with it the
  // need for the compound data beside the default dictionary.
  bool compounds = true;
  // --no-split-compounds: no report of compounds written apart.
  bool splitCompounds = true;
  // --no-foreign reports English passages too, word by word.
  bool foreign = true;
};

// Parses argv (UTF-8). The ispell and Hunspell options that editors add are
// accepted: -t and -H choose TeX and HTML markup (--markdown, Markdown), -i CHARSET and -T CHARSET the
// encoding (utf-8, latin1, iso-8859-1, cp1252 or windows-1252; -T with any other type is
// ignored), and -m, -B, -C, -S, -n, -w CHARS and -W N are ignored. On a
// usage error gives nothing and sets error to a message naming the
// offending argument.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

// The text of --help.
const char* UsageText();

}  // namespace stavkoll::cli
