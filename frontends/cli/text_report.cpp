#include "text_report.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <istream>
#include <map>
#include <string_view>

#include "exit_status.h"
#include "line_reader.h"
#include "markup_filter.h"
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

  // Checks one text; returns the number of unknown words in it.
  // Checks one text; returns the number of unknown words in it. A read
  // error shows in reader.Failed().
  std::size_t CheckStream(LineReader& reader, const std::string& name) {
    std::size_t unknown = 0;
    std::string line;
    MarkupFilter filter(style_.markup);
    for (std::size_t number = 1; reader.Next(line); ++number) {
      const std::string text = filter.Apply(line);
      Tokenizer::ForEach(text, [&](const Token& token) {
        if (token.skipped) return;
        const CheckResult result = speller_.CheckToken(token);
        if (IsKnown(result.verdict)) return;
        ++unknown;
        if (style_.listOnly) {
          out_ << Shown(token.text) << '\n';
        } else {
          Report(name, number, token, result.verdict);
        }
      });
      if (!out_) break;  // output failed: nothing more can be said
    }
    return unknown;
  }

 private:
  // A word of the text in the output's encoding; the text's words came in
  // it, so they have a form there.
  std::string Shown(const std::string& utf8) const {
    std::string encoded;
    return style_.latin1 && Utf8ToLatin1(utf8, encoded) ? encoded : utf8;
  }

  void Paint(std::string_view colour, std::string_view text) {
    if (style_.colour) {
      out_ << colour << text << kReset;
    } else {
      out_ << text;
    }
  }

  void Report(const std::string& name, std::size_t line, const Token& token, Verdict verdict) {
    Paint(kBold, name + ":" + std::to_string(line) + ":" + std::to_string(token.charOffset + 1) +
                     ":");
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
      if (style_.latin1 && !Utf8ToLatin1(suggestions[i], encoded)) continue;
      if (shown++ > 0) out_ << ", ";
      Paint(kGreen, style_.latin1 ? encoded : suggestions[i]);
    }
    out_ << '\n';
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
};

}  // namespace

int CheckInputs(const std::vector<std::string>& inputs, const Speller& speller,
                const ReportStyle& style, std::ostream& out, std::ostream& err) {
  Reporter reporter(speller, style, out);
  std::size_t unknown = 0;
  bool failed = false;
  const std::vector<std::string> stdinOnly = {"-"};
  for (const std::string& input : inputs.empty() ? stdinOnly : inputs) {
    if (input == "-") {
      LineReader reader(std::cin, style.latin1);
      unknown += reporter.CheckStream(reader, "<stdin>");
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
    LineReader reader(file, style.latin1);
    unknown += reporter.CheckStream(reader, input);
    if (reader.Failed()) {
      err << "stavkoll: " << input << ": a read failed: " << std::strerror(errno) << "\n";
      failed = true;
    }
    if (!out) break;
  }
  if (!style.listOnly && unknown > 0) {
    out << unknown << (unknown == 1 ? " unknown word\n" : " unknown words\n");
  }
  out.flush();
  if (failed) return kExitFailure;
  return unknown > 0 ? kExitUnknownWords : kExitAllKnown;
}

}  // namespace stavkoll::cli
