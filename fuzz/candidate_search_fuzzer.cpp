// Property: any word (any bytes, any length) through the speller's
// candidate search ends within its cap on visited nodes, and for words of
// up to 8 bytes (without an s) over a small lexicon it finds exactly the words a slow
// model finds, at the same costs: the model lists every form and every
// compound of up to three forms and works out each one's cost on its own.
// A search within a smaller budget finds the same words within it at the
// same costs (and none when the wider one, cap or not, found none there),
// as the ranking relies on to ask a narrow search whether a wide one is
// needed. The ranking of what it found gives each word once, best first.
//
// Input: byte 0 sets the budget (a plain edit and up to two more); the
// rest is the typed word.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "candidate_search.h"
#include "compiled_lexicon.h"
#include "error_model.h"
#include "suggestion_ranking.h"

namespace {

using stavkoll::compounds::CompoundData;
using stavkoll::compounds::CompoundLexicon;
using namespace stavkoll::speller::suggest;

// Forms that overlap in every way, prefixes of each other and with each
// role, and a forbidden word. No s, whose joint costs less in the search
// than the model can know, and no capitals.
const char kText[] =
    "forbidden\tabab\n"
    "form\ta\tbme\t\nform\taa\tbm\t\nform\taab\te\t\nform\tab\tsbe\t\nform\tabb\tbe\t\n"
    "form\tb\tbme\t\nform\tba\tbe\t\nform\tbb\tme\t\nform\tbbb\tb\t\nform\tc\tbe\t\n"
    "form\tcad\te\t\nform\tdac\tsb\t\nform\td\tm\t\nform\tkorta\tse\t\n";

struct Fixture {
  CompoundData data;
  std::optional<CompoundLexicon> lexicon;
  // Every word the search may find, with the number of its parts (fewest).
  std::map<std::string, std::size_t> language;
  Fixture() {
    lexicon.emplace(stavkoll::fuzzing::CompiledLexicon(kText, data));
    using namespace stavkoll::compounds;
    const std::set<std::string> forbidden(data.forbidden.begin(), data.forbidden.end());
    auto add = [this](const std::string& word, std::size_t parts) {
      auto [it, added] = language.emplace(word, parts);
      if (!added) it->second = std::min(it->second, parts);
    };
    for (const CompoundForm& f : data.forms) {
      if (forbidden.count(f.word) != 0) continue;
      add(f.word, 1);
      if (!(f.roles & kBegin)) continue;
      for (const CompoundForm& g : data.forms) {
        if (forbidden.count(g.word) != 0) continue;
        if (g.roles & kEnd) add(f.word + g.word, 2);
        if (!(g.roles & kMiddle)) continue;
        for (const CompoundForm& h : data.forms) {
          if ((h.roles & kEnd) && forbidden.count(h.word) == 0) add(f.word + g.word + h.word, 3);
        }
      }
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fixture fixture;
  if (size == 0) return 0;
  const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);
  SearchLimits limits = LimitsFor(typed.size());
  limits.budget = kPlainEdit + data[0] * 2;
  // A typed s may be a joint's, which the search knows and the model not.
  const bool small = typed.size() <= 8 && typed.find('s') == std::string::npos;
  if (small) {
    // Every joint, as the model has them.
    limits.maxResults = 100000;
    limits.shortestSearchedPart = 1;
    limits.jointCost = 1 << 20;
    limits.anyLetterAfterJoint = true;
  }

  std::size_t visited = 0;
  const ErrorModel model(typed);
  const std::vector<SearchHit> hits =
      SearchCandidates(*fixture.lexicon, model, limits, &visited);
  if (visited > limits.maxNodes + 1) {
    std::fprintf(stderr, "candidate_search: %zu nodes visited, the cap is %zu\n", visited,
                 limits.maxNodes);
    std::abort();
  }
  if (typed.empty() || typed.size() > kLongestCosted) {
    if (!hits.empty()) std::abort();
    return 0;
  }
  if (small && visited <= limits.maxNodes) {
    std::map<std::string, int> wanted;
    for (const auto& [word, parts] : fixture.language) {
      const int cost = model.Cost(word);
      if (cost <= limits.budget && model.CheapFirst(static_cast<unsigned char>(word[0]),
                                                    limits.firstLetterCost)) {
        wanted[word] = cost;
      }
    }
    std::map<std::string, int> got;
    for (const SearchHit& hit : hits) {
      if (!got.emplace(hit.word, hit.cost).second) {
        std::fprintf(stderr, "candidate_search: %s found twice\n", hit.word.c_str());
        std::abort();
      }
    }
    if (got != wanted) {
      std::fprintf(stderr, "candidate_search: for \"%s\" within %d, %zu found, the model %zu\n",
                   typed.c_str(), limits.budget, got.size(), wanted.size());
      for (const auto& [w, c] : got) {
        if (wanted.count(w) == 0 || wanted.at(w) != c) std::fprintf(stderr, "  search: %s %d\n", w.c_str(), c);
      }
      for (const auto& [w, c] : wanted) {
        if (got.count(w) == 0 || got.at(w) != c) std::fprintf(stderr, "  model: %s %d\n", w.c_str(), c);
      }
      std::abort();
    }
  }

  if (!typed.empty() && limits.budget > kCloseEnough) {
    SearchLimits wide = limits;
    wide.maxResults = 100000;
    SearchLimits narrow = wide;
    narrow.budget = kCloseEnough;
    std::size_t wideVisited = 0;
    std::size_t narrowVisited = 0;
    std::map<std::string, int> within;
    for (const SearchHit& hit : SearchCandidates(*fixture.lexicon, model, wide, &wideVisited)) {
      if (hit.cost <= narrow.budget) within[hit.word] = hit.cost;
    }
    std::map<std::string, int> narrowHits;
    for (const SearchHit& hit : SearchCandidates(*fixture.lexicon, model, narrow, &narrowVisited)) {
      narrowHits[hit.word] = hit.cost;
    }
    const bool capped = wideVisited > wide.maxNodes || narrowVisited > narrow.maxNodes;
    if ((narrowHits.empty() && !within.empty()) || (!capped && narrowHits != within)) {
      std::fprintf(stderr, "candidate_search: for \"%s\" within %d, %zu found, within %d %zu\n",
                   typed.c_str(), narrow.budget, narrowHits.size(), wide.budget, within.size());
      std::abort();
    }
  }

  // Each hit twice, once with a worse score: the ranking keeps the better.
  std::vector<RankedCandidate> candidates;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    candidates.push_back({hits[i].word, hits[i].cost + 50, 0, 0, 2 * i});
    candidates.push_back({hits[i].word, hits[i].cost, 0, 0, 2 * i + 1});
  }
  const std::size_t limit = 1 + typed.size() % 20;
  const std::vector<std::string> ranked = RankCandidates(candidates, limit);
  const std::set<std::string> once(ranked.begin(), ranked.end());
  if (once.size() != ranked.size() || ranked.size() > limit ||
      ranked.size() != std::min(limit, hits.size())) {
    std::fprintf(stderr, "candidate_search: the ranking gave %zu words, %zu of them distinct\n",
                 ranked.size(), once.size());
    std::abort();
  }
  std::map<std::string, int> best;
  for (const SearchHit& hit : hits) best[hit.word] = hit.cost;
  for (std::size_t i = 1; i < ranked.size(); ++i) {
    if (best[ranked[i - 1]] > best[ranked[i]]) {
      std::fprintf(stderr, "candidate_search: %s ranked before a cheaper %s\n",
                   ranked[i - 1].c_str(), ranked[i].c_str());
      std::abort();
    }
  }
  return 0;
}
