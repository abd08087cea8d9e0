#include "compound_suggestions.h"

#include <algorithm>
#include <array>

#include "compound_checker.h"

namespace stavkoll::speller {
namespace {

struct Respelling {
  std::string_view written;
  std::string_view meant;
};

// Longer spellings first, so that "cks" is tried before the "ks" in it.
constexpr std::array<Respelling, 11> kRespellings{{
    {"cks", "x"},    {"ks", "x"},     {"gs", "x"},     {"x", "ks"},
    {"x", "cks"},    {"x", "gs"},     {"ksjon", "ktion"}, {"schon", "tion"},
    {"sjon", "tion"}, {"tjon", "tion"}, {"shon", "tion"},
}};
constexpr Respelling kChon{"chon", "tion"};

// The shortest first and last parts worth correcting on their own.
constexpr std::size_t kShortestPart = 3;

class Collector {
 public:
  Collector(std::string_view word, const KnownCheck& known) : word_(word), known_(known) {}

  void Offer(std::string candidate) {
    if (Full() || candidate == word_) return;
    if (std::find(out_.begin(), out_.end(), candidate) != out_.end()) return;
    if (known_(candidate)) out_.push_back(std::move(candidate));
  }
  bool Full() const { return out_.size() >= kMostCandidates; }
  std::vector<std::string> Take() { return std::move(out_); }

 private:
  std::string_view word_;
  const KnownCheck& known_;
  std::vector<std::string> out_;
};

void OfferRespellings(std::string_view word, Respelling r, Collector& out) {
  for (std::size_t hit = word.find(r.written); hit != std::string_view::npos;
       hit = word.find(r.written, hit + 1)) {
    std::string candidate(word.substr(0, hit));
    candidate.append(r.meant).append(word.substr(hit + r.written.size()));
    out.Offer(std::move(candidate));
  }
}

// Where the last part of a compound written as word would start: behind
// the longest form that may begin a compound and then the longest forms
// that may stand inside one ("upphovs|rätts|villkors|förändrngarna"),
// leaving a last part worth correcting; 0 when no form begins the word.
std::size_t LastPartStart(std::string_view word, const compounds::CompoundLexicon& lexicon) {
  std::array<compounds::FoundForm, compounds::CompoundLexicon::kMaxPrefixes> forms;
  std::size_t start = 0;
  for (std::size_t parts = 0; parts + 1 < compounds::CompoundChecker::kMostParts; ++parts) {
    const std::uint8_t role = start == 0 ? compounds::kBegin : compounds::kMiddle;
    const std::string_view rest = word.substr(start);
    const std::size_t n = lexicon.FormsBeginning(rest, forms.data());
    std::size_t longest = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if ((forms[i].roles & role) && forms[i].length >= 2 &&
          rest.size() - forms[i].length >= kShortestPart) {
        longest = forms[i].length;
      }
    }
    if (longest == 0) break;
    start += longest;
  }
  return start;
}

// Where the longest last part that may end a compound starts, leaving a
// first part worth correcting, or 0.
std::size_t LongestEnd(std::string_view word, const compounds::CompoundLexicon& lexicon) {
  for (std::size_t pos = kShortestPart; pos + 2 <= word.size(); ++pos) {
    if (lexicon.RolesOf(word.substr(pos)) & compounds::kEnd) return pos;
  }
  return 0;
}

}  // namespace

std::vector<std::string> CompoundCandidates(std::string_view word,
                                            const compounds::CompoundLexicon& lexicon,
                                            const KnownCheck& known,
                                            const PartSuggester& suggestPart) {
  Collector out(word, known);
  for (const Respelling& r : kRespellings) OfferRespellings(word, r, out);
  // "chon" only where it is no "schon", which was tried above.
  if (word.find("schon") == std::string_view::npos) OfferRespellings(word, kChon, out);

  if (const std::size_t begin = LastPartStart(word, lexicon); begin != 0) {
    const std::string_view first = word.substr(0, begin);
    const std::string_view last = word.substr(begin);
    if ((lexicon.RolesOf(last) & compounds::kEnd) == 0) {
      for (const std::string& part : suggestPart(last, compounds::kEnd)) {
        out.Offer(std::string(first) + part);
      }
    }
  }
  if (const std::size_t end = LongestEnd(word, lexicon); end != 0) {
    const std::string_view first = word.substr(0, end);
    const std::string_view last = word.substr(end);
    if ((lexicon.RolesOf(first) & compounds::kBegin) == 0) {
      for (const std::string& part : suggestPart(first, compounds::kBegin)) {
        out.Offer(part + std::string(last));
      }
    }
  }
  return out.Take();
}

}  // namespace stavkoll::speller
