#include "candidate_search.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

namespace stavkoll::speller::suggest {
namespace {

using compounds::CompoundLexicon;
using compounds::FoundForm;
using compounds::GraphEdge;
using compounds::WalkPoint;

// A candidate may be longer than the typed word by what the budget pays
// for in the cheapest insertions.
constexpr std::size_t kLongestPath = kLongestCosted + 8;

// The code page's lower case by its case pairs, for comparing the graph's
// names ("Stockholm") with a word in lower case.
unsigned char Lower(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    case 0x9F: return 0xFF;  // Ÿ
    default: return c;
  }
}

bool IsForm(const FoundForm& form) {
  return form.roles != 0 || form.ruleSet != compounds::kNoRuleFlags;
}

class Search {
 public:
  Search(const CompoundLexicon& lexicon, const ErrorModel& model, const SearchLimits& limits)
      : lexicon_(lexicon),
        model_(model),
        limits_(limits),
        rows_(kLongestPath + 1),
        edges_(std::make_unique<GraphEdge[]>((kLongestPath + 1) * kMostEdges)) {}

  std::vector<SearchHit> Run(std::size_t* visited) {
    least_[0] = model_.FirstRow(rows_[0]);
    for (int c = 0; c < 256; ++c) {
      firstLetters_[c] = model_.CheapFirst(static_cast<unsigned char>(c), limits_.firstLetterCost);
    }
    Children(lexicon_.Root());
    if (visited != nullptr) *visited = visited_;
    std::vector<SearchHit> hits;
    hits.reserve(found_.size());
    for (auto& [word, hit] : found_) hits.push_back(std::move(hit));
    std::sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
      return a.cost != b.cost ? a.cost < b.cost : a.word < b.word;
    });
    if (hits.size() > limits_.maxResults) hits.resize(limits_.maxResults);
    return hits;
  }

 private:
  // The node reached by path_, whose row is rows_[path_.size()].
  void Visit(WalkPoint node) {
    if (++visited_ > limits_.maxNodes) return;
    const std::size_t j = path_.size();
    bool forbidden = false;
    const FoundForm form = lexicon_.FormEndingAt(node, j - partStart_, forbidden);
    const std::size_t partLength = j - partStart_;
    const bool longEnough = partLength >= lexicon_.Options().minimumPart;
    const int cost = rows_[j][model_.TypedLength()];
    if (IsForm(form) && !forbidden && cost <= limits_.budget &&
        (parts_ == 1 || ((form.roles & compounds::kEnd) != 0 && longEnough))) {
      Record(cost);
    }
    Children(node);
    const std::uint8_t joins = parts_ == 1 ? compounds::kBegin : compounds::kMiddle;
    // A compound's later part is searched for only behind a first part
    // that is nearly right and long enough to be one: the root's whole
    // graph lies behind every joint.
    if (parts_ < limits_.maxParts && (form.roles & joins) != 0 && !forbidden && longEnough &&
        partLength >= limits_.shortestSearchedPart && least_[j] <= limits_.jointCost &&
        j < kLongestPath) {
      // A next part begins: the row is worked out anew, since a typed s may
      // now be the joint's.
      const CostRow saved = rows_[j];
      const int savedLeast = least_[j];
      least_[j] = model_.Step(loweredPath_, rows_.data(), JointHint{false, true}, rows_[j]);
      if (model_.LeastAhead(loweredPath_, least_.data()) <= limits_.budget) {
        const std::size_t savedStart = partStart_;
        partStart_ = j;
        ++parts_;
        Children(lexicon_.Root(), kPartStart);
        --parts_;
        partStart_ = savedStart;
      }
      rows_[j] = saved;
      least_[j] = savedLeast;
    }
  }

  // A later part's first letter is one the typed word has where the part
  // may begin: a writer who got a part's first letter wrong is left to
  // the engine, which edits whole words, so that a joint does not open
  // the whole graph once more.
  enum Place { kInPart, kPartStart };

  void Children(WalkPoint node, Place place = kInPart) {
    const std::size_t j = path_.size();
    if (j >= kLongestPath || visited_ > limits_.maxNodes) return;
    GraphEdge* edges = edges_.get() + j * kMostEdges;
    const std::size_t count = lexicon_.EdgesOf(node, edges);
    // Near the budget only a letter that matches a typed letter the row
    // reaches within it can go on, unless a rule begun before may still
    // make up for it: the other letters are left without working out
    // their rows.
    bool matchOnly = false;
    std::uint64_t live = 0;  // the typed letters a match may consume next
    if (place == kPartStart && !limits_.anyLetterAfterJoint) {
      matchOnly = true;
      for (std::size_t i = 0; i < model_.TypedLength(); ++i) {
        if (rows_[j][i] <= limits_.budget) live |= std::uint64_t{1} << i;
      }
    } else if (limits_.budget - least_[j] < model_.CheapestEdit()) {
      bool rescued = false;
      for (std::size_t k = 1; k < model_.LongestMeant() && k <= j && !rescued; ++k) {
        rescued = least_[j - k] + model_.CheapestRule() <= limits_.budget;
      }
      matchOnly = !rescued;
      if (matchOnly) {
        for (std::size_t i = 0; i < model_.TypedLength(); ++i) {
          if (rows_[j][i] <= limits_.budget) live |= std::uint64_t{1} << i;
        }
      }
    }
    for (std::size_t e = 0; e < count && visited_ <= limits_.maxNodes; ++e) {
      const unsigned char letter = edges[e].letter;
      if (j == 0 && !firstLetters_[Lower(letter)]) continue;
      if (matchOnly && (model_.PositionsOf(Lower(letter)) & live) == 0) continue;
      path_.push_back(static_cast<char>(letter));
      loweredPath_.push_back(static_cast<char>(Lower(letter)));
      JointHint hint;
      if (letter == 's' && parts_ < limits_.maxParts) {
        bool forbidden = false;
        const FoundForm next = lexicon_.FormEndingAt(edges[e].to, 0, forbidden);
        const std::uint8_t joins = parts_ == 1 ? compounds::kBegin : compounds::kMiddle;
        hint.addedJointS = (next.roles & joins) != 0;
      }
      least_[j + 1] = model_.Step(loweredPath_, rows_.data(), hint, rows_[j + 1]);
      if (model_.LeastAhead(loweredPath_, least_.data()) <= limits_.budget) Visit(edges[e].to);
      path_.pop_back();
      loweredPath_.pop_back();
    }
  }

  void Record(int cost) {
    auto [it, added] = found_.try_emplace(path_, SearchHit{path_, cost, parts_});
    if (!added && (cost < it->second.cost ||
                   (cost == it->second.cost && parts_ < it->second.parts))) {
      it->second.cost = cost;
      it->second.parts = parts_;
    }
  }

  const CompoundLexicon& lexicon_;
  const ErrorModel& model_;
  const SearchLimits limits_;
  std::vector<CostRow> rows_;  // rows_[k]: the row of the path's first k letters
  std::array<int, kLongestPath + 1> least_{};  // the least entry of each row
  std::string path_;
  std::string loweredPath_;
  std::size_t partStart_ = 0;
  std::size_t parts_ = 1;
  std::size_t visited_ = 0;
  std::array<bool, 256> firstLetters_{};  // the letters a word may begin with
  std::unordered_map<std::string, SearchHit> found_;
  // The edges of the node at each depth of the path.
  static constexpr std::size_t kMostEdges = 256;
  std::unique_ptr<GraphEdge[]> edges_;
};

}  // namespace

SearchLimits LimitsFor(std::size_t typedLength) {
  SearchLimits limits;
  if (typedLength <= 3) limits.budget = kPlainEdit;
  return limits;
}

std::vector<SearchHit> SearchCandidates(const CompoundLexicon& lexicon, const ErrorModel& model,
                                        const SearchLimits& limits, std::size_t* visited) {
  if (visited != nullptr) *visited = 0;
  if (model.TypedLength() == 0 || !model.Whole()) return {};
  return Search(lexicon, model, limits).Run(visited);
}

}  // namespace stavkoll::speller::suggest
