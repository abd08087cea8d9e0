/*
 * Turns the program's arguments into a CommandLine, or into an error message for the user. One
 * pass from left to right fills in modes, files and settings; rules that depend on several options
 * are checked after it, so those options may come in any order. Helpers recognise charset names
 * and keep two different modes from being combined. The usage text at the end describes the same
 * options and is kept in step by hand.
 */
#include "command_line.h"

#include <string_view>

namespace stavkoll::cli {
namespace {

// Matches whole arguments only: letters run together, as in "-mB", are not split and end up as an
// unknown option.
bool IsIgnoredIspellOption(std::string_view arg) {
  return arg == "-m" || arg == "-B" || arg == "-C" || arg == "-S" || arg == "-n";
}

// Changes only A to Z, whatever the locale, and leaves bytes above 127 as they are.
std::string AsciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The encoding a charset name stands for, if it is one of ours.
std::optional<Encoding> EncodingNamed(std::string_view name) {
  // Only the spellings listed here match, in upper or lower case. What an unlisted name means is
  // left to the caller: -i reports an error, -T ignores it.
  const std::string lower = AsciiLower(name);
  if (lower == "utf-8" || lower == "utf8") return Encoding::kUtf8;
  if (lower == "latin1" || lower == "latin-1" || lower == "iso-8859-1" || lower == "iso8859-1") {
    return Encoding::kLatin1;
  }
  if (lower == "cp1252" || lower == "cp-1252" || lower == "windows-1252" ||
      lower == "windows1252") {
    return Encoding::kWindows1252;
  }
  return std::nullopt;
}

// kReport is the default and so stands for "no mode chosen yet". Repeating a mode is allowed ("-l
// -l"), while "-a -l" fails with a message naming -l and leaves the mode as it was.
bool SetMode(CommandLine& cl, Mode mode, std::string_view arg, std::string& error) {
  if (cl.mode != Mode::kReport && cl.mode != mode) {
    error = "'" + std::string(arg) + "' cannot be combined with the mode chosen before it";
    return false;
  }
  cl.mode = mode;
  return true;
}

}  // namespace

// Every return of nullopt comes with error set; on success error is left untouched. The first
// element of args is skipped as the program's name, and an empty args gives the defaults. A bad
// argument ends the parsing at once, even when -h or --version stands beside it.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  const std::size_t argc = args.size();
  CommandLine cl;
  bool version = false;
  bool help = false;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < argc; ++i) {
    const std::string_view arg = args[i];
    // The value of an option given as "-d NAME" or "-dNAME".
    auto value = [&](std::string_view option, std::string& out) {
      // Expects arg to begin with option, which each caller has tested. One '=' is dropped, so
      // "-dsv", "-d=sv" and "-d sv" all give "sv", and "-d==x" gives "=x". The rest has at least
      // one character here, so front() is valid.
      if (arg.size() > option.size()) {
        out = std::string(arg.substr(option.size()));
        if (out.front() == '=') out.erase(0, 1);
        return true;
      }
      if (i + 1 >= argc) {
        error = "'" + std::string(option) + "' needs a value";
        return false;
      }
      // Moves the loop's own index, so the value is not parsed again as an argument. It is taken
      // whatever it looks like: "-d -l" opens a dictionary named "-l".
      out = args[++i];
      return true;
    };
    // The order matters: an empty argument is caught before front(), which needs a character. A
    // lone "-" goes into the files like a name, and after "--" so does everything else, a second
    // "--" included.
    if (optionsEnded || arg == "-" || arg.empty() || arg.front() != '-') {
      cl.files.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-a") {
      if (!SetMode(cl, Mode::kPipe, arg, error)) return std::nullopt;
    } else if (arg == "-l") {
      if (!SetMode(cl, Mode::kList, arg, error)) return std::nullopt;
    } else if (arg == "-v" || arg == "-vv" || arg == "--version") {
      // Only noted here and settled after the loop, so "-v -h" and "-h -v" both give the help.
      version = true;
    } else if (arg == "--no-compounds") {
      cl.compounds = false;
    } else if (arg == "--no-split-compounds") {
      cl.splitCompounds = false;
    } else if (arg == "--no-foreign") {
      cl.foreign = false;
    } else if (arg == "--exit-zero") {
      cl.exitZero = true;
    } else if (arg == "-h" || arg == "--help") {
      help = true;
    } else if (IsIgnoredIspellOption(arg)) {
      // Editors pass these to any ispell; they change nothing here.
    } else if (arg == "-t") {
      // The three markup options set the same field, so the last one given holds.
      cl.markup = markup::Format::kTex;
    } else if (arg == "-H") {
      cl.markup = markup::Format::kHtml;
    } else if (arg == "--markdown") {
      cl.markup = markup::Format::kMarkdown;
    } else if (arg.starts_with("-w") || arg.starts_with("-W")) {
      // Extra word characters and the shortest word to check: the word
      // rules are the speller layer's, for every front end alike.
      std::string ignored;
      // The first two characters are the option itself, so one branch serves both letters. The
      // value is thrown away but must be consumed, or the 3 of "-W 3" would be taken for a file.
      if (!value(arg.substr(0, 2), ignored)) return std::nullopt;
    } else if (arg.starts_with("-i")) {
      std::string charset;
      if (!value("-i", charset)) return std::nullopt;
      const std::optional<Encoding> encoding = EncodingNamed(charset);
      if (!encoding) {
        error = "unsupported encoding '" + charset +
                "' (utf-8, latin1, iso-8859-1, cp1252 or windows-1252)";
        return std::nullopt;
      }
      cl.encoding = *encoding;
    } else if (arg.starts_with("-T")) {
      // ispell's formatter type, or Hunspell's encoding.
      std::string type;
      if (!value("-T", type)) return std::nullopt;
      // A name that is no known charset, as in "-T tex", changes nothing and is no error. -i and
      // -T set the same field, so the later one wins.
      if (const std::optional<Encoding> encoding = EncodingNamed(type)) cl.encoding = *encoding;
    } else if (arg == "--engine-order") {
      cl.engineOrder = true;
    } else if (arg.starts_with("--suggest")) {
      // "--suggest" has 9 characters, so arg[9] is the first one after it. Without this test
      // "--suggestions" would ask for suggestions for "ions".
      if (arg.size() > 9 && arg[9] != '=') {
        error = "unknown option '" + std::string(arg) + "'";
        return std::nullopt;
      }
      // Passes the bare option name, so that a message about clashing modes does not carry the
      // word along.
      if (!SetMode(cl, Mode::kSuggest, "--suggest", error)) return std::nullopt;
      if (!value("--suggest", cl.suggestWord)) return std::nullopt;
      // Reached by "--suggest=" and by an empty argument after "--suggest".
      if (cl.suggestWord.empty()) {
        error = "--suggest needs a word, not an empty argument";
        return std::nullopt;
      }
    } else if (arg.starts_with("-d")) {
      std::string name;
      if (!value("-d", name)) return std::nullopt;
      // Each -d adds a dictionary and the order is kept, whereas a second -p replaces the first.
      cl.dictionaries.push_back(std::move(name));
    } else if (arg.starts_with("-p")) {
      if (!value("-p", cl.personalDictionary)) return std::nullopt;
    } else {
      error = "unknown option '" + std::string(arg) + "'";
      return std::nullopt;
    }
  }
  // Help goes before version, and both go before the checks below, so "-h --engine-order" shows
  // the help instead of an error. They also override a mode set by -a, -l or --suggest.
  if (help) {
    cl.mode = Mode::kHelp;
  } else if (version) {
    cl.mode = Mode::kVersion;
  } else if (cl.engineOrder && cl.mode != Mode::kSuggest) {
    // Tested here rather than in the loop because --engine-order may stand before --suggest.
    error = "--engine-order goes with --suggest";
    return std::nullopt;
  } else if ((cl.mode == Mode::kPipe || cl.mode == Mode::kSuggest) && !cl.files.empty()) {
    // Names the first file only. A "-" counts too, so "-a -" is refused although -a reads standard
    // input.
    error = "'" + cl.files.front() + "': " +
            (cl.mode == Mode::kPipe ? "-a reads standard input only"
                                    : "--suggest takes one word");
    return std::nullopt;
  }
  return cl;
}

// The adjacent literals form one string that lives as long as the program, so the caller does not
// free it. The parser does not read this text: an option, charset or default changed above has to
// be changed here as well. Backslashes and quotes are escaped, so "\\ref" prints as \ref, which
// shifts the columns seen in the source.
const char* UsageText() {
  return "Usage: stavkoll [OPTION]... [FILE]...\n"
         "Checks the spelling of Swedish UTF-8 text (standard input when no FILE or '-').\n"
         "\n"
         "Modes:\n"
         "  (default)         report unknown words as FILE:LINE:COLUMN with suggestions\n"
         "  -l                list unknown words, one per line\n"
         "  -a                speak the ispell pipe protocol on standard input and output\n"
         "  --suggest WORD    print the suggestions for WORD, one per line, the likeliest\n"
         "                    first\n"
         "  --engine-order    with --suggest: in the suggestion engine's own order\n"
         "  -v, -vv, --version  print an ispell-style version line\n"
         "  -h, --help        print this help\n"
         "\n"
         "Dictionaries:\n"
         "  -d NAME           open a dictionary; 'sv' or 'sv_SE' is the default Swedish\n"
         "                    one, 'sv_FI' Finland-Swedish, anything else a file; repeat\n"
         "                    to open several in order\n"
         "  -p FILE           use FILE as the personal dictionary: the library's format or\n"
         "                    plain text (UTF-8, one word a line, as Hunspell's and\n"
         "                    Aspell's); a missing file is created as text at the first\n"
         "                    word. Without -p: the user's list of every front end,\n"
         "                    $XDG_DATA_HOME/stavkoll/personal.txt, and the words of\n"
         "                    Enchant's and LibreOffice's lists\n"
         "  --no-compounds    accept no compound words that the dictionaries do not list\n"
         "                    (by default, those of the default dictionary's compound\n"
         "                    data, sv_SE.compounds beside it, are accepted)\n"
         "  --no-split-compounds  do not report compounds written apart (\"käll koden\"\n"
         "                    for \"källkoden\"), which the default report shows\n"
         "  --no-foreign      report the words of English passages too (by default two\n"
         "                    or more English words in a row are left alone in the\n"
         "                    report and -l; a single one is reported)\n"
         "\n"
         "Editors:\n"
         "  --exit-zero       exit 0 even when unknown words were found (as ispell -l)\n"
         "  -t                TeX and LaTeX input: commands, comments, math, verbatim\n"
         "                    text and arguments that are names (\\ref, \\cite) are skipped\n"
         "  -H                HTML and XML input: tags, comments, script, style, code and\n"
         "                    pre, and attribute values other than text (alt, title, ...)\n"
         "                    are skipped; entities are decoded\n"
         "  --markdown        Markdown input: front matter, code, math, link targets and\n"
         "                    HTML tags are skipped; entities are decoded\n"
         "  -i CHARSET        encoding of input and output: utf-8 (default), latin1,\n"
         "                    iso-8859-1, cp1252, windows-1252 (a file with a\n"
         "                    byte-order mark says its own)\n"
         "  -T CHARSET        the same; -T with another type is ignored\n"
         "  -m, -B, -C, -S, -n, -w CHARS, -W N   accepted for ispell compatibility and\n"
         "                    ignored\n"
         "\n"
         "The default dictionary is found through $STAVKOLL_DICTIONARY, then\n"
         "../share/stavkoll/sv_SE.dic beside the program, then the installed copy.\n"
         "\n"
         "Exit status: 0 when every word is known, 1 when unknown words were reported,\n"
         "2 on a usage, dictionary, input or output error.\n";
}

}  // namespace stavkoll::cli
