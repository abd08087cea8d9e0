#include "tex_markup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <optional>
#include <string>

#include "windows1252.h"

namespace stavkoll::markup {
namespace {

// The commands whose (first) argument is a name, an address, a colour, a
// length or settings, not text.
constexpr std::string_view kNameCommands[] = {
    "label",        "ref",          "eqref",        "pageref",       "nameref",   "autoref",
    "cref",         "Cref",         "vref",         "hyperref",      "cite",      "citep",
    "citet",        "nocite",       "parencite",    "textcite",      "autocite",  "footcite",
    "fullcite",     "bibitem",      "bibliography", "bibliographystyle", "addbibresource",
    "usepackage",   "RequirePackage", "documentclass", "usetikzlibrary", "includegraphics",
    "graphicspath", "input",        "include",      "includeonly",   "url",       "href",
    "newcommand",   "renewcommand", "newenvironment", "pagestyle",   "thispagestyle",
    "definecolor",  "renewenvironment", "providecommand", "newtheorem", "newcounter",
    "setcounter",   "addtocounter", "setlength",    "addtolength",   "color",     "textcolor",
    "pagecolor",    "colorbox",     "usetheme",     "usecolortheme", "usefonttheme",
    "setmainfont",  "setsansfont",  "setmonofont",  "hypersetup",    "captionsetup",
    "lstset",       "geometry",     "selectlanguage", "foreignlanguage", "lstinputlisting",
    "inputminted",  "pagenumbering"};

// The environments whose content is math, code or verbatim text.
constexpr std::array<std::string_view, 25> kSkippedEnvironments = {
    "equation",  "equation*", "align",    "align*",    "alignat",   "alignat*", "flalign",
    "flalign*",  "gather",    "gather*",  "multline",  "multline*", "eqnarray", "eqnarray*",
    "displaymath", "math",    "verbatim", "verbatim*", "Verbatim",  "lstlisting", "minted",
    "comment",   "alltt",     "tikzpicture", "filecontents"};

// The arguments in braces that an environment takes and that are no text:
// "\begin{tabular}{ll}", "\begin{minipage}{0.5\textwidth}". Any
// environment's optional arguments ("[htbp]") are skipped too; braces behind
// another environment's name hold text ("\begin{center}{\large Titel}").
int BracedArgumentsOf(std::string_view environment) {
  struct Arguments {
    std::string_view environment;
    int braced;
  };
  static constexpr Arguments kArguments[] = {
      {"tabular", 1},   {"tabular*", 2},  {"tabularx", 2},  {"tabulary", 2}, {"longtable", 1},
      {"array", 1},     {"minipage", 1},  {"multicols", 1}, {"multicols*", 1},
      {"thebibliography", 1}, {"wrapfigure", 2}, {"wraptable", 2}, {"subfigure", 1},
      {"list", 2},      {"adjustbox", 1}, {"otherlanguage", 1},
      {"otherlanguage*", 1}, {"column", 1}};
  for (const Arguments& a : kArguments) {
    if (a.environment == environment) return a.braced;
  }
  return 0;
}

bool IsAsciiLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::size_t NextCharacter(std::string_view line, std::size_t pos) {
  static_cast<void>(text::DecodeUtf8(line, pos));
  return pos;
}

// The letter an accent command makes of a letter: "\"a" is ä. 0 when
// Swedish text has no such letter.
char32_t Accented(char accent, char letter) {
  struct Pair {
    char accent;
    char letter;
    char32_t result;
  };
  static constexpr std::array<Pair, 22> kPairs = {{
      {'"', 'a', U'ä'}, {'"', 'o', U'ö'}, {'"', 'u', U'ü'}, {'"', 'e', U'ë'},
      {'"', 'i', U'ï'}, {'"', 'A', U'Ä'}, {'"', 'O', U'Ö'}, {'"', 'U', U'Ü'},
      {'\'', 'e', U'é'}, {'\'', 'E', U'É'}, {'\'', 'a', U'á'}, {'\'', 'o', U'ó'},
      {'\'', 'i', U'í'}, {'\'', 'u', U'ú'}, {'`', 'e', U'è'}, {'`', 'a', U'à'},
      {'`', 'E', U'È'}, {'`', 'A', U'À'}, {'^', 'e', U'ê'}, {'^', 'o', U'ô'},
      {'~', 'n', U'ñ'}, {'~', 'N', U'Ñ'},
  }};
  const auto it = std::find_if(kPairs.begin(), kPairs.end(), [&](const Pair& p) {
    return p.accent == accent && p.letter == letter;
  });
  return it != kPairs.end() ? it->result : 0;
}

class TexReader {
 public:
  TexReader(std::string_view line, TexState& state, ProseBuilder& out)
      : line_(line), state_(state), out_(out) {}

  void Read() {
    while (pos_ < line_.size()) Step();
  }

 private:
  void Skip(std::size_t to) {
    out_.Blank(pos_, to);
    pos_ = to;
  }
  void SkipCharacter() { Skip(NextCharacter(line_, pos_)); }
  bool At(std::string_view s) const { return line_.substr(pos_, s.size()) == s; }

  void Step() {
    if (state_.skippedEnvironment != 0) return InEnvironment();
    if (state_.math != TexMath::kNone) return InMath();
    if (state_.skippedBraces > 0) return InSkippedArgument();
    if (environmentArguments_) {
      if (line_[pos_] == '{' && bracedArguments_ > 0) {
        --bracedArguments_;
        state_.skippedBraces = 1;
        return Skip(pos_ + 1);
      }
      if (line_[pos_] == '[') return SkipOptional();
      environmentArguments_ = false;
    }
    const char c = line_[pos_];
    switch (c) {
      case '\\':
        return Command();
      case '%':
        return Skip(line_.size());
      case '$':
        state_.math = At("$$") ? TexMath::kDoubleDollar : TexMath::kDollar;
        return Skip(pos_ + (state_.math == TexMath::kDoubleDollar ? 2 : 1));
      case '{':
      case '}':
        ++pos_;  // left out: "p{\aa}r" is one word
        return;
      case '~':
        return Skip(pos_ + 1);
      default: {
        const std::size_t end = NextCharacter(line_, pos_);
        out_.Copy(pos_, end);
        pos_ = end;
      }
    }
  }

  void InEnvironment() {
    if (line_[pos_] != '\\') return SkipCharacter();
    const std::size_t index = state_.skippedEnvironment - 1u;
    const std::string end =
        "\\end{" + std::string(kSkippedEnvironments[index % kSkippedEnvironments.size()]) + "}";
    if (At(end)) {
      state_.skippedEnvironment = 0;
      return Skip(pos_ + end.size());
    }
    SkipCharacter();
  }

  void InMath() {
    std::string_view close;
    switch (state_.math) {
      case TexMath::kDollar: close = "$"; break;
      case TexMath::kDoubleDollar: close = "$$"; break;
      case TexMath::kParenthesis: close = "\\)"; break;
      case TexMath::kBracket: close = "\\]"; break;
      case TexMath::kNone: return;
    }
    if (At(close)) {
      state_.math = TexMath::kNone;
      return Skip(pos_ + close.size());
    }
    // "\$" and "\\" in math close nothing.
    if (line_[pos_] == '\\' && pos_ + 1 < line_.size()) return Skip(pos_ + 2);
    SkipCharacter();
  }

  void InSkippedArgument() {
    const char c = line_[pos_];
    if (c == '\\' && pos_ + 1 < line_.size()) return Skip(pos_ + 2);
    if (c == '{') ++state_.skippedBraces;
    if (c == '}') --state_.skippedBraces;
    SkipCharacter();
  }

  // "[...]" on this line, as a command's optional argument.
  void SkipOptional() {
    const std::size_t close = line_.find(']', pos_);
    Skip(close == std::string_view::npos ? line_.size() : close + 1);
  }

  // The argument in braces at pos_, when there is one: its name, and pos_
  // behind it. Spaces before it are passed over.
  std::optional<std::string_view> BracedName() {
    std::size_t open = pos_;
    while (open < line_.size() && line_[open] == ' ') ++open;
    if (open >= line_.size() || line_[open] != '{') return std::nullopt;
    const std::size_t close = line_.find('}', open);
    if (close == std::string_view::npos) return std::nullopt;
    Skip(close + 1);
    return line_.substr(open + 1, close - open - 1);
  }

  void Command() {
    const std::size_t start = pos_;
    std::size_t end = pos_ + 1;
    while (end < line_.size() && IsAsciiLetter(line_[end])) ++end;
    if (end == pos_ + 1) return Symbol();
    const std::string_view name = line_.substr(pos_ + 1, end - pos_ - 1);
    if (name == "verb") return Verb(end);
    if (name == "aa" || name == "AA") {
      pos_ = end;
      // "\aa{}" and "\aa " end the command and take no room.
      if (At("{}")) pos_ += 2;
      else if (At(" ")) ++pos_;
      out_.Put(name == "aa" ? U'å' : U'Å', start, pos_);
      return;
    }
    Skip(end);
    if (name == "begin" || name == "end") {
      const std::optional<std::string_view> environment = BracedName();
      if (!environment) {
        state_.skippedBraces = At("{") ? 1 : 0;
        if (state_.skippedBraces > 0) Skip(pos_ + 1);
        return;
      }
      if (name == "end") return;
      const auto skipped =
          std::find(kSkippedEnvironments.begin(), kSkippedEnvironments.end(), *environment);
      if (skipped != kSkippedEnvironments.end()) {
        state_.skippedEnvironment =
            static_cast<unsigned char>(skipped - kSkippedEnvironments.begin() + 1);
      } else {
        environmentArguments_ = true;
        bracedArguments_ = BracedArgumentsOf(*environment);
      }
      return;
    }
    if (At("*")) Skip(pos_ + 1);  // "\section*{...}"
    const auto* command = std::find(std::begin(kNameCommands), std::end(kNameCommands), name);
    if (command == std::end(kNameCommands)) return;
    // Optional arguments and stars belong to the command: \cite[s.~3]{x}.
    while (pos_ < line_.size() && line_[pos_] == ' ') Skip(pos_ + 1);
    if (At("[")) SkipOptional();
    if (At("{")) {
      state_.skippedBraces = 1;
      Skip(pos_ + 1);
    }
  }

  // A command of one character that is not a letter: "\-", "\,", "\%".
  void Symbol() {
    if (pos_ + 1 >= line_.size()) return Skip(line_.size());
    const char c = line_[pos_ + 1];
    switch (c) {
      case '-':
        out_.Put(U'\u00AD', pos_, pos_ + 2);
        pos_ += 2;
        return;
      case ',':
        out_.ThinSpace(pos_, pos_ + 2);
        pos_ += 2;
        return;
      case '(':
        state_.math = TexMath::kParenthesis;
        return Skip(pos_ + 2);
      case '[':
        state_.math = TexMath::kBracket;
        return Skip(pos_ + 2);
      case '%': case '$': case '&': case '#': case '_': case '{': case '}':
        out_.Put(static_cast<char32_t>(c), pos_, pos_ + 2);
        pos_ += 2;
        return;
      case '"': case '\'': case '`': case '^': case '~':
        return Accent(c);
      default:
        return Skip(NextCharacter(line_, pos_ + 1));
    }
  }

  // "\"a" or "\"{a}": one letter.
  void Accent(char accent) {
    const std::size_t start = pos_;
    std::size_t at = pos_ + 2;
    const bool braced = at < line_.size() && line_[at] == '{';
    if (braced) ++at;
    const char32_t letter = at < line_.size() ? Accented(accent, line_[at]) : 0;
    if (letter == 0 || (braced && (at + 1 >= line_.size() || line_[at + 1] != '}'))) {
      return Skip(pos_ + 2);
    }
    pos_ = at + (braced ? 2 : 1);
    out_.Put(letter, start, pos_);
  }

  // "\verb|text|", "\verb*|text|": up to the delimiter again.
  void Verb(std::size_t afterName) {
    std::size_t at = afterName;
    if (at < line_.size() && line_[at] == '*') ++at;
    if (at >= line_.size()) return Skip(line_.size());
    const std::size_t close = line_.find(line_[at], at + 1);
    Skip(close == std::string_view::npos ? line_.size() : close + 1);
  }

  std::string_view line_;
  TexState& state_;
  ProseBuilder& out_;
  std::size_t pos_ = 0;
  // Behind "\begin{name}": the environment's arguments ("{ll}", "[htbp]")
  // follow on the same line.
  bool environmentArguments_ = false;
  int bracedArguments_ = 0;  // of them, the ones in braces still to come
};

}  // namespace

void ReadTexLine(std::string_view line, TexState& state, ProseBuilder& out) {
  if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
    // A blank line ends the paragraph, which no math and no command's
    // argument goes on over: a "$" never closed hides no more than its
    // paragraph. Verbatim environments go on.
    state.math = TexMath::kNone;
    state.skippedBraces = 0;
  }
  TexReader(line, state, out).Read();
}

}  // namespace stavkoll::markup
