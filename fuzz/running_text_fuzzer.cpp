// Property: any text, read as running text line by line, ends with every
// reported word inside its line and in the text's order, and leaving
// English passages alone only ever takes reports away: every word reported
// with passages left alone is reported without, and a word with å, ä or ö
// or longer than 40 letters is reported either way. A text all English,
// all digits, or alternating languages every word takes work linear in it.
//
// Input: the text; lines end at '\n'. Swedish knows a few words, English a
// few others and some of the same ("is", "din"), from lists this target
// writes once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "english_words.h"
#include "running_text.h"
#include "speller.h"
#include "support/fixture_files.h"

namespace {

using stavkoll::speller::EnglishWords;
using stavkoll::speller::RunningText;
using stavkoll::speller::TextWord;

const char* const kSwedish[] = {"jag", "kommer", "hem", "och", "det", "är", "is", "din",
                                "sam", "manhanget", "sammanhanget", "e", "post", "e-post", "i"};
// In the library's order of words.
const char* const kEnglish[] = {"I", "a", "din", "is", "love", "of", "test", "the", "this", "you"};

struct Fixture {
  stavkoll::speller::Speller speller;
  std::unique_ptr<EnglishWords> english;
};

Fixture& TheFixture() {
  static Fixture* fixture = [] {
    auto* f = new Fixture;
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ignored);
    const std::string tag = std::to_string(std::rand());
    const std::filesystem::path own = folder / ("stavkoll-running-fuzz-" + tag + ".dic");
    std::filesystem::remove(own, ignored);
    if (f->speller.UsePersonalDictionary(own.string()) != TRV_OK) std::abort();
    for (const char* word : kSwedish) static_cast<void>(f->speller.AddWord(word));
    if (f->speller.SavePersonalDictionary() != TRV_OK) std::abort();
    std::vector<std::string> words(std::begin(kEnglish), std::end(kEnglish));
    const std::string english = (folder / ("stavkoll-running-fuzz-en-" + tag + ".dic")).string();
    const std::string bytes =
        stavkoll::testing::LibraryFileBytes(stavkoll::testing::PlainWordData(words), "English");
    if (!std::filesystem::exists(english, ignored)) {
      FILE* out = std::fopen(english.c_str(), "wb");
      if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) std::abort();
      std::fclose(out);
    }
    f->english = std::make_unique<EnglishWords>(std::vector<std::string>{english});
    std::string error;
    if (!f->english->Load(error)) std::abort();
    return f;
  }();
  return *fixture;
}

struct Report {
  std::size_t line;
  std::size_t offset;
  std::string word;
  bool operator==(const Report&) const = default;
};

std::vector<Report> Reported(const std::vector<std::string_view>& lines, const EnglishWords* english) {
  Fixture& f = TheFixture();
  std::vector<Report> reports;
  RunningText text(f.speller, english, [&](const TextWord& word) {
    if (word.line >= lines.size()) std::abort();
    if (word.token.byteOffset + word.partLength > lines[word.line].size()) std::abort();
    if (!reports.empty() && (reports.back().line > word.line ||
                             (reports.back().line == word.line && reports.back().offset >= word.token.byteOffset))) {
      std::abort();
    }
    reports.push_back({word.line, word.token.byteOffset, word.token.text});
  });
  for (std::string_view line : lines) text.AddLine(line);
  text.Finish();
  return reports;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = input.find('\n', start);
    lines.push_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const std::vector<Report> every = Reported(lines, nullptr);
  const std::vector<Report> some = Reported(lines, TheFixture().english.get());
  for (const Report& report : some) {
    if (std::find(every.begin(), every.end(), report) == every.end()) std::abort();
  }
  for (const Report& report : every) {
    if (EnglishWords::MayContain(report.word)) continue;
    if (std::find(some.begin(), some.end(), report) == some.end()) std::abort();
  }
  return 0;
}
