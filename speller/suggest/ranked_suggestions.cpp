// The suggestions a writer sees: every candidate the engine, the compound
// rules and the speller's own search find, ranked by the noisy channel.
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "candidate_search.h"
#include "compound_lexicon.h"
#include "error_model.h"
#include "letters.h"
#include "speller.h"
#include "suggestion_forms.h"
#include "suggestion_ranking.h"
#include "windows1252.h"
#include "word_frequencies.h"

namespace stavkoll::speller {
namespace {

using suggest::Prior;
using suggest::RankedCandidate;
using text::ConversionProblem;
using text::Utf8ToWindows1252;
using text::Windows1252ToUtf8;

// Enough for any list a person reads through, and for the front ends that
// show a handful.
constexpr std::size_t kMostSuggestions = 15;
// The engine's shortest word (TRV_SUGGEST_BAD_LENGTH below it).
constexpr std::size_t kShortestForEngine = 3;

std::string Bytes(std::string_view utf8) {
  std::string bytes;
  if (Utf8ToWindows1252(utf8, bytes) != ConversionProblem::kNone) bytes.clear();
  return bytes;
}

uint32_t FoundFlagsOf(const std::string& bytes) {
  uint32_t found = 0;
  if (bytes.empty() || TRVFindWord(bytes.c_str(), &found) != TRV_OK) return 0;
  return found;
}

std::string InCapitals(std::string_view utf8) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    text::AppendUtf8(ToUpper(text::DecodeUtf8(utf8, pos)), out);
  }
  return out;
}

// A candidate as the ranking weighs it.
struct Weighed {
  std::string form;   // the dictionary's spelling, UTF-8 ("Stockholm", "bil")
  bool listed = false;  // the dictionary holds it; otherwise a compound only
  bool known = false;   // listed, or accepted as a compound
};

// The centibels of a listed word of several words or parts: the rarest
// part, and a little for each further one.
int PriorOfParts(const WordFrequencies& table, std::string_view lower) {
  int rarest = 0;
  int parts = 0;
  std::size_t start = 0;
  while (start <= lower.size()) {
    std::size_t end = lower.find_first_of(" -", start);
    if (end == std::string_view::npos) end = lower.size();
    if (end > start) {
      const int centibels = table.Centibels(lower.substr(start, end - start));
      rarest = std::max(rarest, centibels == 0 ? Prior::kUnseenWord : centibels);
      ++parts;
    }
    start = end + 1;
  }
  return rarest + Prior::kEachFurtherWord * std::max(parts - 1, 0);
}

// The words one edit from a word of two letters, too short for the engine
// (it takes words of three bytes and more): "fr" -> "för", "at" -> "att".
// These short words are mostly the commonest of all, and stand alone, so
// the form graph lacks them; they are looked up in the dictionaries. A
// single letter gets none: every short word is one edit from it.
std::vector<std::string> ShortWordEdits(const std::string& lower) {
  static const std::string letters = Bytes("abcdefghijklmnopqrstuvwxyzåäöé");
  std::vector<std::string> edits;
  for (std::size_t i = 0; i <= lower.size(); ++i) {
    for (const char c : letters) edits.push_back(lower.substr(0, i) + c + lower.substr(i));
    if (i == lower.size()) break;
    edits.push_back(lower.substr(0, i) + lower.substr(i + 1));
    for (const char c : letters) {
      if (c != lower[i]) edits.push_back(lower.substr(0, i) + c + lower.substr(i + 1));
    }
    if (i + 1 < lower.size()) {
      std::string swapped = lower;
      std::swap(swapped[i], swapped[i + 1]);
      edits.push_back(std::move(swapped));
    }
  }
  std::vector<std::string> known;
  for (const std::string& edit : edits) {
    if (edit.empty()) continue;
    if (FoundFlagsOf(edit) != 0) {
      known.push_back(Windows1252ToUtf8(edit));
    } else if (FoundFlagsOf(Bytes(Capitalised(Windows1252ToUtf8(edit)))) & TRV_FOUND_AS_WRITTEN) {
      known.push_back(Capitalised(Windows1252ToUtf8(edit)));
    }
  }
  return known;
}

}  // namespace

bool Speller::UseFrequencies(const std::string& path, std::string& error) {
  std::unique_ptr<WordFrequencies> loaded = WordFrequencies::Load(path, error);
  if (!loaded) return false;
  frequencies_ = std::move(loaded);
  return true;
}

bool Speller::UseFrequenciesBeside(const std::string& dictionaryPath, std::string& error) {
  std::error_code ec;
  const std::filesystem::path dictionary(
      std::u8string(dictionaryPath.begin(), dictionaryPath.end()));
  const std::filesystem::path beside = dictionary.parent_path() / "sv_SE.freq";
  if (!std::filesystem::exists(beside, ec)) return true;
  const std::u8string name = beside.u8string();
  return UseFrequencies(std::string(name.begin(), name.end()), error);
}

std::size_t Speller::FrequencyHeapBytes() const {
  return frequencies_ ? frequencies_->HeapBytes() : 0;
}

std::vector<std::string> Speller::RankedSuggestions(std::string_view word) const {
  const CaseShape shape = ShapeOf(word);
  const std::string lowerUtf8 = LowerCased(word);
  const std::string typed = Bytes(lowerUtf8);
  const suggest::ErrorModel model(typed);
  const bool costed = !typed.empty() && typed.size() <= suggest::kLongestCosted;

  std::vector<std::string> found = EngineSuggestions(word);
  if (checker_) {
    const PartCorrection parts = found.empty() ? kWithParts : kNoParts;
    for (std::string& s : CompoundSuggestions(word, parts)) found.push_back(std::move(s));
  }
  if (typed.size() + 1 == kShortestForEngine) {
    for (std::string& s : ShortWordEdits(typed)) found.push_back(std::move(s));
  }
  const std::size_t fromEngine = found.size();
  std::vector<int> searchCosts;
  std::unordered_map<std::string, int> costs;  // the engine's candidates' costs, once worked out
  if (lexicon_ && costed) {
    int closest = suggest::kNoCandidate;
    for (const std::string& s : found) {
      const int cost = model.Cost(Bytes(LowerCased(s)));
      costs.emplace(s, cost);
      closest = std::min(closest, cost);
    }
    // Most misspellings are one cheap edit away; the wider search, which
    // costs several times as much, is only for the words that are not. A
    // long word, mostly a compound, whose search costs most, is searched
    // only when the engine has nothing close, and never widely: its
    // errors are mostly one edit, which the engine finds.
    const suggest::SearchLimits limits = suggest::LimitsFor(typed.size());
    suggest::SearchLimits near = limits;
    near.budget = std::min(limits.budget, suggest::kNearBudget);
    const bool longWord = typed.size() >= suggest::kLongWord;
    std::vector<suggest::SearchHit> hits;
    // A candidate one cheap edit away ("tillträde" for "tilltärde") leaves
    // room for words one more cheap edit away only ("tillträdde").
    if (!longWord && closest <= suggest::kCheapEdit) {
      near.budget = std::min(near.budget, closest + suggest::kCheapEdit);
    }
    const bool searchNear = !longWord || closest > suggest::kOneEdit;
    const bool mayWiden = typed.size() < suggest::kLongestWidelySearched &&
                          closest > suggest::kCloseEnough && limits.budget > near.budget;
    // The wide search is for a word the narrow one finds nothing close
    // enough for, and its hits replace the narrow one's. Whether the narrow
    // one would is told by a search with the close enough cost as its
    // budget, which visits a part of the same nodes in the same order and
    // so finds every candidate the narrow one finds within that cost; the
    // narrow search is then made only when its hits are kept. (The cap on
    // nodes may stop the narrow search before a candidate the other found:
    // its own hits decide then.)
    bool widen = mayWiden;
    if (searchNear) {
      if (mayWiden) {
        suggest::SearchLimits probe = near;
        probe.budget = suggest::kCloseEnough;
        widen = suggest::SearchCandidates(*lexicon_, model, probe).empty();
      }
      if (!widen) {
        hits = suggest::SearchCandidates(*lexicon_, model, near);
        widen = mayWiden && (hits.empty() || hits.front().cost > suggest::kCloseEnough);
      }
    }
    if (widen) hits = suggest::SearchCandidates(*lexicon_, model, limits);
    for (const suggest::SearchHit& hit : hits) {
      found.push_back(Windows1252ToUtf8(hit.word));
      searchCosts.push_back(hit.cost);
    }
  }

  std::vector<RankedCandidate> ranked;
  std::unordered_map<std::string, std::size_t> at;  // form -> its place in ranked
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::string& candidate = found[i];
    Weighed w;
    const std::string lower = LowerCased(candidate);
    const uint32_t flags = FoundFlagsOf(Bytes(Capitalised(lower)));
    if (flags & TRV_FOUND_LOWER_CASED) {
      w = {lower, true, true};
    } else if (flags & TRV_FOUND_AS_WRITTEN) {
      w = {Capitalised(lower), true, true};
    } else if (candidate != lower && (FoundFlagsOf(Bytes(candidate)) & TRV_FOUND_AS_WRITTEN)) {
      w = {candidate, true, true};
    } else {
      // The engine's and the compound rules' candidates are checked
      // already; the search's are forms and splits still to be checked.
      w = {candidate, false, i < fromEngine || IsKnown(Check(candidate).verdict)};
    }
    if (!w.known) continue;
    const std::string lowerBytes = Bytes(LowerCased(w.form));
    int cost = 0;
    if (costed) {
      // The form differs from the candidate in its capitals at most.
      const auto known = costs.find(candidate);
      cost = known != costs.end() ? known->second : model.Cost(lowerBytes);
    }
    if (i >= fromEngine) cost = std::min(cost, searchCosts[i - fromEngine]);
    int prior = Prior::kNoTable;
    if (frequencies_) {
      const int centibels = frequencies_->Centibels(lowerBytes);
      if (centibels != 0) {
        prior = centibels;
      } else if (!w.listed) {
        prior = Prior::kUnseenCompound;
      } else {
        prior = PriorOfParts(*frequencies_, lowerBytes);
      }
    } else if (!w.listed) {
      prior += Prior::kUnseenCompound - Prior::kUnseenWord;
    }
    int extra = 0;
    const CaseShape formShape = ShapeOf(w.form);
    if (shape == CaseShape::kNoCapitals && formShape != CaseShape::kNoCapitals &&
        LowerCased(w.form) != lowerUtf8) {
      extra += Prior::kNameForLowerCase;
    }
    const auto [place, added] = at.try_emplace(w.form, ranked.size());
    if (added) {
      ranked.push_back({w.form, cost, prior, extra, i});
    } else {
      RankedCandidate& earlier = ranked[place->second];
      earlier.errorCost = std::min(earlier.errorCost, cost);
    }
  }

  std::vector<std::string> out;
  for (std::string& s : suggest::RankCandidates(std::move(ranked), kMostSuggestions)) {
    if (shape == CaseShape::kAllCapitals) {
      s = InCapitals(s);
    } else if (shape == CaseShape::kCapitalised && ShapeOf(s) == CaseShape::kNoCapitals) {
      s = Capitalised(s);
    }
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
  }
  return out;
}

}  // namespace stavkoll::speller
