/*
 * Checks files or standard input and writes either a bare list of unknown words or a located
 * report with suggestions. CheckInputs opens each input and feeds it to one shared Reporter, whose
 * CheckStream splits lines into tokens, counts the unknown ones and prints them as it goes.
 * Suggestions are looked up only for the full report and kept for the whole run. The counts and
 * any read failures are combined into the exit status at the end.
 */
#include "text_report.h"

#include <fstream>
#include <iostream>
#include <istream>
#include <map>
#include <string_view>

#include "exit_status.h"
#include "speller_names.h"

namespace stavkoll::cli {
namespace {

constexpr std::string_view kBold = "\033[1m";
constexpr std::string_view kRed = "\033[1;31m";
constexpr std::string_view kGreen = "\033[32m";
constexpr std::string_view kReset = "\033[0m";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Reporter {
 public:
  Reporter(const Speller& speller, const ReportStyle& style, std::ostream& out)
      : speller_(speller), style_(style), out_(out) {}

  // Checks one text; returns the number of unknown words in it.
  std::size_t CheckStream(std::istream& in, const std::string& name) {
    std::size_t unknown = 0;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
      // Done before the view below is taken, since the view must not outlast a change to the
      // string's length.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::string_view text = line;
      // The mark can only open a text. Left in place, it would reach the tokenizer as part of the
      // first line.
      if (number == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(3);
      for (const Token& token : Tokenizer::Split(text)) {
        const CheckResult result = speller_.CheckToken(token);
        if (IsKnown(result.verdict)) continue;
        ++unknown;
        if (style_.listOnly) {
          out_ << token.text << '\n';
        } else {
          Report(name, number, token, result.verdict);
        }
      }
    }
    return unknown;
  }

 private:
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
    Paint(kRed, token.text);
    out_ << "\"; ";
    // This verdict and the next return before SuggestionsFor, so no request is made for a word in
    // either state.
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
    // The limit applies to printing only; the cache keeps the full list.
    for (std::size_t i = 0; i < suggestions.size() && i < style_.suggestionCount; ++i) {
      if (i > 0) out_ << ", ";
      Paint(kGreen, suggestions[i]);
    }
    out_ << '\n';
  }

  // A request costs milliseconds and texts repeat their misspellings, so
  // each distinct word is asked once.
  const std::vector<std::string>& SuggestionsFor(const std::string& word) {
    auto it = suggestionCache_.find(word);
    // A word without suggestions is stored too, as an empty list, and is not asked again. The
    // returned reference stays valid because std::map does not move its elements on insertion.
    if (it == suggestionCache_.end()) it = suggestionCache_.emplace(word, speller_.Suggest(word)).first;
    return it->second;
  }

  const Speller& speller_;
  // Held by reference like the speller and the stream, so all three must outlive the Reporter.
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
  // Both branches are const vectors of the same type, so the loop runs over the chosen one without
  // copying it.
  for (const std::string& input : inputs.empty() ? stdinOnly : inputs) {
    if (input == "-") {
      unknown += reporter.CheckStream(std::cin, "<stdin>");
      continue;
    }
    // Binary mode gives the same bytes on every platform; CheckStream removes the CR itself.
    std::ifstream file(input, std::ios::binary);
    if (!file) {
      err << "stavkoll: " << input << ": cannot be opened for reading\n";
      failed = true;
      continue;
    }
    unknown += reporter.CheckStream(file, input);
    // getline stops the same way at the end of the file and at a read error; only bad() tells them
    // apart. Words found before the error still count.
    if (file.bad()) {
      err << "stavkoll: " << input << ": a read failed\n";
      failed = true;
    }
  }
  if (!style.listOnly && unknown > 0) {
    out << unknown << (unknown == 1 ? " unknown word\n" : " unknown words\n");
  }
  out.flush();
  // A failed input outranks unknown words, though the remaining inputs have still been checked and
  // reported.
  if (failed) return kExitFailure;
  return unknown > 0 ? kExitUnknownWords : kExitAllKnown;
}

}  // namespace stavkoll::cli
