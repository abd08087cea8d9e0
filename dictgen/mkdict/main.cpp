// stavkoll-mkdict: compiles a word list into a dictionary file, dumps the
// words of a dictionary file as UTF-8, or checks a dictionary file.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "charset.h"
#include "dictionary_check.h"
#include "dictionary_dump.h"
#include "dictionary_writer.h"
#include "platform/file_replacement.h"
#include "terminal.h"
#include "word_reader.h"

namespace mk = stavkoll::mkdict;

namespace {

constexpr const char* kUsage =
    "usage: stavkoll-mkdict [options] WORDLIST DICTIONARY\n"
    "       stavkoll-mkdict --dump DICTIONARY\n"
    "       stavkoll-mkdict --check DICTIONARY\n"
    "\n"
    "Compiles WORDLIST (one word per line, '-' for standard input) into the\n"
    "dictionary file DICTIONARY.\n"
    "\n"
    "  --input-encoding utf-8|windows-1252   encoding of WORDLIST (utf-8)\n"
    "  --plain                 a plain word list instead of a compressed one\n"
    "  --coding stream|word    coding of compressed blocks (stream)\n"
    "  --byte-order WP|WB      WP: little-endian, Windows-1252 text (default);\n"
    "                          WB: big-endian, Mac Roman text\n"
    "  --endings, --no-endings group words as stem and endings (default: on for\n"
    "                          stream-coded files, off otherwise)\n"
    "  --label TEXT            the dictionary's label, at most 64 bytes (the\n"
    "                          name of DICTIONARY without its extension)\n"
    "  --case auto|yes|no      the flag for words stored with capitals (auto:\n"
    "                          set when any word has a capital)\n"
    "  --block-size BYTES      text per compressed block (16384)\n"
    "  --quiet                 only the summary of skipped lines\n"
    "  --dump DICTIONARY       write every word of DICTIONARY, endings\n"
    "                          expanded, as UTF-8 to standard output\n"
    "  --check DICTIONARY      check that every block of DICTIONARY decodes and\n"
    "                          that its entries ascend; exit status 1 names the\n"
    "                          first bad block\n";

// What the command line asks for. A non-empty dump or check path selects that mode; otherwise
// input is compiled into output. The three optionals stay unset until their option is given,
// because their defaults depend on other options, the output name or the words read.
struct Options {
  std::string input;
  std::string output;
  std::string dump;
  std::string check;
  mk::InputEncoding encoding = mk::InputEncoding::Utf8;
  mk::DictionaryOptions dictionary;
  std::optional<bool> endings;
  std::optional<std::string> label;
  std::optional<bool> caseSensitive;
  bool quiet = false;
};

// Reports a failure and gives exit status 2, which callers return as it is.
int Fail(const std::string& message) {
  std::cerr << "stavkoll-mkdict: " << message << '\n';
  return 2;
}

// Parses argv into options; an error message, or empty on success.
std::string Parse(int argc, char** argv, Options& o) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument as the option's value. When none is left it returns false, so a
    // final "--label" matches none of the branches that need a value and ends at the
    // incomplete-option error.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--plain") {
      o.dictionary.compressed = false;
    } else if (a == "--endings") {
      o.endings = true;
    } else if (a == "--no-endings") {
      o.endings = false;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--input-encoding" && value(v)) {
      if (v == "utf-8" || v == "UTF-8") o.encoding = mk::InputEncoding::Utf8;
      else if (v == "windows-1252" || v == "cp1252") o.encoding = mk::InputEncoding::Windows1252;
      else return "unknown input encoding " + v;
    } else if (a == "--coding" && value(v)) {
      if (v == "stream") o.dictionary.coding = mk::Coding::Stream;
      else if (v == "word") o.dictionary.coding = mk::Coding::Word;
      else return "unknown coding " + v;
    } else if (a == "--byte-order" && value(v)) {
      if (v == "WP") o.dictionary.charset = mk::TextCharset::Windows1252;
      else if (v == "WB") o.dictionary.charset = mk::TextCharset::MacRoman;
      else return "byte order must be WP or WB";
    } else if (a == "--label" && value(v)) {
      o.label = v;
    } else if (a == "--case" && value(v)) {
      if (v == "auto") o.caseSensitive.reset();
      else if (v == "yes") o.caseSensitive = true;
      else if (v == "no") o.caseSensitive = false;
      else return "--case takes auto, yes or no";
    } else if (a == "--block-size" && value(v)) {
      char* end = nullptr;
      const unsigned long n = std::strtoul(v.c_str(), &end, 10);
      // end must have moved and reached the terminator, so "abc" and "16k" are refused; the range
      // is 1 to 16777216 bytes. A number too great for strtoul comes back as ULONG_MAX and fails
      // the range.
      if (end == v.c_str() || *end != 0 || n == 0 || n > (1ul << 24)) return "bad block size " + v;
      o.dictionary.blockSize = n;
    } else if (a == "--dump" && value(v)) {
      o.dump = v;
    } else if (a == "--check" && value(v)) {
      o.check = v;
    } else if (a == "--help" || a == "-h") {
      // Not an error: main looks for this very string and prints the usage with status 0.
      return "help";
    } else if (a.size() > 1 && a[0] == '-') {
      return "unknown or incomplete option " + a;
    } else {
      // A lone "-" has size 1 and so arrives here as a file name, which Compile takes to mean
      // standard input.
      positional.push_back(a);
    }
  }
  if (!o.dump.empty() && !o.check.empty()) return "--dump and --check go alone";
  if (!o.dump.empty()) return positional.empty() ? "" : "--dump takes no other files";
  if (!o.check.empty()) return positional.empty() ? "" : "--check takes no other files";
  if (positional.size() != 2) return "need a word list and a dictionary file";
  o.input = positional[0];
  o.output = positional[1];
  // Worked out after the loop, since --plain, --coding and --endings may come in any order. The
  // coding has no effect on a plain file, so "--plain --coding word --endings" is accepted.
  const bool wordCoded = o.dictionary.compressed && o.dictionary.coding == mk::Coding::Word;
  o.dictionary.withEndings = o.endings.value_or(o.dictionary.compressed && !wordCoded);
  // BuildDictionary throws for the same combination; refusing it here comes before the word list
  // is read.
  if (wordCoded && o.dictionary.withEndings) return "word-coded dictionaries cannot group endings";
  return "";
}

// Converts each word in two steps, from the dictionary's character set to Windows-1252 and from
// there to UTF-8. The text is gathered in full before it goes to standard output, so a file that
// fails to decode prints no words.
int Dump(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot open " + path);
  // The extra parentheses keep this from being read as a function declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  mk::DumpedWords dumped;
  std::string error;
  if (!mk::ReadDictionaryWords(bytes, dumped, error)) return Fail(path + ": " + error);
  std::size_t unmapped = 0;
  std::string out;
  for (const std::string& w : dumped.words) {
    out += mk::Utf8FromWindows1252(mk::FromDictionaryText(w, dumped.charset, &unmapped));
    out.push_back('\n');
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (unmapped > 0) std::cerr << "stavkoll-mkdict: " << unmapped << " characters without counterpart\n";
  // Flushing here lets a failed last write show in the exit status; after main returns it would be
  // too late.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// 0 when every block is sound, 1 at the first fault, 2 when the file
// cannot be read.
int Check(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot open " + path);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Fail("cannot read " + path);
  const mk::CheckResult result = mk::CheckDictionary(bytes);
  if (!result.ok) {
    std::cerr << "stavkoll-mkdict: " << path << ": " << result.where << ": " << result.fault
              << '\n';
    return 1;
  }
  std::cout << path << ": ";
  // blocks stays 0 for a plain file, which is checked as one list.
  if (result.blocks > 0) std::cout << result.blocks << " blocks, ";
  std::cout << result.entries << " entries: every block decodes and its entries ascend\n";
  return 0;
}

// Reads the words, settles the label and the capitals flag, builds the file in memory and only
// then touches the output. o is changed on the way, as BuildDictionary takes the settled label and
// flag from o.dictionary.
int Compile(Options& o) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (o.input != "-") {
    file.open(o.input, std::ios::binary);
    if (!file) return Fail("cannot open " + o.input);
    in = &file;
  }
  // Under --quiet the reader's messages go into this stream and are not shown; the count of
  // skipped lines is printed in either case.
  std::ostringstream discarded;
  mk::WordSet set = mk::ReadWords(*in, o.input, o.encoding, o.dictionary.charset,
                                  o.quiet ? static_cast<std::ostream&>(discarded) : std::cerr);
  if (set.skipped > 0) std::cerr << "stavkoll-mkdict: " << set.skipped << " lines skipped\n";

  // Without --label, the output "out/svenska.dic" gives the label "svenska".
  const std::string labelUtf8 =
      o.label.value_or(std::filesystem::path(o.output).stem().string());
  const mk::Decoded label = mk::DecodeLine(labelUtf8, mk::InputEncoding::Utf8);
  const std::optional<std::string> labelText =
      label.error ? std::nullopt : mk::ToDictionaryText(label.text, o.dictionary.charset);
  if (!labelText) return Fail("the label cannot be written in the dictionary's character set");
  // Measured after conversion, so 64 letters "å" fit although they take 128 bytes in UTF-8.
  if (labelText->size() > 64) return Fail("the label is longer than 64 bytes");
  o.dictionary.label = *labelText;
  // hasCapital decides only when --case is auto or absent.
  o.dictionary.caseSensitive = o.caseSensitive.value_or(set.hasCapital);

  const bool showProgress = mk::StderrIsTerminal();
  std::string bytes;
  // An empty word list for a compressed file ends here too: BuildDictionary throws, and the old
  // dictionary stays untouched.
  try {
    bytes = mk::BuildDictionary(set.words, o.dictionary, [showProgress](std::size_t done, std::size_t total) {
      if (showProgress) std::fprintf(stderr, "\rstavkoll-mkdict: block %zu of %zu", done, total);
    });
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  // Each progress update starts with a carriage return and ends without a newline, so the line is
  // closed here before the next message.
  if (showProgress && o.dictionary.compressed) std::fputc('\n', stderr);

  // Beside the old dictionary and renamed over it: a full disk leaves the
  // old one whole rather than a damaged file where a good one was.
  const stavkoll::platform::ReplacementTarget target(o.output.c_str());
  if (stavkoll::platform::ReplaceFile(target, bytes.data(), bytes.size()) !=
      stavkoll::platform::ReplaceResult::Replaced) {
    return Fail("cannot write " + o.output + ": " + stavkoll::platform::DescribeLastError());
  }
  std::cerr << "stavkoll-mkdict: " << set.words.size() << " words, " << bytes.size()
            << " bytes written to " << o.output << '\n';
  return 0;
}

}  // namespace

// Parse gives an empty string on success. Exit status 0 is success, 2 a bad command line or a
// failure reported by Fail, and 1 a fault found by --check or a failed flush of the dump.
int main(int argc, char** argv) {
  Options options;
  const std::string error = Parse(argc, argv, options);
  if (error == "help") {
    std::cout << kUsage;
    return 0;
  }
  if (!error.empty()) {
    std::cerr << "stavkoll-mkdict: " << error << "\n\n" << kUsage;
    return 2;
  }
  if (!options.check.empty()) return Check(options.check);
  return options.dump.empty() ? Compile(options) : Dump(options.dump);
}
