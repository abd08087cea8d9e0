#include "error_model.h"

#include <algorithm>
#include <memory>

#include "windows1252.h"

namespace stavkoll::speller::suggest {
namespace {

// Centibels of each kind of error, weighed on one- and two-edit
// misspellings of words drawn from running Swedish text (manual pages and
// message catalogs) and checked against real ones: a doubled consonant and
// a vowel of the same family are several times as common as a wrong key,
// and a letter left out is more common than a letter typed for another,
// even a neighbouring key's ("fr" is "för" rather than "är").
constexpr int kSubstitution = 330;
constexpr int kNeighbourKey = 250;
constexpr int kVowelForVowel = 230;
constexpr int kSameVowelFamily = 100;  // a for å/ä, o for ö, ä for e
constexpr int kAccent = 60;            // e for é
constexpr int kInsertion = 210;        // a letter left out
constexpr int kDeletion = kPlainEdit;  // a letter too many
constexpr int kDoubling = 110;         // a consonant written once or twice too often
constexpr int kJointS = 120;           // a compound's joint s left out or added
constexpr int kTransposition = 150;
// A word split in two ("i dag") is a common error; a hyphen seldom goes
// missing, and a candidate that ends in one ("f-" for "fr") is a part.
constexpr int kMissingSpace = 200;
constexpr int kMissingHyphen = 450;

struct RuleText {
  const char* typed;
  const char* meant;
  int cost;
};

// Spellings that stand for the same sound, any one written for any other.
struct SoundGroup {
  std::vector<const char*> spellings;
  int cost;
};

const std::vector<SoundGroup>& SoundGroups() {
  static const std::vector<SoundGroup> groups = {
      {{"sj", "skj", "stj", "sk", "sch", "ch", "sh"}, 130},
      {{"tj", "kj", "k", "ch"}, 150},
      {{"j", "dj", "hj", "gj", "lj", "g"}, 140},
      {{"x", "ks", "cks", "gs", "kz"}, 120},
      {{"tion", "sjon", "schon", "tjon", "shon", "chon", "sion", "ssion", "tsjon"}, 90},
  };
  return groups;
}

// One-way spellings: what a writer types for what was meant.
const std::vector<RuleText>& OneWayRules() {
  static const std::vector<RuleText> rules = {
      {"äl", "ell", 100},  // speciält -> speciellt
      {"äll", "ell", 100},
      {"c", "k", 100},    // club -> klubb
      {"k", "c", 160},
      {"ph", "f", 100},
      {"th", "t", 100},
      {"t", "th", 170},
      {"ce", "s", 100},   // reference -> referens
      {"ck", "k", 100},
      {"k", "ck", 130},
      {"c", "s", 150},
      {"qu", "kv", 100},
      {"w", "v", 100},
      {"z", "s", 130},
      {"ee", "i", 150},
      {"oo", "u", 150},
      {"ou", "u", 150},
      {"y", "j", 160},
      {"é", "e", 80},
  };
  return rules;
}

std::string Bytes(const char* utf8) {
  std::string out;
  if (text::Utf8ToWindows1252(utf8, out) != text::ConversionProblem::kNone) out.clear();
  return out;
}

// Every rule in the code page, converted once: a model is made for each
// word asked about.
struct ConvertedRule {
  std::string typed;
  std::string meant;
  int cost = 0;
};

const std::vector<ConvertedRule>& ConvertedRules() {
  static const std::vector<ConvertedRule> rules = [] {
    std::vector<RuleText> all(OneWayRules());
    for (const SoundGroup& group : SoundGroups()) {
      for (const char* a : group.spellings) {
        for (const char* b : group.spellings) {
          if (a != b) all.push_back({a, b, group.cost});
        }
      }
    }
    std::vector<ConvertedRule> converted;
    for (const RuleText& text : all) {
      ConvertedRule rule{Bytes(text.typed), Bytes(text.meant), text.cost};
      if (!rule.typed.empty() && !rule.meant.empty()) converted.push_back(std::move(rule));
    }
    return converted;
  }();
  return rules;
}

bool IsVowel(unsigned char c) {
  static const std::array<bool, 256> vowels = [] {
    std::array<bool, 256> table{};
    for (const char v : Bytes("aeiouyåäöéèàüáíêëâ")) table[static_cast<unsigned char>(v)] = true;
    return table;
  }();
  return vowels[c];
}

// The Swedish keyboard's letter rows; each row sits a little to the right
// of the one above, so a key touches two keys of the row above and below.
struct KeyPlace {
  int row = -1;
  int column = 0;
};

std::array<KeyPlace, 256> KeyPlaces() {
  std::array<KeyPlace, 256> places{};
  const std::string rows[3] = {Bytes("qwertyuiopå"), Bytes("asdfghjklöä"), Bytes("zxcvbnm")};
  for (int r = 0; r < 3; ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      places[static_cast<unsigned char>(rows[r][c])] = {r, static_cast<int>(c)};
    }
  }
  return places;
}

bool Neighbours(unsigned char a, unsigned char b) {
  static const std::array<KeyPlace, 256> places = KeyPlaces();
  const KeyPlace p = places[a];
  const KeyPlace q = places[b];
  if (p.row < 0 || q.row < 0) return false;
  if (p.row == q.row) return p.column - q.column == 1 || q.column - p.column == 1;
  if (q.row == p.row - 1) return q.column == p.column || q.column == p.column + 1;
  if (q.row == p.row + 1) return q.column == p.column || q.column == p.column - 1;
  return false;
}

// The cost of typing a for b, both letters.
using SubstitutionTable = std::array<std::array<std::uint16_t, 256>, 256>;

std::unique_ptr<SubstitutionTable> MakeSubstitutions() {
  auto table = std::make_unique<SubstitutionTable>();
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const auto x = static_cast<unsigned char>(a);
      const auto y = static_cast<unsigned char>(b);
      int cost = kSubstitution;
      if (a == b) {
        cost = 0;
      } else if (Neighbours(x, y)) {
        cost = kNeighbourKey;
      }
      if (a != b && IsVowel(x) && IsVowel(y)) cost = std::min(cost, kVowelForVowel);
      (*table)[x][y] = static_cast<std::uint16_t>(cost);
    }
  }
  const auto set = [&table](const char* typed, const char* meant, int cost) {
    const std::string t = Bytes(typed);
    const std::string m = Bytes(meant);
    auto& entry = (*table)[static_cast<unsigned char>(t[0])][static_cast<unsigned char>(m[0])];
    entry = static_cast<std::uint16_t>(std::min<int>(entry, cost));
  };
  static constexpr const char* kFamilies[][2] = {{"a", "å"}, {"a", "ä"}, {"o", "ö"}, {"o", "å"},
                                                 {"å", "ä"}, {"å", "ö"}, {"ä", "ö"}, {"e", "ä"}};
  for (const auto& pair : kFamilies) {
    set(pair[0], pair[1], kSameVowelFamily);
    set(pair[1], pair[0], kSameVowelFamily);
  }
  for (const char* accented : {"é", "è", "ê", "ë"}) {
    set("e", accented, kAccent);
    set(accented, "e", kAccent);
  }
  for (const char* accented : {"à", "á", "â"}) {
    set("a", accented, kAccent);
    set(accented, "a", kAccent);
  }
  set("u", "ü", kAccent);
  set("ü", "u", kAccent);
  set("y", "ü", kAccent);
  return table;
}

const SubstitutionTable& Substitutions() {
  static const std::unique_ptr<SubstitutionTable> table = MakeSubstitutions();
  return *table;
}

// For each typed letter, the letters meant for it that cost more than 0 and
// less than a plain insertion.
struct CheapSubstitute {
  unsigned char letter = 0;
  int cost = 0;
};
using CheapSubstituteTable = std::array<std::vector<CheapSubstitute>, 256>;

const CheapSubstituteTable& CheapSubstitutes() {
  static const std::unique_ptr<CheapSubstituteTable> table = [] {
    auto made = std::make_unique<CheapSubstituteTable>();
    for (int t = 0; t < 256; ++t) {
      for (int x = 0; x < 256; ++x) {
        const int cost = Substitutions()[t][x];
        if (cost > 0 && cost < kInsertion) {
          (*made)[t].push_back({static_cast<unsigned char>(x), cost});
        }
      }
    }
    return made;
  }();
  return *table;
}

// The cheapest cost of a letter typed for another.
int CheapestSubstitutionOf() {
  static const int cheapest = [] {
    int least = kInsertion;
    for (const std::vector<CheapSubstitute>& list : CheapSubstitutes()) {
      for (const CheapSubstitute& s : list) least = std::min(least, s.cost);
    }
    return least;
  }();
  return cheapest;
}

// Rules are short, so a loop beats a call of memcmp.
bool EndsWith(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  const char* t = text.data() + text.size() - end.size();
  for (std::size_t i = 0; i < end.size(); ++i) {
    if (t[i] != end[i]) return false;
  }
  return true;
}

}  // namespace

ErrorModel::ErrorModel(std::string_view typed)
    : typed_(typed.substr(0, std::min(typed.size(), kLongestCosted))),
      whole_(typed.size() <= kLongestCosted) {
  for (const ConvertedRule& text : ConvertedRules()) {
    // Only the rules whose typed side the word has take part.
    std::size_t at = typed_.find(text.typed);
    if (at == std::string::npos) continue;
    Rule rule{text.typed, text.meant, text.cost, {}};
    for (; at != std::string::npos; at = typed_.find(rule.typed, at + 1)) {
      rule.ends.push_back(static_cast<std::uint8_t>(at + rule.typed.size()));
    }
    cheapestRule_ = std::min(cheapestRule_, rule.cost);
    longestMeant_ = std::max(longestMeant_, rule.meant.size());
    rules_.push_back(std::move(rule));
  }
  cheapestRule_ = std::min(cheapestRule_, kTransposition);
  for (std::size_t i = 0; i < typed_.size(); ++i) {
    deletions_[i] = DeletionCost(i);
    jointDeletions_[i] = typed_[i] == 's' ? std::min(deletions_[i], kJointS) : deletions_[i];
    positions_[static_cast<unsigned char>(typed_[i])] |= std::uint64_t{1} << i;
  }
  plainInsertion_ = kInsertion;
  // As Step prices an insertion, a joint s at its cheapest.
  for (int c = 0; c < 256; ++c) {
    const auto x = static_cast<unsigned char>(c);
    int plain = kInsertion;
    int doubled = IsVowel(x) ? kInsertion : kDoubling;
    if (x == 's') {
      plain = std::min(plain, kJointS);
      doubled = std::min(doubled, kJointS);
    }
    if (x == ' ') plain = doubled = kMissingSpace;
    if (x == '-') plain = doubled = kMissingHyphen;
    leastInsertion_[x] = static_cast<std::uint16_t>(plain);
    leastDoubling_[x] = static_cast<std::uint16_t>(doubled);
  }
  cheapestSubstitution_ = CheapestSubstitutionOf();
  cheapestEdit_ = std::min({kSubstitution, kNeighbourKey, kVowelForVowel, kSameVowelFamily, kAccent,
                            kInsertion, kDeletion, kDoubling, kJointS, kTransposition,
                            kMissingSpace, kMissingHyphen, cheapestRule_});
  // Each candidate letter's substitution costs along the typed word, read
  // in a row by Step.
  const SubstitutionTable& sub = Substitutions();
  substitutions_.resize(256);
  for (int x = 0; x < 256; ++x) {
    for (std::size_t i = 0; i < typed_.size(); ++i) {
      substitutions_[x][i] = sub[static_cast<unsigned char>(typed_[i])][x];
    }
  }
  for (std::size_t r = 0; r < rules_.size(); ++r) {
    rulesByLast_[static_cast<unsigned char>(rules_[r].meant.back())].push_back(
        static_cast<std::uint16_t>(r));
  }
  longestMeant_ = std::max<std::size_t>(longestMeant_, 2);
  for (const Rule& rule : rules_) {
    for (std::size_t k = 2; k < kPackedBegun && k < rule.meant.size(); ++k) {
      std::vector<std::uint32_t>& starts = begunSides_[k];
      const std::uint32_t packed = Packed(std::string_view(rule.meant).substr(0, k));
      if (std::find(starts.begin(), starts.end(), packed) == starts.end()) starts.push_back(packed);
    }
  }
}

void ErrorModel::AddCheapSubstitutes(std::size_t i, int cost,
                                     std::array<std::uint64_t, 4>& letters) const {
  for (const CheapSubstitute& s : CheapSubstitutes()[static_cast<unsigned char>(typed_[i])]) {
    if (s.cost <= cost) letters[s.letter >> 6] |= std::uint64_t{1} << (s.letter & 63);
  }
}

int ErrorModel::DeletionCost(std::size_t i) const {
  const auto c = static_cast<unsigned char>(typed_[i]);
  const bool doubled = (i > 0 && typed_[i - 1] == typed_[i]) ||
                       (i + 1 < typed_.size() && typed_[i + 1] == typed_[i]);
  return doubled && !IsVowel(c) ? kDoubling : kDeletion;
}

int ErrorModel::FirstRow(CostRow& out) const {
  out[0] = 0;
  for (std::size_t i = 1; i <= typed_.size(); ++i) out[i] = out[i - 1] + deletions_[i - 1];
  return 0;
}

int ErrorModel::Step(std::string_view candidate, const CostRow* rows, JointHint hint,
                     CostRow& out) const {
  const std::size_t j = candidate.size();
  const CostRow& up = rows[j - 1];
  const auto x = static_cast<unsigned char>(candidate[j - 1]);
  const std::array<std::uint16_t, kLongestCosted>& sub = substitutions_[x];
  int insertion = kInsertion;
  if (j >= 2 && candidate[j - 2] == candidate[j - 1] && !IsVowel(x)) insertion = kDoubling;
  if (hint.addedJointS) insertion = std::min(insertion, kJointS);
  if (x == ' ') insertion = kMissingSpace;
  if (x == '-') insertion = kMissingHyphen;
  const std::size_t n = typed_.size();
  // A swap of two letters: bit i set where the typed letters i - 1 and i
  // are the candidate's last two the other way round.
  std::uint64_t swaps = 0;
  if (j >= 2) {
    const auto y = static_cast<unsigned char>(candidate[j - 2]);
    if (x != y) swaps = (positions_[x] << 1) & positions_[y];
  }
  const int* deletions = hint.atJoint ? jointDeletions_.data() : deletions_.data();
  int least = out[0] = up[0] + insertion;
  for (std::size_t i = 1; i <= n; ++i) {
    int best = up[i - 1] + sub[i - 1];
    best = std::min(best, up[i] + insertion);
    best = std::min(best, out[i - 1] + deletions[i - 1]);
    if ((swaps >> (i - 1)) & 1) best = std::min(best, rows[j - 2][i - 2] + kTransposition);
    out[i] = best;
    least = std::min(least, best);
  }
  if (rulesByLast_[x].empty()) return least;
  for (const std::uint16_t r : rulesByLast_[x]) {
    const Rule& rule = rules_[r];
    if (!EndsWith(candidate, rule.meant)) continue;
    const CostRow& from = rows[j - rule.meant.size()];
    for (const std::uint8_t end : rule.ends) {
      const int via = from[end - rule.typed.size()] + rule.cost;
      if (via < out[end]) {
        out[end] = via;
        // What follows the rule's end in the typed word may be deleted.
        for (std::size_t i = end + 1; i <= n; ++i) {
          const int next = out[i - 1] + deletions_[i - 1];
          if (next >= out[i]) break;
          out[i] = next;
        }
      }
    }
  }
  return *std::min_element(out.begin(), out.begin() + static_cast<long>(n) + 1);
}

int ErrorModel::LeastAhead(std::string_view candidate, const int* leastOfRows) const {
  const std::size_t j = candidate.size();
  int least = leastOfRows[j];
  // A rule whose meant side has begun among the last letters may still
  // lead to a cheaper entry from an earlier row.
  for (std::size_t k = 1; k < longestMeant_ && k <= j; ++k) {
    const int earlier = leastOfRows[j - k];
    if (earlier + cheapestRule_ >= least) continue;
    const std::string_view begun = candidate.substr(j - k);
    bool open = k == 1;  // a transposition
    if (!open && k < kPackedBegun) {
      const std::vector<std::uint32_t>& starts = begunSides_[k];
      open = std::find(starts.begin(), starts.end(), Packed(begun)) != starts.end();
    }
    for (const Rule& rule : rules_) {
      if (open || k < kPackedBegun) break;
      open = rule.meant.size() > k && std::string_view(rule.meant).substr(0, k) == begun;
    }
    if (open) least = std::min(least, earlier + cheapestRule_);
  }
  return least;
}

std::uint32_t ErrorModel::Packed(std::string_view letters) {
  std::uint32_t packed = 0;
  for (const char c : letters) packed = (packed << 8) | static_cast<unsigned char>(c);
  return packed;
}

bool ErrorModel::CheapFirst(unsigned char letter, int cheap) const {
  if (typed_.empty()) return true;
  const auto first = static_cast<unsigned char>(typed_[0]);
  if (letter == first || (typed_.size() > 1 && letter == static_cast<unsigned char>(typed_[1]))) {
    return true;
  }
  if (Substitutions()[first][letter] <= cheap) return true;
  return std::any_of(rules_.begin(), rules_.end(), [&](const Rule& rule) {
    return rule.ends.front() == rule.typed.size() && rule.cost <= cheap &&
           static_cast<unsigned char>(rule.meant[0]) == letter;
  });
}

int ErrorModel::Cost(std::string_view candidate) const {
  if (candidate.size() > kLongestCosted) {
    return static_cast<int>(candidate.size()) * kPlainEdit;
  }
  std::vector<CostRow> rows(candidate.size() + 1);
  FirstRow(rows[0]);
  for (std::size_t j = 1; j <= candidate.size(); ++j) {
    (void)Step(candidate.substr(0, j), rows.data(), JointHint{}, rows[j]);
  }
  return rows[candidate.size()][typed_.size()];
}

}  // namespace stavkoll::speller::suggest
