// Property: any line (any bytes, any length) through the finder of
// compounds written apart ends after work linear in the line (a bounded
// number of lookups for each word), and every pair it reports is two
// neighbouring words of the line with one space between them, whose joined
// form ("skolgarden", or "1800-talet" for a number) the word check accepts.
//
// The word check is the compound check over a small fixture lexicon and a
// few listed words: no library call, so the target runs everywhere.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "compound_checker.h"
#include "compiled_lexicon.h"
#include "tokenizer.h"
#include "windows1252.h"
#include "written_apart.h"

namespace {

using stavkoll::compounds::CompoundChecker;
using stavkoll::compounds::CompoundData;
using stavkoll::compounds::CompoundLexicon;
using stavkoll::compounds::LineWord;
using stavkoll::compounds::WrittenApart;
using stavkoll::compounds::WrittenCapital;

// Parts that may only begin a compound ("skol"), nouns that may begin and
// end one, and a number suffix; ASCII, so UTF-8 is Windows-1252 here.
const char kText[] =
    "option\tCHECKCOMPOUNDTRIPLE\noption\tCHECKCOMPOUNDDUP\n"
    "form\tskol\tb\t\nform\tgarden\tse\t\nform\tkatt\tsbe\t\nform\tmat\tsbe\t\n"
    "form\tbil\tsbe\t\nform\ta\tsbe\t\nform\taa\tsbme\t\n";
const std::set<std::string, std::less<>> kListed = {
    "garden", "katt", "katten", "mat", "maten", "bil", "bilen", "a", "aa", "aan", "for",
    "dar", "darfor", "talet", "1800-talet", "12-talet", "Anna", "med", "en", "meden"};

class FixtureFacts final : public stavkoll::compounds::WordFacts {
 public:
  explicit FixtureFacts(const CompoundChecker& checker) : checker_(checker) {}
  bool StandsAlone(std::string_view word) const override { return IsAccepted(word); }
  bool IsListed(std::string_view word) const override {
    ++lookups;
    return kListed.contains(word);
  }
  bool IsAccepted(std::string_view word) const override {
    ++lookups;
    if (kListed.contains(word)) return true;
    std::string bytes;
    if (stavkoll::text::Utf8ToWindows1252(word, bytes) != stavkoll::text::ConversionProblem::kNone) {
      return false;
    }
    return checker_.Accepts(bytes, WrittenCapital::kNo);
  }
  bool IsUsersWord(std::string_view word) const override { return word == "bil"; }
  std::uint8_t RolesOf(std::string_view word) const override {
    ++lookups;
    std::string bytes;
    if (stavkoll::text::Utf8ToWindows1252(word, bytes) != stavkoll::text::ConversionProblem::kNone) {
      return 0;
    }
    return checker_.Lexicon().RolesOf(bytes);
  }
  mutable std::uint64_t lookups = 0;

 private:
  const CompoundChecker& checker_;
};

struct Fixture {
  std::optional<CompoundLexicon> lexicon;
  std::optional<CompoundChecker> checker;
  Fixture() {
    CompoundData data;
    lexicon.emplace(stavkoll::fuzzing::CompiledLexicon(kText, data));
    checker.emplace(*lexicon, [](std::string_view w) { return kListed.contains(w); });
  }
};

// Lookups a pair may take at most: the noun tests look up a few forms of
// each word, the rest a fixed number.
constexpr std::uint64_t kLookupsPerWord = 80;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fixture fixture;
  const std::string line(reinterpret_cast<const char*>(data), size);
  std::vector<LineWord> words;
  stavkoll::speller::Tokenizer::ForEach(line, [&](const stavkoll::speller::Token& token) {
    words.push_back({std::string_view(line).substr(token.byteOffset, token.text.size()),
                     token.byteOffset, token.charOffset, token.skipped});
  });
  const FixtureFacts facts(*fixture.checker);
  const std::vector<WrittenApart> pairs = stavkoll::compounds::FindWrittenApart(
      line, words, facts, stavkoll::compounds::LikelyPairs::kReport);
  if (facts.lookups > kLookupsPerWord * (words.size() + 1)) std::abort();
  std::size_t after = 0;  // pairs come in order and share no word
  for (const WrittenApart& pair : pairs) {
    if (pair.firstWord + 1 >= words.size() || pair.firstWord < after) std::abort();
    const LineWord& a = words[pair.firstWord];
    const LineWord& b = words[pair.firstWord + 1];
    if (b.byteOffset != a.byteOffset + a.text.size() + 1 || line[b.byteOffset - 1] != ' ') {
      std::abort();
    }
    if (pair.byteOffset != a.byteOffset ||
        pair.written != std::string(a.text) + " " + std::string(b.text)) {
      std::abort();
    }
    const std::string joined = std::string(a.text) + std::string(b.text);
    const std::string hyphened = std::string(a.text) + "-" + std::string(b.text);
    if (pair.joined != joined && pair.joined != hyphened) std::abort();
    if (!facts.IsAccepted(pair.joined)) std::abort();
    if (a.text == "bil" || b.text == "bil") std::abort();  // the user's word
    after = pair.firstWord + 2;
  }
  return 0;
}
