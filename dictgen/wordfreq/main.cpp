// stavkoll-mkfreq: compiles wordfreq's frequency list into the word
// frequency file of the default dictionary (format/frequency_file.h).
//
//   stavkoll-mkfreq [--quiet] [--budget BYTES] [--compounds FILE.compounds]
//                   WORDFREQ.msgpack.gz WORDLIST.txt OUTPUT.freq
//
// The file holds the forms of the dictionary's word list (UTF-8, one a
// line, as the expander writes it) that wordfreq lists, matched in lower
// case, the most frequent first for as many as the budget holds, and, with
// --compounds and room left, as many of wordfreq's other words, most
// frequent first, among those that the compound check accepts:
// "sommarstuga" is no listed form, but its frequency ranks it above a
// rarer listed candidate. A word left out has no frequency, which the
// ranking takes as rarer than any in the file. A word that Windows-1252
// cannot hold is left out. A build-time tool, never installed.
//
// Exit status 0 on success, 2 on a usage error or a bad input (named on
// standard error).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "compound_checker.h"
#include "compound_file_loader.h"
#include "frequency_file.h"
#include "platform/file_replacement.h"
#include "windows1252.h"
#include "wordfreq_list.h"

namespace {

constexpr int kFailure = 2;
// What the frequencies may add to the dictionary and the compound data
// (2.11 MB: 1.29 + 0.82) for the installed data to stay within 2.6 MB.
constexpr std::size_t kDefaultBudget = 490000;

int Fail(const std::string& message) {
  std::cerr << "stavkoll-mkfreq: " << message << "\n";
  return kFailure;
}

// The lower-case partner of each Windows-1252 capital (Å, Š, Ÿ...).
std::string LowerWindows1252(std::string word) {
  for (char& c : word) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
      c = static_cast<char>(b + 0x20);
    } else if (b == 0x8A || b == 0x8C || b == 0x8E) {
      c = static_cast<char>(b + 0x10);
    } else if (b == 0x9F) {
      c = static_cast<char>(0xFF);
    }
  }
  return word;
}

struct Options {
  bool quiet = false;
  std::size_t budget = kDefaultBudget;
  std::string compounds;
  std::vector<std::string> files;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--budget" && i + 1 < argc) {
      char* end = nullptr;
      options.budget = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0' || options.budget == 0) return std::nullopt;
    } else if (arg == "--compounds" && i + 1 < argc) {
      options.compounds = argv[++i];
    } else if (arg.starts_with("--")) {
      return std::nullopt;
    } else {
      options.files.push_back(arg);
    }
  }
  if (options.files.size() != 3) return std::nullopt;
  return options;
}

// The forms of the word list in Windows-1252, as written.
std::optional<std::unordered_set<std::string>> ReadForms(const std::string& path,
                                                         std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open the word list";
    return std::nullopt;
  }
  std::unordered_set<std::string> forms;
  std::string line;
  std::string form;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (stavkoll::text::Utf8ToWindows1252(line, form) == stavkoll::text::ConversionProblem::kNone) {
      forms.insert(form);
    }
  }
  if (in.bad()) {
    error = path + ": cannot read the word list";
    return std::nullopt;
  }
  return forms;
}

// Put in place as every writer of files does (platform/file_replacement.h):
// a failed run never leaves half a file, or a partial one beside it, where
// the speller looks.
bool WriteFile(const std::string& output, const std::string& bytes, std::string& error) {
  const stavkoll::platform::ReplacementTarget target(output.c_str());
  if (stavkoll::platform::ReplaceFile(target, bytes.data(), bytes.size()) ==
      stavkoll::platform::ReplaceResult::Replaced) {
    return true;
  }
  error = output + ": cannot write the word frequencies: " + stavkoll::platform::DescribeLastError();
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using stavkoll::format::FrequencyEntry;
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << "Usage: stavkoll-mkfreq [--quiet] [--budget BYTES] [--compounds FILE.compounds]\n"
                 "                       WORDFREQ.msgpack.gz WORDLIST.txt OUTPUT.freq\n";
    return kFailure;
  }
  std::string error;
  const auto wordfreq = stavkoll::dictgen::ReadWordfreqList(options->files[0], error);
  if (!wordfreq) return Fail(error);
  const auto forms = ReadForms(options->files[1], error);
  if (!forms) return Fail(error);
  std::unordered_set<std::string> lowerForms;
  for (const std::string& form : *forms) lowerForms.insert(LowerWindows1252(form));

  std::optional<stavkoll::compounds::CompoundLexicon> lexicon;
  std::unique_ptr<stavkoll::compounds::CompoundChecker> checker;
  if (!options->compounds.empty()) {
    lexicon = stavkoll::compounds::LoadCompoundFile(options->compounds, error);
    if (!lexicon) return Fail(error);
    checker = std::make_unique<stavkoll::compounds::CompoundChecker>(
        *lexicon, [&forms](std::string_view word) { return forms->count(std::string(word)) != 0; });
  }

  // wordfreq's order, most frequent first, is the order compounds are
  // taken in until the budget is spent.
  std::vector<FrequencyEntry> entries;
  std::vector<FrequencyEntry> compounds;
  std::string word;
  for (const stavkoll::dictgen::WordfreqWord& w : *wordfreq) {
    if (stavkoll::text::Utf8ToWindows1252(w.utf8, word) !=
        stavkoll::text::ConversionProblem::kNone) {
      continue;
    }
    word = LowerWindows1252(word);
    if (lowerForms.count(word) != 0) {
      entries.push_back({word, w.centibels});
    } else if (checker && checker->Accepts(word, stavkoll::compounds::WrittenCapital::kNo)) {
      compounds.push_back({word, w.centibels});
    }
  }
  // The most frequent listed forms that fit, when all of them do not: the
  // rarest of them tell the ranking least.
  const auto encodeListed = [&](std::size_t kept) {
    const std::vector<FrequencyEntry> some(entries.begin(),
                                           entries.begin() + static_cast<std::ptrdiff_t>(kept));
    return stavkoll::format::EncodeFrequencyFile(some, error);
  };
  const std::optional<std::string> allListed = encodeListed(entries.size());
  if (!allListed) return Fail(options->files[2] + ": " + error);
  if (allListed->size() > options->budget) {
    std::size_t fitsListed = 0;
    std::size_t overListed = entries.size();
    while (overListed - fitsListed > 1) {
      const std::size_t mid = fitsListed + (overListed - fitsListed) / 2;
      const std::optional<std::string> tried = encodeListed(mid);
      if (!tried) return Fail(options->files[2] + ": " + error);
      (tried->size() <= options->budget ? fitsListed : overListed) = mid;
    }
    entries.resize(fitsListed);
    compounds.clear();
  }
  const std::size_t listed = entries.size();

  const auto encodeWith = [&](std::size_t taken) {
    std::vector<FrequencyEntry> all = entries;
    all.insert(all.end(), compounds.begin(),
               compounds.begin() + static_cast<std::ptrdiff_t>(taken));
    return stavkoll::format::EncodeFrequencyFile(all, error);
  };
  std::optional<std::string> bytes = encodeWith(0);
  if (!bytes) return Fail(options->files[2] + ": " + error);
  // The most compounds that fit: the file grows with every word taken.
  std::size_t fits = 0;
  std::size_t over = compounds.size() + 1;
  while (over - fits > 1) {
    const std::size_t mid = fits + (over - fits) / 2;
    const std::optional<std::string> tried = encodeWith(mid);
    if (!tried) return Fail(options->files[2] + ": " + error);
    if (tried->size() <= options->budget) {
      fits = mid;
      bytes = tried;
    } else {
      over = mid;
    }
  }
  if (!WriteFile(options->files[2], *bytes, error)) return Fail(error);
  if (!options->quiet) {
    std::cout << options->files[2] << ": " << listed << " listed forms and " << fits << " of "
              << compounds.size() << " compounds, " << bytes->size() << " bytes\n";
  }
  return 0;
}
