/*
 * Turns compound data into the bytes of a compound data file, and such bytes back into a
 * CompoundLexicon. Encoding feeds the forms to GraphBuilder, which shares equal endings and writes
 * the graph children first, then adds the string lists, each behind its length. Decoding cuts the
 * bytes into the same sections in the same order and checks the lists and every graph node before
 * the graph is copied into the lexicon. Both directions report the first fault through error and
 * return nullopt. Whoever changes the layout must change both halves together.
 */
#include "compound_file.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "compound_graph.h"

namespace stavkoll::compounds {
namespace {

// The length is given because the text holds a NUL: without it the view would stop after seven
// bytes.
constexpr std::string_view kMagic{"STVKCMP\0", 8};
// The form graph and the six string lists.
constexpr std::size_t kSections = 7;
// Bits of the options word in the file, so their values are part of the format. Triple and REP
// checks together are stored as 1 | 8 = 9.
constexpr std::uint32_t kTriple = 1, kSimplified = 2, kDuplicate = 4, kRep = 8;

// ---- Writing ----

void PutU32(std::string& out, std::uint32_t v) {
  // Lowest byte first whatever the machine: 0x0102 becomes 02 01 00 00. Reader::U32 undoes it.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A node of the graph while it is built: the head byte, the rule-set index
// and the edges to other nodes (by index).
struct BuildNode {
  // Holds the roles and kHasRuleSet. kHasEdges is added only in Write, when the edges are final.
  std::uint8_t head = 0;
  std::uint8_t ruleSet = 0;
  std::vector<std::pair<unsigned char, std::uint32_t>> edges;
};

// Two nodes with the same signature accept the same endings with the same heads, so one can stand
// for both. This holds only once the children have been replaced by their registered equals, since
// children are compared by index. Each edge takes five bytes, so different edge lists cannot give
// the same text.
std::string Signature(const BuildNode& n) {
  std::string s;
  s.push_back(static_cast<char>(n.head));
  s.push_back(static_cast<char>(n.ruleSet));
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

  // Words must come in ascending byte order, since a node that has left the path may be shared and
  // must not change again. A repeated word adds no nodes: its head bits are merged into the node
  // already there.
  void Add(std::string_view word, std::uint8_t head, std::uint8_t ruleSet) {
    std::size_t common = 0;
    while (common < word.size() && common < previous_.size() &&
           word[common] == previous_[common]) {
      ++common;
    }
    // After "bil", the word "bok" shares one letter: the nodes behind "bi" and "bil" are finished,
    // and new ones are hung on the node for "b".
    Minimise(common);
    for (std::size_t i = common; i < word.size(); ++i) {
      const auto child = static_cast<std::uint32_t>(nodes_.size());
      nodes_.emplace_back();
      nodes_[path_.back()].edges.emplace_back(static_cast<unsigned char>(word[i]), child);
      path_.push_back(child);
    }
    nodes_[path_.back()].head |= head;
    // A repeat without rule flags keeps the set stored earlier; one with flags replaces it.
    if (head & graph::kHasRuleSet) nodes_[path_.back()].ruleSet = ruleSet;
    previous_.assign(word);
  }

  // Writes the graph children first; gives the root's offset.
  bool Write(std::string& out, std::uint32_t& root, std::string& error) {
    // Finishes the last word's path down to the root, so no word may be added after this.
    Minimise(0);
    std::vector<std::uint32_t> offsets(nodes_.size(), 0xFFFFFFFF);
    // An explicit stack: a form may be 255 bytes long.
    std::vector<std::pair<std::uint32_t, std::size_t>> stack{{0, 0}};
    while (!stack.empty()) {
      auto& [node, next] = stack.back();
      const BuildNode& n = nodes_[node];
      if (next < n.edges.size()) {
        // next must move on before emplace_back, which may reallocate the stack and leave node and
        // next dangling. A child that already has an offset is shared and is not written again.
        const std::uint32_t child = n.edges[next++].second;
        if (offsets[child] == 0xFFFFFFFF) stack.emplace_back(child, 0);
        continue;
      }
      // Only a node's start has to fit an edge's target bits, so the test comes before the node is
      // written and not after.
      if (out.size() > graph::kTargetBits) {
        error = "the form graph is larger than the format allows";
        return false;
      }
      offsets[node] = static_cast<std::uint32_t>(out.size());
      std::uint8_t head = n.head;
      if (!n.edges.empty()) head |= graph::kHasEdges;
      out.push_back(static_cast<char>(head));
      if (head & graph::kHasRuleSet) out.push_back(static_cast<char>(n.ruleSet));
      for (std::size_t i = 0; i < n.edges.size(); ++i) {
        std::uint32_t value = offsets[n.edges[i].second];
        // The flag shares the three bytes with the offset and ends the list, so no edge count is
        // stored.
        if (i + 1 == n.edges.size()) value |= graph::kLastEdge;
        out.push_back(static_cast<char>(n.edges[i].first));
        for (int b = 0; b < 3; ++b) out.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
      }
      stack.pop_back();
    }
    root = offsets[0];
    return true;
  }

 private:
  // Replaces the nodes of the path below depth by registered equals.
  void Minimise(std::size_t depth) {
    // Goes from the deepest node upwards, so a node's children are already the registered ones
    // when its signature is made. The path keeps depth + 1 nodes, the root included.
    while (path_.size() > depth + 1) {
      const std::uint32_t child = path_.back();
      path_.pop_back();
      const std::string signature = Signature(nodes_[child]);
      const auto [it, added] = register_.emplace(signature, child);
      if (!added) {
        // The replaced child is on its parent's last edge, because the path follows the edge added
        // most recently.
        nodes_[path_.back()].edges.back().second = it->second;
        // The replaced node stays unused in nodes_; nothing points to it.
      }
    }
  }

  std::vector<BuildNode> nodes_;
  // The root, then one node for each letter of previous_.
  std::vector<std::uint32_t> path_{0};
  std::string previous_;
  // Finished nodes by signature, each the one that later equals are replaced by.
  std::unordered_map<std::string, std::uint32_t> register_;
};

// One length byte a string, so the caller must have passed the list through FitsByte: a longer
// length would be cut to its low byte.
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

// ---- Reading ----

// A cursor over bytes that checks the remaining length before every read.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool U32(std::uint32_t& v) {
    // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n could for a huge
    // n.
    if (bytes_.size() - pos_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
      v |= std::uint32_t{static_cast<unsigned char>(bytes_[pos_ + i])} << (8 * i);
    }
    pos_ += 4;
    return true;
  }
  bool Bytes(std::size_t n, std::string_view& out) {
    if (bytes_.size() - pos_ < n) return false;
    out = bytes_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

bool ReadStrings(std::string_view section, std::vector<std::string>& out) {
  Reader r(section);
  std::uint32_t count = 0;
  if (!r.U32(count)) return false;
  // Every string takes at least its length byte.
  if (count > section.size()) return false;
  out.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view length;
    std::string_view s;
    // Without the cast a length of 128 or more could turn negative and become a huge size.
    if (!r.Bytes(1, length) || !r.Bytes(static_cast<unsigned char>(length[0]), s)) return false;
    out.emplace_back(s);
  }
  // Bytes left over mean that the count and the contents disagree.
  return r.AtEnd();
}

// Equal neighbours fail too, so a list that passes has no duplicates.
bool StrictlySorted(const std::vector<std::string>& list) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (!(list[i - 1] < list[i])) return false;
  }
  return true;
}

// Checks every node of the graph: heads and edges inside the section,
// letters increasing, every edge pointing back to the start of a node,
// every rule-set index in range.
bool ValidGraph(std::string_view g, std::uint32_t root, std::size_t ruleSets, std::string& why) {
  // Marks where nodes start, filled in as the scan moves forward. Nodes lie end to end, so the
  // scan also covers those that the root does not reach.
  std::vector<bool> starts(g.size(), false);
  const auto* p = reinterpret_cast<const unsigned char*>(g.data());
  std::size_t at = 0;
  while (at < g.size()) {
    const std::size_t node = at;
    starts[node] = true;
    const std::uint8_t head = p[at];
    if ((head & 0x60) != 0) return why = "a node with unknown bits", false;
    if (g.size() - at < graph::HeadBytes(head)) return why = "a node past the end", false;
    if ((head & graph::kHasRuleSet) && p[at + 1] >= ruleSets) {
      return why = "a rule-flag set that does not exist", false;
    }
    at += graph::HeadBytes(head);
    if ((head & graph::kHasEdges) == 0) continue;
    // Starts at -1 so that a first letter of byte 0 still counts as increasing.
    for (int previous = -1;;) {
      if (g.size() - at < graph::kEdgeBytes) return why = "an edge past the end", false;
      const std::uint32_t value = graph::ReadU24(p + at + 1);
      const std::uint32_t target = value & graph::kTargetBits;
      if (p[at] <= previous) return why = "edges out of order", false;
      // A target must lie before its own node, which rules out cycles: every walk along the edges
      // ends.
      if (target >= node || !starts[target]) return why = "an edge that points nowhere", false;
      previous = p[at];
      at += graph::kEdgeBytes;
      if (value & graph::kLastEdge) break;
    }
  }
  if (g.empty() ? root != 0 : (root >= g.size() || !starts[root])) {
    return why = "the root is no node", false;
  }
  return true;
}

}  // namespace

// The forms must be sorted by bytes. The phrases and forbidden words must be strictly sorted and
// each REP pair needs a from text: neither is checked here, but DecodeCompoundFile refuses a file
// that breaks these rules.
std::optional<std::string> EncodeCompoundFile(const CompoundData& data, std::string& error) {
  std::vector<std::string> ruleSets;
  std::map<std::string, std::uint8_t> ruleSetIndex;
  GraphBuilder builder;
  for (const CompoundForm& form : data.forms) {
    std::uint8_t head = form.roles & kAllRoles;
    std::uint8_t index = 0;
    if (!form.ruleFlags.empty()) {
      auto it = ruleSetIndex.find(form.ruleFlags);
      if (it == ruleSetIndex.end()) {
        // Sets are numbered from 0 in order of first use, and stopping here keeps kNoRuleFlags
        // itself from becoming an index.
        if (ruleSets.size() == kNoRuleFlags) {
          error = "more than 255 different sets of rule flags";
          return std::nullopt;
        }
        it = ruleSetIndex.emplace(form.ruleFlags, static_cast<std::uint8_t>(ruleSets.size())).first;
        ruleSets.push_back(form.ruleFlags);
      }
      index = it->second;
      head |= graph::kHasRuleSet;
    }
    // Such a form is left out without an error, unlike an overlong text in the lists below, which
    // fails the whole encoding.
    if (form.word.empty() || form.word.size() > 255) continue;
    builder.Add(form.word, head, index);
  }
  std::string graphBytes;
  std::uint32_t root = 0;
  if (!builder.Write(graphBytes, root, error)) return std::nullopt;

  std::vector<std::string> reps;
  // Stored flat, from and to in turn, so the list read back must have an even length.
  for (const RepPair& rep : data.reps) {
    reps.push_back(rep.from);
    reps.push_back(rep.to);
  }
  // This order is the file's section order after the graph, and DecodeCompoundFile reads sections
  // 1 to 6 by these positions.
  const std::vector<std::string>* const lists[] = {&ruleSets,   &reps,         &data.breaks,
                                                   &data.rules, &data.phrases, &data.forbidden};
  for (const auto* list : lists) {
    if (!FitsByte(*list)) {
      error = "a text of more than 255 bytes";
      return std::nullopt;
    }
  }
  std::string out(kMagic);
  PutU32(out, kCompoundFileVersion);
  const CompoundOptions& o = data.options;
  PutU32(out, (o.checkTriple ? kTriple : 0) | (o.simplifiedTriple ? kSimplified : 0) |
                  (o.checkDuplicate ? kDuplicate : 0) | (o.checkRep ? kRep : 0));
  PutU32(out, o.minimumPart);
  PutU32(out, root);
  PutSection(out, graphBytes);
  for (const auto* list : lists) {
    std::string section;
    PutStrings(section, *list);
    PutSection(out, section);
  }
  return out;
}

std::optional<CompoundLexicon> DecodeCompoundFile(std::string bytes, std::string& error) {
  Reader r(bytes);
  std::string_view magic;
  std::uint32_t version = 0, bits = 0, minimum = 0, root = 0;
  if (!r.Bytes(kMagic.size(), magic) || magic != kMagic) {
    error = "not a compound data file";
    return std::nullopt;
  }
  if (!r.U32(version) || version != kCompoundFileVersion) {
    error = "a compound data file of another version";
    return std::nullopt;
  }
  if (!r.U32(bits) || !r.U32(minimum) || !r.U32(root)) {
    error = "the file ends inside its header";
    return std::nullopt;
  }
  // Views into bytes, so whatever the lexicon keeps has to be copied out before this function
  // returns.
  std::string_view sections[kSections];
  for (std::string_view& section : sections) {
    std::uint32_t length = 0;
    if (!r.U32(length) || !r.Bytes(length, section)) {
      error = "a section runs past the end of the file";
      return std::nullopt;
    }
  }
  if (!r.AtEnd()) {
    error = "bytes after the last section";
    return std::nullopt;
  }
  CompoundLexicon lexicon;
  std::vector<std::string> reps, phrases, forbidden;
  if (!ReadStrings(sections[1], lexicon.ruleSets_) || !ReadStrings(sections[2], reps) ||
      !ReadStrings(sections[3], lexicon.breaks_) || !ReadStrings(sections[4], lexicon.rules_) ||
      !ReadStrings(sections[5], phrases) || !ReadStrings(sections[6], forbidden)) {
    error = "a damaged list of strings";
    return std::nullopt;
  }
  if (reps.size() % 2 != 0 || lexicon.ruleSets_.size() > kNoRuleFlags ||
      !StrictlySorted(phrases) || !StrictlySorted(forbidden)) {
    error = "a damaged list of strings";
    return std::nullopt;
  }
  lexicon.phrases_ = SortedStrings(phrases);
  lexicon.forbidden_ = SortedStrings(forbidden);
  for (std::size_t i = 0; i < reps.size(); i += 2) {
    if (reps[i].empty()) {
      error = "a REP pair without its text";
      return std::nullopt;
    }
    lexicon.reps_.push_back({reps[i], reps[i + 1]});
  }
  std::string why;
  // Needs the rule sets read above, to check the nodes' indices against their number.
  if (!ValidGraph(sections[0], root, lexicon.ruleSets_.size(), why)) {
    error = "a damaged form graph: " + why;
    return std::nullopt;
  }
  lexicon.options_.checkTriple = (bits & kTriple) != 0;
  lexicon.options_.simplifiedTriple = (bits & kSimplified) != 0;
  lexicon.options_.checkDuplicate = (bits & kDuplicate) != 0;
  lexicon.options_.checkRep = (bits & kRep) != 0;
  // Brought into 1 to 255 rather than refused: a stored 0 becomes 1, and 1000 becomes 255.
  lexicon.options_.minimumPart = std::max<std::uint32_t>(1, std::min<std::uint32_t>(minimum, 255));
  lexicon.graph_.assign(sections[0]);
  lexicon.root_ = root;
  lexicon.IndexRoot();
  return lexicon;
}

}  // namespace stavkoll::compounds
