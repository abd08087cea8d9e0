// Property: any word (any bytes, any length) through the compound check
// ends with a bounded number of lookups (one walk of the form graph a
// position at most, however the forms overlap), and for words of up to 12
// bytes the check agrees with a model that tries every split of the word
// one by one, which is slow but plainly right. Checked as a candidate of a
// suggestion request, with the walks of the request's misspelling, it
// gets the same answer as on its own, within the same bound.
//
// Input: byte 0 bit 0 says whether the word is written with a capital.
// Without bit 1, the rest is the word, and it is its own misspelling.
// With bit 1, byte 1 is the misspelling's other first letter, and the rest
// is the misspelling, a '|' and the word.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "compound_checker.h"
#include "compiled_lexicon.h"
#include "misspelling_walks.h"

namespace {

using stavkoll::compounds::CompoundChecker;
using stavkoll::compounds::CompoundData;
using stavkoll::compounds::CompoundLexicon;
using stavkoll::compounds::WrittenCapital;

// Short forms that overlap in every way: prefixes of each other ("a",
// "aa", "ab"), doubled letters for the triple rules, a phrase, a
// forbidden word, a REP pair and a capital-forcing end. ASCII only, so
// the text's UTF-8 is its Windows-1252.
const char kText[] =
    "option\tCHECKCOMPOUNDTRIPLE\noption\tSIMPLIFIEDTRIPLE\noption\tCHECKCOMPOUNDDUP\n"
    "option\tCHECKCOMPOUNDREP\nrep\tb\tbb\nrep\t^ca$\tc_a\nphrase\tab ba\nphrase\tc a\n"
    "forbidden\tabab\n"
    "form\ta\tbme\t\nform\taa\tbm\t\nform\taab\te\t\nform\tab\tsbe\t\nform\tabb\tbe\t\n"
    "form\tb\tbme\t\nform\tba\tbe\t\nform\tbb\tme\t\nform\tbbb\tb\t\nform\tc\tbe\t\n"
    "form\tca\teu\t\nform\tcc\tbe\t\nform\td\tm\t\n";
const std::set<std::string> kListed = {"ab", "abba", "abbba"};

struct Form {
  std::uint8_t roles;
};

// The model: every split, tried one by one.
class Model {
 public:
  explicit Model(const CompoundData& data) : data_(data) {
    for (const auto& f : data.forms) forms_[f.word] = f.roles;
  }

  bool Accepts(const std::string& w, bool capital) const {
    if (w.size() < 2) return false;
    for (const std::string& f : data_.forbidden) {
      if (f == w) return false;
    }
    std::vector<std::string> parts;
    if (!Splits(w, 0, parts, capital)) return false;
    for (const auto& rep : data_.reps) {
      std::string from = rep.from;
      const bool start = !from.empty() && from.front() == '^';
      if (start) from.erase(0, 1);
      const bool end = !from.empty() && from.back() == '$';
      if (end) from.pop_back();
      for (std::size_t at = 0; at + from.size() <= w.size(); ++at) {
        if (w.compare(at, from.size(), from) != 0) continue;
        if ((start && at != 0) || (end && at + from.size() != w.size())) continue;
        const std::string r = w.substr(0, at) + rep.to + w.substr(at + from.size());
        if (kListed.count(r) != 0 || Phrase(r)) return false;
      }
    }
    return true;
  }

 private:
  std::uint8_t RolesOf(const std::string& s) const {
    const auto it = forms_.find(s);
    return it == forms_.end() ? 0 : it->second;
  }
  bool Phrase(const std::string& s) const {
    for (const std::string& p : data_.phrases) {
      if (p == s) return true;
    }
    return false;
  }

  bool Splits(const std::string& w, std::size_t pos, std::vector<std::string>& parts,
              bool capital) const {
    using namespace stavkoll::compounds;
    for (std::size_t len = 1; pos + len <= w.size(); ++len) {
      const std::string part = w.substr(pos, len);
      const std::uint8_t roles = RolesOf(part);
      if (roles == 0) continue;
      if (!parts.empty() && parts.back() == part) continue;
      if (!parts.empty() && Phrase(parts.back() + " " + part)) continue;
      const std::size_t end = pos + len;
      parts.push_back(part);
      bool ok = false;
      if (end == w.size()) {
        ok = parts.size() >= 2 && (roles & kEnd) && (!(roles & kForceCapital) || capital);
      } else if ((roles & (pos == 0 ? kBegin : kMiddle)) && parts.size() < CompoundChecker::kMostParts) {
        const bool triple = w[end - 1] == w[end] &&
                            ((end >= 2 && w[end - 2] == w[end]) ||
                             (end + 1 < w.size() && w[end + 1] == w[end]));
        ok = (!triple && Splits(w, end, parts, capital)) ||
             (len >= 2 && w[end - 1] == w[end - 2] && Splits(w, end - 1, parts, capital));
      }
      parts.pop_back();
      if (ok) return true;
    }
    return false;
  }

  const CompoundData& data_;
  std::map<std::string, std::uint8_t> forms_;
};

struct Fixture {
  CompoundData data;
  std::optional<CompoundLexicon> lexicon;
  Fixture() {
    lexicon.emplace(stavkoll::fuzzing::CompiledLexicon(kText, data));
  }
};

// The lookups allowed to check a word of size bytes: one walk a position,
// the forbidden word's walk, and a phrase search for each joint of each split that
// reached the end; REP searches only for a word that split, a few per REP
// match.
std::uint64_t MostLookups(std::size_t size) {
  const std::size_t n = size <= CompoundChecker::kLongestWord ? size : 0;
  return 1 + n + n * n * CompoundChecker::kMostParts + CompoundChecker::kMostRepChecks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fixture fixture;
  static const Model model(fixture.data);
  if (size == 0) return 0;
  const bool capital = (data[0] & 1) != 0;
  const WrittenCapital written = capital ? WrittenCapital::kYes : WrittenCapital::kNo;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string word = rest, misspelling = rest;
  char otherFirst = 'A';
  if ((data[0] & 2) != 0) {
    if (rest.empty()) return 0;
    otherFirst = rest[0];
    const std::size_t bar = rest.find('|', 1);
    if (bar == std::string::npos) return 0;
    misspelling = rest.substr(1, bar - 1);
    word = rest.substr(bar + 1);
  }
  const CompoundLexicon& lexicon = *fixture.lexicon;
  const CompoundChecker checker(lexicon,
                                [](std::string_view w) { return kListed.count(std::string(w)) != 0; });
  std::uint64_t before = lexicon.Lookups();
  const bool accepted = checker.Accepts(word, written);
  const std::uint64_t lookups = lexicon.Lookups() - before;
  if (lookups > MostLookups(word.size())) {
    std::fprintf(stderr, "compound_check: %llu lookups for a word of %zu bytes\n",
                 static_cast<unsigned long long>(lookups), word.size());
    std::abort();
  }
  if (word.size() <= 12 && accepted != model.Accepts(word, capital)) {
    std::fprintf(stderr, "compound_check: the check says %d, the model %d\n", accepted ? 1 : 0,
                 accepted ? 0 : 1);
    std::abort();
  }

  stavkoll::compounds::MisspellingWalks walks;
  before = lexicon.Lookups();
  walks.Walk(lexicon, misspelling, otherFirst);
  // One walk a position, and one from the start with the other letter.
  const std::size_t n = misspelling.size() <= CompoundChecker::kLongestWord ? misspelling.size() : 0;
  if (lexicon.Lookups() - before > n + 1) {
    std::fprintf(stderr, "compound_check: %llu walks of a misspelling of %zu bytes\n",
                 static_cast<unsigned long long>(lexicon.Lookups() - before), misspelling.size());
    std::abort();
  }
  before = lexicon.Lookups();
  const bool reused = checker.Accepts(word, written, &walks);
  if (lexicon.Lookups() - before > MostLookups(word.size())) {
    std::fprintf(stderr, "compound_check: %llu lookups with the walks of the misspelling\n",
                 static_cast<unsigned long long>(lexicon.Lookups() - before));
    std::abort();
  }
  if (reused != accepted) {
    std::fprintf(stderr, "compound_check: %d with the misspelling's walks, %d without\n",
                 reused ? 1 : 0, accepted ? 1 : 0);
    std::abort();
  }
  return 0;
}
