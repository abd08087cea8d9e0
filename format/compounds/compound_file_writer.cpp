#include "compound_file_writer.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "compound_file_format.h"

namespace stavkoll::compounds {
namespace {

void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A node of the graph while it is built: what ends there and the edges to
// other nodes (by index), in increasing order of their letters.
struct BuildNode {
  std::uint8_t roles = 0;
  std::uint8_t ruleSet = graph::kNoRuleSet;
  bool forbidden = false;
  std::vector<std::pair<unsigned char, std::uint32_t>> edges;
};

std::string Signature(const BuildNode& n) {
  std::string s;
  s.push_back(static_cast<char>(n.roles));
  s.push_back(static_cast<char>(n.ruleSet));
  s.push_back(n.forbidden ? '\1' : '\0');
  for (const auto& [label, child] : n.edges) {
    s.push_back(static_cast<char>(label));
    PutU32(s, child);
  }
  return s;
}

// Builds the minimal automaton of sorted words incrementally: when a word
// leaves the path of the one before, the nodes it leaves are replaced by
// an equal node built earlier, if there is one (Daciuk et al., 2000).
class GraphBuilder {
 public:
  GraphBuilder() { nodes_.emplace_back(); }

  void Add(std::string_view word, std::uint8_t roles, std::uint8_t ruleSet, bool forbidden) {
    std::size_t common = 0;
    while (common < word.size() && common < previous_.size() &&
           word[common] == previous_[common]) {
      ++common;
    }
    Minimise(common);
    for (std::size_t i = common; i < word.size(); ++i) {
      const auto child = static_cast<std::uint32_t>(nodes_.size());
      nodes_.emplace_back();
      nodes_[path_.back()].edges.emplace_back(static_cast<unsigned char>(word[i]), child);
      path_.push_back(child);
    }
    BuildNode& end = nodes_[path_.back()];
    end.roles |= roles;
    if (ruleSet != graph::kNoRuleSet) end.ruleSet = ruleSet;
    end.forbidden = end.forbidden || forbidden;
    previous_.assign(word);
  }

  // The minimal graph: its nodes, and the root's index among them.
  std::vector<BuildNode>& Finish() {
    Minimise(0);
    return nodes_;
  }

 private:
  // Replaces the nodes of the path below depth by registered equals.
  void Minimise(std::size_t depth) {
    while (path_.size() > depth + 1) {
      const std::uint32_t child = path_.back();
      path_.pop_back();
      const std::string signature = Signature(nodes_[child]);
      const auto [it, added] = register_.emplace(signature, child);
      if (!added) {
        nodes_[path_.back()].edges.back().second = it->second;
        // The replaced node stays unused in nodes_; nothing points to it.
      }
    }
  }

  std::vector<BuildNode> nodes_;
  std::vector<std::uint32_t> path_{0};
  std::string previous_;
  std::unordered_map<std::string, std::uint32_t> register_;
};

// The nodes reachable from the root (index 0), parents before children: the
// reverse of a depth-first post-order. So every edge points forwards, and a
// node's last newly reached child is laid out right behind it.
std::vector<std::uint32_t> ParentsFirst(const std::vector<BuildNode>& nodes) {
  std::vector<std::uint32_t> order;
  std::vector<bool> seen(nodes.size(), false);
  // An explicit stack: a form may be 255 bytes long.
  std::vector<std::pair<std::uint32_t, std::size_t>> stack{{0, 0}};
  seen[0] = true;
  while (!stack.empty()) {
    auto& [node, next] = stack.back();
    const BuildNode& n = nodes[node];
    if (next < n.edges.size()) {
      const std::uint32_t child = n.edges[next++].second;
      if (!seen[child]) {
        seen[child] = true;
        stack.emplace_back(child, 0);
      }
      continue;
    }
    order.push_back(node);
    stack.pop_back();
  }
  std::reverse(order.begin(), order.end());
  return order;
}

// The most frequent of the counted values, at most limit of them, most
// frequent first (ties by value, so the file depends on the data alone).
template <typename Key>
std::vector<Key> MostFrequent(const std::map<Key, std::size_t>& counts, std::size_t limit,
                              std::size_t atLeast) {
  std::vector<std::pair<std::size_t, Key>> ranked;
  for (const auto& [key, count] : counts) {
    if (count >= atLeast) ranked.emplace_back(count, key);
  }
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  if (ranked.size() > limit) ranked.resize(limit);
  std::vector<Key> keys;
  for (const auto& entry : ranked) keys.push_back(entry.second);
  return keys;
}

// The graph's sections as the file holds them.
struct GraphSections {
  std::string nodes;
  std::string labels;
  std::string shared;  // u24 offsets
  std::uint32_t root = 0;
};

// A node's head bytes: the head byte, and the extra byte, the rule-set
// index and the count byte where the node needs them.
std::string NodeHead(const BuildNode& n) {
  const bool commonSet = n.ruleSet == 0;
  const bool ownSet = n.ruleSet != graph::kNoRuleSet && !commonSet;
  std::uint8_t extra = 0;
  if (n.roles & kForceCapital) extra |= graph::kExtraForceCapital;
  if (n.forbidden) extra |= graph::kExtraForbidden;
  if (n.roles & kStandalone) extra |= graph::kExtraStandalone;
  if (ownSet) extra |= graph::kExtraRuleSet;
  std::uint8_t head = n.roles & graph::kRoleBits;
  if (commonSet) head |= graph::kCommonRuleSet;
  if (extra != 0) head |= graph::kHasExtra;
  const auto count = static_cast<std::uint32_t>(n.edges.size());
  head |= static_cast<std::uint8_t>(std::min(count, graph::kCountInByte) << graph::kCountShift);
  std::string bytes(1, static_cast<char>(head));
  if (extra != 0) bytes.push_back(static_cast<char>(extra));
  if (ownSet) bytes.push_back(static_cast<char>(n.ruleSet));
  if (count >= graph::kCountInByte) bytes.push_back(static_cast<char>(count));
  return bytes;
}

// Lays the minimal graph out in the file's node format. Rule-set indices
// must already be in their final numbering.
bool LayOut(const std::vector<BuildNode>& nodes, GraphSections& out, std::string& error) {
  const std::vector<std::uint32_t> order = ParentsFirst(nodes);
  std::vector<std::uint32_t> place(nodes.size(), 0);
  for (std::size_t i = 0; i < order.size(); ++i) place[order[i]] = static_cast<std::uint32_t>(i);
  const auto isNext = [&](std::uint32_t node, std::uint32_t child) {
    return place[child] == place[node] + 1;
  };

  // The letters most edges have go into the label table, the targets most
  // edges name (that are not laid out right behind their parent) into the
  // shared table.
  std::map<unsigned char, std::size_t> labelCounts;
  std::map<std::uint32_t, std::size_t> targetCounts;
  for (const std::uint32_t node : order) {
    for (const auto& [label, child] : nodes[node].edges) {
      ++labelCounts[label];
      if (!isNext(node, child)) ++targetCounts[child];
    }
  }
  const std::vector<unsigned char> labels = MostFrequent(labelCounts, graph::kMaxLabels, 1);
  const std::vector<std::uint32_t> shared = MostFrequent(targetCounts, graph::kMaxShared, 3);
  std::array<int, 256> labelCode;
  labelCode.fill(graph::kRawLabel);
  for (std::size_t i = 0; i < labels.size(); ++i) labelCode[labels[i]] = static_cast<int>(i);
  std::vector<int> sharedIndex(nodes.size(), -1);
  for (std::size_t i = 0; i < shared.size(); ++i) sharedIndex[shared[i]] = static_cast<int>(i);

  // A target's coding depends on how far it lies, which depends on how the
  // nodes between are coded: start with every unshared target far and
  // shorten until nothing changes. Offsets only ever shrink, so this ends.
  std::vector<std::uint32_t> offset(order.size() + 1, 0);
  std::vector<std::vector<std::uint8_t>> kinds(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const BuildNode& n = nodes[order[i]];
    for (const auto& edge : n.edges) {
      const std::uint32_t child = edge.second;
      kinds[i].push_back(isNext(order[i], child)  ? graph::kNext
                         : sharedIndex[child] >= 0 ? graph::kShared
                                                   : graph::kFar);
    }
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const BuildNode& n = nodes[order[i]];
      std::size_t bytes = NodeHead(n).size();
      for (std::size_t e = 0; e < n.edges.size(); ++e) {
        bytes += 1 + (labelCode[n.edges[e].first] == graph::kRawLabel ? 1 : 0) +
                 graph::kTargetBytes[kinds[i][e]];
      }
      offset[i + 1] = offset[i] + static_cast<std::uint32_t>(bytes);
      if (offset[i + 1] > graph::kLargestGraph) {
        error = "the form graph is larger than the format allows";
        return false;
      }
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
      const BuildNode& n = nodes[order[i]];
      for (std::size_t e = 0; e < n.edges.size(); ++e) {
        std::uint8_t& kind = kinds[i][e];
        if (kind != graph::kFar && kind != graph::kNear16) continue;
        const std::uint32_t distance = offset[place[n.edges[e].second]] - offset[i];
        const std::uint8_t shorter = distance <= 0xFF ? graph::kNear8
                                     : distance <= 0xFFFF ? graph::kNear16
                                                          : graph::kFar;
        if (shorter != kind) {
          kind = shorter;
          changed = true;
        }
      }
    }
  }

  std::string& g = out.nodes;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const BuildNode& n = nodes[order[i]];
    g += NodeHead(n);
    for (std::size_t e = 0; e < n.edges.size(); ++e) {
      const auto [label, child] = n.edges[e];
      std::uint8_t kind = kinds[i][e];
      const int code = labelCode[label];
      std::uint32_t value = 0;
      if (kind == graph::kShared) {
        const auto index = static_cast<std::uint32_t>(sharedIndex[child]);
        kind = static_cast<std::uint8_t>(graph::kShared + index / graph::kSharedBank);
        value = index % graph::kSharedBank;
      }
      if (kind == graph::kNear8 || kind == graph::kNear16) value = offset[place[child]] - offset[i];
      if (kind == graph::kFar) value = offset[place[child]];
      g.push_back(static_cast<char>(code | kind << graph::kKindShift));
      if (code == graph::kRawLabel) g.push_back(static_cast<char>(label));
      for (std::size_t b = 0; b < graph::kTargetBytes[kind]; ++b) {
        g.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
      }
    }
  }
  if (g.size() != offset[order.size()]) {
    error = "the form graph was laid out inconsistently";
    return false;
  }
  out.labels.assign(labels.begin(), labels.end());
  for (const std::uint32_t node : shared) {
    const std::uint32_t at = offset[place[node]];
    for (int b = 0; b < 3; ++b) out.shared.push_back(static_cast<char>((at >> (8 * b)) & 0xFF));
  }
  out.root = offset[place[0]];
  return true;
}

void PutStrings(std::string& out, const std::vector<std::string>& list) {
  PutU32(out, static_cast<std::uint32_t>(list.size()));
  for (const std::string& s : list) {
    out.push_back(static_cast<char>(s.size()));
    out.append(s);
  }
}

void PutSection(std::string& out, const std::string& section) {
  PutU32(out, static_cast<std::uint32_t>(section.size()));
  out.append(section);
}

bool FitsByte(const std::vector<std::string>& list) {
  for (const std::string& s : list) {
    if (s.size() > 255) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> EncodeCompoundFile(const CompoundData& data, std::string& error) {
  // Rule-flag sets numbered by how many forms have them, so that set 0,
  // which a node names without a byte of its own, is the most common one.
  std::map<std::string, std::size_t> setCounts;
  for (const CompoundForm& form : data.forms) {
    if (!form.ruleFlags.empty()) ++setCounts[form.ruleFlags];
  }
  const std::vector<std::string> ruleSets = MostFrequent(setCounts, setCounts.size(), 1);
  if (ruleSets.size() > file::kMaxRuleSets) {
    error = "more than 255 different sets of rule flags";
    return std::nullopt;
  }
  std::map<std::string, std::uint8_t> ruleSetIndex;
  for (std::size_t i = 0; i < ruleSets.size(); ++i) {
    ruleSetIndex.emplace(ruleSets[i], static_cast<std::uint8_t>(i));
  }

  // The forms and the forbidden words, both sorted, go into the graph in
  // one sorted stream.
  GraphBuilder builder;
  const auto fits = [](const std::string& word) { return !word.empty() && word.size() <= 255; };
  std::size_t f = 0, b = 0;
  while (f < data.forms.size() || b < data.forbidden.size()) {
    const bool takeForm =
        f < data.forms.size() && (b == data.forbidden.size() || data.forms[f].word <= data.forbidden[b]);
    const std::string& word = takeForm ? data.forms[f].word : data.forbidden[b];
    std::uint8_t roles = 0;
    std::uint8_t ruleSet = graph::kNoRuleSet;
    bool forbidden = false;
    if (takeForm) {
      const CompoundForm& form = data.forms[f++];
      roles = form.roles & (kAllRoles | kStandalone);
      if (!form.ruleFlags.empty()) ruleSet = ruleSetIndex.at(form.ruleFlags);
    }
    if (b < data.forbidden.size() && data.forbidden[b] == word) {
      forbidden = true;
      ++b;
    }
    if (fits(word)) builder.Add(word, roles, ruleSet, forbidden);
  }
  GraphSections graphSections;
  if (!LayOut(builder.Finish(), graphSections, error)) return std::nullopt;

  std::vector<std::string> reps;
  for (const RepPair& rep : data.reps) {
    reps.push_back(rep.from);
    reps.push_back(rep.to);
  }
  const std::vector<std::string>* const lists[] = {&ruleSets, &reps, &data.breaks, &data.rules,
                                                   &data.phrases};
  for (const auto* list : lists) {
    if (!FitsByte(*list)) {
      error = "a text of more than 255 bytes";
      return std::nullopt;
    }
  }
  std::string out(file::kMagic);
  PutU32(out, file::kVersion);
  const CompoundOptions& o = data.options;
  PutU32(out, (o.checkTriple ? file::kTriple : 0) | (o.simplifiedTriple ? file::kSimplified : 0) |
                  (o.checkDuplicate ? file::kDuplicate : 0) | (o.checkRep ? file::kRep : 0) |
                  (o.holdsEveryWord ? file::kEveryWord : 0));
  PutU32(out, o.minimumPart);
  PutU32(out, graphSections.root);
  PutSection(out, graphSections.nodes);
  PutSection(out, graphSections.labels);
  PutSection(out, graphSections.shared);
  for (const auto* list : lists) {
    std::string section;
    PutStrings(section, *list);
    PutSection(out, section);
  }
  return out;
}

}  // namespace stavkoll::compounds
