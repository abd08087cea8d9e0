/*
 * Turns argv into a CommandLine in one pass from left to right, and holds the help text.
 * ParseCommandLine collects files, dictionaries and switches, while SetMode guards against two
 * different modes. Help and version are noted during the pass and settled after it, as is the
 * check of modes that take no files. The first usage error ends the parse with a message in error.
 */
#include "command_line.h"

#include <string_view>

namespace stavkoll::cli {
namespace {

bool IsIgnoredIspellOption(std::string_view arg) {
  // The type must be attached: "-Tlatin1" is ignored, but a bare "-T" ends as an unknown option.
  return arg == "-m" || arg == "-B" || arg == "-C" || arg == "-S" ||
         (arg.starts_with("-T") && arg.size() > 2);
}

bool SetMode(CommandLine& cl, Mode mode, std::string_view arg, std::string& error) {
  // kReport doubles as "nothing chosen yet". So "-a -a" passes, while "-a -l" fails with a message
  // that names -l.
  if (cl.mode != Mode::kReport && cl.mode != mode) {
    error = "'" + std::string(arg) + "' cannot be combined with the mode chosen before it";
    return false;
  }
  cl.mode = mode;
  return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
  CommandLine cl;
  bool version = false;
  bool help = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The value of an option given as "-d NAME" or "-dNAME".
    auto value = [&](std::string_view option, std::string& out) {
      // "-dsv" and "-d=sv" both give "sv", and "--suggest=apa" gives "apa". "-d=" passes with an
      // empty value. front() has a character to look at because arg is longer than the option.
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
      // whatever it looks like: "-d -l" names a dictionary "-l".
      out = argv[++i];
      return true;
    };
    // An empty argument counts as a file, which also keeps front() off an empty view. After "--"
    // even "-l" is a file.
    if (optionsEnded || arg == "-" || arg.empty() || arg.front() != '-') {
      cl.files.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-a") {
      if (!SetMode(cl, Mode::kPipe, arg, error)) return std::nullopt;
    } else if (arg == "-l") {
      if (!SetMode(cl, Mode::kList, arg, error)) return std::nullopt;
    } else if (arg == "-v" || arg == "-vv" || arg == "--version") {
      // Noted apart from the mode, so that -v and -h can stand beside -a or -l without a conflict.
      version = true;
    } else if (arg == "--no-compounds") {
      cl.compounds = false;
    } else if (arg == "--exit-zero") {
      cl.exitZero = true;
    } else if (arg == "-h" || arg == "--help") {
      help = true;
    } else if (IsIgnoredIspellOption(arg)) {
      // Editors pass these to any ispell; they change nothing here.
    } else if (arg.starts_with("--suggest")) {
      // 9 is the length of "--suggest": that alone or followed by '=' passes, while
      // "--suggestions" is unknown.
      if (arg.size() > 9 && arg[9] != '=') {
        error = "unknown option '" + std::string(arg) + "'";
        return std::nullopt;
      }
      // Passes the bare option instead of arg, so the message does not carry the attached word.
      if (!SetMode(cl, Mode::kSuggest, "--suggest", error)) return std::nullopt;
      if (!value("--suggest", cl.suggestWord)) return std::nullopt;
    } else if (arg.starts_with("-d")) {
      // The prefix match takes the rest as the name, so "-data.dic" opens "ata.dic".
      std::string name;
      if (!value("-d", name)) return std::nullopt;
      cl.dictionaries.push_back(std::move(name));
    } else if (arg.starts_with("-p")) {
      // A repeated -p replaces the earlier file, unlike -d, which adds to a list.
      if (!value("-p", cl.personalDictionary)) return std::nullopt;
    } else {
      error = "unknown option '" + std::string(arg) + "'";
      return std::nullopt;
    }
  }
  // Help wins over version, and both win over a mode and skip the file check below. An error found
  // during the pass has already returned by now.
  if (help) {
    cl.mode = Mode::kHelp;
  } else if (version) {
    // placeholder
    cl.mode = Mode::kVersion;
  } else if ((cl.mode == Mode::kPipe || cl.mode == Mode::kSuggest) && !cl.files.empty()) {
    // Checked after the loop because files may stand before or after the mode option. "-" is in
    // files too, so "-a -" is refused.
    error = "'" + cl.files.front() + "': " +
            (cl.mode == Mode::kPipe ? "-a reads standard input only"
                                    : "--suggest takes one word");
    return std::nullopt;
  }
  return cl;
}

const char* UsageText() {
  // A string literal that lives as long as the program; the caller must not free it. Options
  // changed in ParseCommandLine need changing here as well.
  return "Usage: stavkoll [OPTION]... [FILE]...\n"
         "Checks the spelling of Swedish UTF-8 text (standard input when no FILE or '-').\n"
         "\n"
         "Modes:\n"
         "  (default)         report unknown words as FILE:LINE:COLUMN with suggestions\n"
         "  -l                list unknown words, one per line\n"
         "  -a                speak the ispell pipe protocol on standard input and output\n"
         "  --suggest WORD    print the suggestions for WORD, one per line\n"
         "  -v, -vv           print an ispell-style version line\n"
         "  -h, --help        print this help\n"
         "\n"
         "Dictionaries:\n"
         "  -d NAME           open a dictionary; 'sv' or 'sv_SE' is the default Swedish\n"
         "                    one, anything else a file; repeat to open several in order\n"
         "  -p FILE           use FILE as the personal dictionary (created when missing)\n"
         "  --no-compounds    accept no compound words that the dictionaries do not list\n"
         "                    (by default, those of the default dictionary's compound\n"
         "                    data, sv_SE.compounds beside it, are accepted)\n"
         "\n"
         "Editors:\n"
         "  --exit-zero       exit 0 even when unknown words were found (as ispell -l)\n"
         "  -m, -B, -C, -S, -TTYPE   accepted for ispell compatibility and ignored\n"
         "\n"
         "The default dictionary is found through $STAVKOLL_DICTIONARY, then\n"
         "../share/stavkoll/sv_SE.dic beside the program, then the installed copy.\n"
         "\n"
         "Exit status: 0 when every word is known, 1 when unknown words were reported,\n"
         "2 on a usage, dictionary or input error.\n";
}

}  // namespace stavkoll::cli
