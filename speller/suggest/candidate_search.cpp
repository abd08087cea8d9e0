#include "candidate_search.h"

#include <algorithm>
#include <array>
#include <atomic>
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
// names ("Stockholm") with a word in lower case; a table, as the search
// lowers every letter of every edge it follows.
constexpr std::array<unsigned char, 256> kLower = [] {
  std::array<unsigned char, 256> lower{};
  for (int c = 0; c < 256; ++c) {
    int to = c;
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) to = c + 0x20;
    if (c == 0x8A) to = 0x9A;  // Š
    if (c == 0x8C) to = 0x9C;  // Œ
    if (c == 0x8E) to = 0x9E;  // Ž
    if (c == 0x9F) to = 0xFF;  // Ÿ
    lower[c] = static_cast<unsigned char>(to);
  }
  return lower;
}();

unsigned char Lower(unsigned char c) { return kLower[c]; }

// The edges of the node at each depth of a search's path: about a hundred
// kilobytes, too many to build anew for every search. One set is kept for
// the next search; a search that finds it taken (by a search on another
// thread) builds its own. Not a thread_local: this code is also loaded
// with dlopen (the Enchant module), where a thread_local is dynamic TLS,
// allocated per thread behind the host's back and misread by gcc 12's
// LeakSanitizer, whose tracer then crashes at exit.
constexpr std::size_t kMostEdges = 256;

class PathEdges {
 public:
  PathEdges() : edges_(Spare().exchange(nullptr)) {
    if (edges_ == nullptr) edges_.reset(new GraphEdge[(kLongestPath + 1) * kMostEdges]);
  }
  ~PathEdges() {
    GraphEdge* none = nullptr;
    if (Spare().compare_exchange_strong(none, edges_.get())) static_cast<void>(edges_.release());
  }
  PathEdges(const PathEdges&) = delete;
  PathEdges& operator=(const PathEdges&) = delete;

  GraphEdge* AtDepth(std::size_t depth) const { return edges_.get() + depth * kMostEdges; }

 private:
  struct Kept {
    std::atomic<GraphEdge*> edges{nullptr};
    ~Kept() { delete[] edges.load(); }
  };
  static std::atomic<GraphEdge*>& Spare() {
    static Kept kept;
    return kept.edges;
  }

  std::unique_ptr<GraphEdge[]> edges_;
};

bool IsForm(const FoundForm& form) {
  return form.roles != 0 || form.ruleSet != compounds::kNoRuleFlags;
}

class Search {
 public:
  Search(const CompoundLexicon& lexicon, const ErrorModel& model, const SearchLimits& limits)
      : lexicon_(lexicon),
        model_(model),
        limits_(limits),
        rows_(kLongestPath + 1) {}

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
  // The node reached by path_, whose row is rows_[depth_].
  void Visit(WalkPoint node) {
    if (++visited_ > limits_.maxNodes) return;
    const std::size_t j = depth_;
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
      const std::string_view lowered(lowered_.data(), j);
      least_[j] = model_.Step(lowered, rows_.data(), JointHint{false, true}, rows_[j]);
      if (model_.LeastAhead(lowered, least_.data()) <= limits_.budget) {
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
    const std::size_t j = depth_;
    if (j >= kLongestPath || visited_ > limits_.maxNodes) return;
    GraphEdge* edges = edges_.AtDepth(j);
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
    // What a rule begun before may make a child's row lead to at the least
    // (what LeastAhead adds to the row's own least entry, whatever rule
    // has begun): a child whose row is within the budget, or whose rules
    // cannot be, needs no closer look.
    int byRules = kNoCandidate;
    for (std::size_t k = 1; k < model_.LongestMeant() && k <= j + 1; ++k) {
      byRules = std::min(byRules, least_[j + 1 - k] + model_.CheapestRule());
    }
    // Close to the budget most children come within it only through a
    // letter that matches, or cheaply substitutes for, a typed letter
    // whose entry leaves room for it: a child whose letter is dearer to
    // insert than the room the least entry leaves, makes no swap, ends no
    // rule and is neither is left without working out its row, which would
    // only show it dearer than the budget, unless a rule begun before may
    // still rescue it (LeastAhead, asked with the child's least entry just
    // over the budget, where it is either way). A row whose least entry is
    // within the cheapest rule of the budget lets every child through
    // LeastAhead, so it needs no closer look.
    const bool nearBudget = least_[j] + model_.CheapestRule() > limits_.budget;
    const unsigned char before = j == 0 ? 0 : static_cast<unsigned char>(lowered_[j - 1]);
    std::uint64_t roomy = 0;  // the typed letters whose entry leaves room for a match
    std::array<std::uint64_t, 4> substitutes{};  // the letters within the room of one
    bool roomMeasured = false;
    for (std::size_t e = 0; e < count && visited_ <= limits_.maxNodes; ++e) {
      const unsigned char letter = edges[e].letter;
      if (j == 0 && !firstLetters_[Lower(letter)]) continue;
      if (matchOnly && (model_.PositionsOf(Lower(letter)) & live) == 0) continue;
      if (nearBudget) {
        const unsigned char x = Lower(letter);
        const int insertion = model_.LeastInsertion(x, before);
        if (least_[j] + insertion > limits_.budget && insertion <= model_.PlainInsertion() &&
            !model_.RuleEndsIn(x) && (j == 0 || !model_.Swaps(x, before))) {
          if (!roomMeasured) {
            for (std::size_t i = 0; i < model_.TypedLength(); ++i) {
              const int room = limits_.budget - rows_[j][i];
              if (room < 0) continue;
              roomy |= std::uint64_t{1} << i;
              if (room >= model_.CheapestSubstitution()) {
                model_.AddCheapSubstitutes(i, room, substitutes);
              }
            }
            roomMeasured = true;
          }
          if ((model_.PositionsOf(x) & roomy) == 0 &&
              (substitutes[x >> 6] & (std::uint64_t{1} << (x & 63))) == 0) {
            if (byRules > limits_.budget) continue;
            lowered_[j] = static_cast<char>(x);
            least_[j + 1] = limits_.budget + 1;
            if (model_.LeastAhead({lowered_.data(), j + 1}, least_.data()) > limits_.budget) continue;
          }
        }
      }
      path_[j] = static_cast<char>(letter);
      lowered_[j] = static_cast<char>(Lower(letter));
      depth_ = j + 1;
      JointHint hint;
      if (letter == 's' && parts_ < limits_.maxParts) {
        bool forbidden = false;
        const FoundForm next = lexicon_.FormEndingAt(edges[e].to, 0, forbidden);
        const std::uint8_t joins = parts_ == 1 ? compounds::kBegin : compounds::kMiddle;
        hint.addedJointS = (next.roles & joins) != 0;
      }
      const std::string_view lowered(lowered_.data(), j + 1);
      least_[j + 1] = model_.Step(lowered, rows_.data(), hint, rows_[j + 1]);
      if (least_[j + 1] <= limits_.budget ||
          (byRules <= limits_.budget && model_.LeastAhead(lowered, least_.data()) <= limits_.budget)) {
        Visit(edges[e].to);
      }
      depth_ = j;
    }
  }

  void Record(int cost) {
    std::string word(path_.data(), depth_);
    auto [it, added] = found_.try_emplace(word, SearchHit{word, cost, parts_});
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
  // The path from the root, as the graph spells it and in lower case;
  // depth_ letters of each are in use.
  std::array<char, kLongestPath + 1> path_{};
  std::array<char, kLongestPath + 1> lowered_{};
  std::size_t depth_ = 0;
  std::size_t partStart_ = 0;
  std::size_t parts_ = 1;
  std::size_t visited_ = 0;
  std::array<bool, 256> firstLetters_{};  // the letters a word may begin with
  std::unordered_map<std::string, SearchHit> found_;
  PathEdges edges_;  // kMostEdges for each depth of the path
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
