#include "text_report.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <istream>
#include <map>
#include <string_view>

#include "exit_status.h"
#include "console_code_page.h"
#include "line_reader.h"
#include "markup.h"
#include "running_text.h"
#include "speller_names.h"
#include "text_encoding.h"
#include "utf8_paths.h"

namespace stavkoll::cli {
namespace {

constexpr std::string_view kBold = "\033[1m";
constexpr std::string_view kRed = "\033[1;31m";
constexpr std::string_view kGreen = "\033[32m";
constexpr std::string_view kReset = "\033[0m";

class Reporter {
 public:
  Reporter(const Speller& speller, const ReportStyle& style, std::ostream& out)
      : speller_(speller), style_(style), out_(out) {}

  // Checks one text; returns the number of unknown words in it, and adds
  // its compounds written apart to apart. A read error shows in
  // reader.Failed().
  std::size_t CheckStream(LineReader& reader, const std::string& name, std::size_t& apart) {
    std::size_t unknown = 0;
    std::string line;
    markup::MarkupReader markup(style_.markup);
    maps_.clear();
    std::size_t number = 0;
    speller::RunningText text(speller_, style_.english, [&](const speller::TextWord& word) {
      ++unknown;
      if (!out_) return;
      if (style_.listOnly) {
        WriteListed(word.token.text);
      } else {
        Report(name, word.line, word.token, word.result.verdict);
      }
    });
    if (style_.splitCompounds && !style_.listOnly) {
      text.ReportPairs(speller::SplitCompounds::kAll,
                       [&](std::size_t pairLine, const WrittenApart& pair) {
                         ++apart;
                         if (out_) ReportApart(name, pairLine, pair);
                       });
    }
    while (reader.Next(line)) {
      markup::ProseLine prose = markup.Read(line);
      if (!prose.map.Identity()) {
        if (maps_.size() == kMapsKept) maps_.pop_front();
        maps_.emplace_back(number, std::move(prose.map));
      }
      ++number;
      text.AddLine(prose.text);
      if (!out_) break;  // output failed: nothing more can be said
    }
    text.Finish();
    passages_ += text.PassagesSkipped();
    return unknown;
  }

  std::size_t PassagesSkipped() const { return passages_; }

 private:
  // A listed word and its line's end. In UTF-8, the output's usual
  // encoding, the word as it is, without a copy.
  void WriteListed(const std::string& utf8) {
    if (style_.encoding == Encoding::kUtf8) {
      out_.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
    } else {
      const std::string shown = Shown(utf8);
      out_.write(shown.data(), static_cast<std::streamsize>(shown.size()));
    }
    out_.put('\n');
  }

  // A word of the text in the output's encoding; the text's words came in
  // it, so they have a form there.
  std::string Shown(const std::string& utf8) const {
    std::string encoded;
    return style_.encoding != Encoding::kUtf8 && FromUtf8(utf8, style_.encoding, encoded) ? encoded
                                                                                          : utf8;
  }

  void Paint(std::string_view colour, std::string_view text) {
    if (style_.colour) {
      out_ << colour << text << kReset;
    } else {
      out_ << text;
    }
  }

  // The column, from 1, in the line as written of the character at
  // proseChar in the prose of line (from 0).
  std::size_t Column(std::size_t line, std::size_t proseChar) {
    // Words are reported in the text's order: the lines before are done.
    while (!maps_.empty() && maps_.front().first < line) maps_.pop_front();
    if (!maps_.empty() && maps_.front().first == line) {
      return maps_.front().second.SourceChar(proseChar) + 1;
    }
    return proseChar + 1;
  }

  void Report(const std::string& name, std::size_t line, const Token& token, Verdict verdict) {
    Paint(kBold, name + ":" + std::to_string(line + 1) + ":" +
                     std::to_string(Column(line, token.charOffset)) + ":");
    out_ << " unknown \"";
    Paint(kRed, Shown(token.text));
    out_ << "\"; ";
    if (verdict == Verdict::kNotInWindows1252) {
      out_ << "it has a character that Windows-1252 cannot hold\n";
      return;
    }
    if (verdict == Verdict::kNotUtf8) {
      out_ << "it has bytes that are not UTF-8\n";
      return;
    }
    const std::vector<std::string>& suggestions = SuggestionsFor(token.text);
    if (suggestions.empty()) {
      out_ << "no suggestions\n";
      return;
    }
    out_ << "suggestions: ";
    std::size_t shown = 0;
    for (std::size_t i = 0; i < suggestions.size() && shown < style_.suggestionCount; ++i) {
      std::string encoded;
      if (!FromUtf8(suggestions[i], style_.encoding, encoded)) continue;
      if (shown++ > 0) out_ << ", ";
      Paint(kGreen, encoded);
    }
    out_ << '\n';
  }

  void ReportApart(const std::string& name, std::size_t line, const WrittenApart& pair) {
    Paint(kBold, name + ":" + std::to_string(line + 1) + ":" +
                     std::to_string(Column(line, pair.charOffset)) + ":");
    out_ << " written apart \"";
    Paint(kRed, Shown(pair.written));
    out_ << "\"; as one word: \"";
    Paint(kGreen, Shown(pair.joined));
    out_ << "\"\n";
  }

  // A request costs milliseconds and texts repeat their misspellings, so
  // each distinct word is asked once.
  const std::vector<std::string>& SuggestionsFor(const std::string& word) {
    auto it = suggestionCache_.find(word);
    if (it == suggestionCache_.end()) it = suggestionCache_.emplace(word, speller_.Suggest(word)).first;
    return it->second;
  }

  const Speller& speller_;
  const ReportStyle& style_;
  std::ostream& out_;
  std::map<std::string, std::vector<std::string>, std::less<>> suggestionCache_;
  std::size_t passages_ = 0;
  // The lines whose words stand elsewhere in the prose than in the line as
  // written (an entity decoded, a soft hyphen joined), by number, for the
  // columns of words not yet reported. The reader of running text holds
  // back a word or two, seldom over more than a few lines; the bound keeps
  // a long text of known words from piling them up.
  static constexpr std::size_t kMapsKept = 4096;
  std::deque<std::pair<std::size_t, markup::ProseMap>> maps_;
};

// A warning, not a failure: a folder's files given by a glob often hold an
// image or an archive among the texts.
void WarnIfBinary(const LineReader& reader, const std::string& name, std::ostream& err) {
  if (reader.Binary()) err << "stavkoll: " << name << ": a binary file, not checked\n";
}

}  // namespace

int CheckInputs(const std::vector<std::string>& inputs, const Speller& speller,
                const ReportStyle& style, std::ostream& out, std::ostream& err) {
  Reporter reporter(speller, style, out);
  std::size_t unknown = 0;
  std::size_t apart = 0;
  bool failed = false;
  const std::vector<std::string> stdinOnly = {"-"};
  for (const std::string& input : inputs.empty() ? stdinOnly : inputs) {
    if (input == "-") {
      LineReader reader(std::cin, style.encoding);
      // Text piped or typed at a Windows console comes in its code page
      // ("echo Göteborg | stavkoll -l" from cmd), unless it is UTF-8.
      if (style.encoding == Encoding::kUtf8) reader.FallBackTo(StandardInputCodePage());
      unknown += reporter.CheckStream(reader, "<stdin>", apart);
      WarnIfBinary(reader, "<stdin>", err);
      if (reader.Failed()) {
        err << "stavkoll: <stdin>: a read failed\n";
        failed = true;
      }
      continue;
    }
    errno = 0;
    std::ifstream file(PathFromUtf8(input), std::ios::binary);
    if (!file) {
      err << "stavkoll: " << input << ": cannot be opened for reading: "
          << (errno != 0 ? std::strerror(errno) : "unknown reason") << "\n";
      failed = true;
      continue;
    }
    LineReader reader(file, style.encoding);
    unknown += reporter.CheckStream(reader, input, apart);
    WarnIfBinary(reader, input, err);
    if (reader.Failed()) {
      err << "stavkoll: " << input << ": a read failed: " << std::strerror(errno) << "\n";
      failed = true;
    }
    if (!out) break;
  }
  if (!style.listOnly && unknown > 0) {
    out << unknown << (unknown == 1 ? " unknown word\n" : " unknown words\n");
  }
  if (apart > 0) {
    out << apart << (apart == 1 ? " compound written apart\n" : " compounds written apart\n");
  }
  const std::size_t passages = reporter.PassagesSkipped();
  if (!style.listOnly && passages > 0) {
    out << passages << (passages == 1 ? " English passage" : " English passages")
        << " left alone\n";
  }
  out.flush();
  if (failed) return kExitFailure;
  return unknown > 0 || apart > 0 ? kExitUnknownWords : kExitAllKnown;
}

}  // namespace stavkoll::cli
