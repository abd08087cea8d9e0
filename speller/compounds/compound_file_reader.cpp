/*
 * Turns the bytes of a compound data file into a CompoundLexicon, or refuses them with a reason.
 * DecodeCompoundFile cuts the bytes into header and sections with a Reader, copies the string
 * lists out through ReadStrings, and has ValidGraph check the graph by running WalkNodes over its
 * nodes. Only after that does it fill the lexicon's graph members and call IndexRoot, which
 * follows edges without bounds checks of its own, as the lexicon's later walks do.
 */
#include "compound_file_reader.h"

#include <algorithm>
#include <vector>

#include "compound_file_format.h"

namespace stavkoll::compounds {
namespace {

// A cursor over bytes that checks the remaining length before every read.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool U32(std::uint32_t& v) {
    if (bytes_.size() - pos_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
      // Lowest byte first on any machine: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. The cast
      // keeps bytes of 0x80 and above from turning negative.
      v |= std::uint32_t{static_cast<unsigned char>(bytes_[pos_ + i])} << (8 * i);
    }
    pos_ += 4;
    return true;
  }
  bool Bytes(std::size_t n, std::string_view& out) {
    // pos_ never passes the end, so the subtraction cannot wrap, while pos_ + n could for a huge
    // n. A failed read moves nothing.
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
    // The cast lets a length run from 0 to 255, and an empty string is accepted. Each string is
    // copied, so it outlives the file's bytes.
    if (!r.Bytes(1, length) || !r.Bytes(static_cast<unsigned char>(length[0]), s)) return false;
    out.emplace_back(s);
  }
  return r.AtEnd();
}

bool StrictlySorted(const std::vector<std::string>& list) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    // Equal neighbours fail too, so a list with duplicates is refused. std::string compares its
    // chars as unsigned bytes, which is the bytewise order of the format.
    if (!(list[i - 1] < list[i])) return false;
  }
  return true;
}

// One pass over the nodes of a graph section, checking that every node and
// edge lies inside it and that every edge points forwards; marks where each
// node starts and gives every edge's target, to be checked against those.
bool WalkNodes(std::string_view g, std::size_t ruleSets, std::string_view labels,
               std::string_view shared, std::vector<bool>& starts,
               std::vector<std::uint32_t>& targetsOut, std::string& why) {
  const auto* p = reinterpret_cast<const unsigned char*>(g.data());
  const auto* table = reinterpret_cast<const unsigned char*>(labels.data());
  const std::size_t size = g.size();
  std::size_t at = 0;
  while (at < size) {
    const std::size_t node = at;
    starts[node] = true;
    const std::uint8_t head = p[at];
    // When the last byte of the section announces an extra byte, 0 stands in for it instead of a
    // read past the end; the size check that follows then refuses the node before ReadHead runs.
    const std::uint8_t extra = (head & graph::kHasExtra) && size - at > 1 ? p[at + 1] : 0;
    if (size - at < graph::HeadBytes(head, extra)) return why = "a node past the end", false;
    if ((head & graph::kHasExtra) && (extra == 0 || (extra & ~graph::kExtraBits) != 0)) {
      return why = "a node with unknown bits", false;
    }
    const graph::Head h = graph::ReadHead(p + at);
    if ((head & graph::kCommonRuleSet) && (extra & graph::kExtraRuleSet)) {
      return why = "a node with two rule-flag sets", false;
    }
    if (h.ruleSet != graph::kNoRuleSet && h.ruleSet >= ruleSets) {
      return why = "a rule-flag set that does not exist", false;
    }
    // A count byte is accepted only for seven edges or more; smaller counts belong in the head
    // byte.
    if ((head >> graph::kCountShift) == graph::kCountInByte && h.edges < graph::kCountInByte) {
      return why = "a node with unknown bits", false;
    }
    at += h.bytes;
    const std::size_t first = targetsOut.size();
    for (std::uint32_t e = 0, previous = 0; e < h.edges; ++e) {
      if (at >= size) return why = "an edge past the end", false;
      const std::uint8_t code = p[at++];
      const std::uint8_t labelCode = code & graph::kLabelBits;
      std::uint32_t label = 0;
      if (labelCode == graph::kRawLabel) {
        if (at >= size) return why = "an edge past the end", false;
        label = p[at++];
      } else if (labelCode < labels.size()) {
        label = table[labelCode];
      } else {
        return why = "a letter that is not in the table", false;
      }
      // previous starts at 0, so letter 0 is refused along with repeats and a wrong order. Follow
      // relies on the order to stop early, and IndexRoot on there being no letter 0.
      if (label <= previous) return why = "edges out of order", false;
      previous = label;
      const auto kind = static_cast<graph::TargetKind>(code >> graph::kKindShift);
      if (size - at < graph::kTargetBytes[kind]) return why = "an edge past the end", false;
      std::uint32_t target = 0;
      switch (kind) {
        case graph::kNext: target = 0xFFFFFFFF; break;  // known once the node ends
        // Near distances count from the node's first byte, not from the edge: in a node at 100, a
        // byte of 7 gives 107.
        case graph::kNear8: target = static_cast<std::uint32_t>(node + p[at]); break;
        case graph::kNear16: target = static_cast<std::uint32_t>(node + graph::ReadU16(p + at)); break;
        case graph::kFar: target = graph::ReadU24(p + at); break;
        default: {
          // Each shared kind covers one bank of the table: kind 5 with byte 10 is entry (5 - 4) *
          // 256 + 10 = 266, at byte 798 of the section. ValidGraph has checked that the section
          // holds whole entries, so one that starts inside also ends inside.
          const std::size_t index = (kind - graph::kShared) * graph::kSharedBank + p[at];
          if (index * 3 >= shared.size()) return why = "an edge that points nowhere", false;
          target = graph::ReadU24(reinterpret_cast<const unsigned char*>(shared.data()) + 3 * index);
        }
      }
      at += graph::kTargetBytes[kind];
      targetsOut.push_back(target);
    }
    for (std::size_t e = first; e < targetsOut.size(); ++e) {
      std::uint32_t& target = targetsOut[e];
      // at now stands behind the last edge, where the next node begins. In the last node it equals
      // size, and the check below refuses the edge.
      if (target == 0xFFFFFFFF) target = static_cast<std::uint32_t>(at);
      // Forwards only, so no walk can go round in a circle.
      if (target <= node || target >= size) return why = "an edge that points nowhere", false;
    }
  }
  return true;
}

// Checks every node of the graph: heads and edges inside the section,
// letters increasing, every edge pointing forwards to the start of a node,
// every rule-set index in range.
bool ValidGraph(std::string_view g, std::uint32_t root, std::size_t ruleSets,
                std::string_view labels, std::string_view shared, std::string& why) {
  if (labels.size() > graph::kMaxLabels || shared.size() % 3 != 0 ||
      shared.size() > 3 * graph::kMaxShared) {
    return why = "damaged letter or target tables", false;
  }
  std::vector<bool> starts(g.size(), false);
  std::vector<std::uint32_t> targets;
  targets.reserve(g.size() / 2);
  if (!WalkNodes(g, ruleSets, labels, shared, starts, targets, why)) return false;
  // This takes a second pass because edges point forwards: when WalkNodes reads an edge, the start
  // of its target is not marked yet. It has already refused targets past the end, so the index is
  // in range.
  for (const std::uint32_t target : targets) {
    if (!starts[target]) return why = "an edge that points nowhere", false;
  }
  // An empty graph has no node to name, so its root must be 0; otherwise the root must be where a
  // node starts, not just any offset inside.
  if (g.empty() ? root != 0 : (root >= g.size() || !starts[root])) {
    return why = "the root is no node", false;
  }
  return true;
}

}  // namespace

std::optional<CompoundLexicon> DecodeCompoundFile(std::string bytes, std::string& error) {
  Reader r(bytes);
  std::string_view magic;
  std::uint32_t version = 0, bits = 0, minimum = 0, root = 0;
  if (!r.Bytes(file::kMagic.size(), magic) || magic != file::kMagic) {
    error = "not a compound data file";
    return std::nullopt;
  }
  if (!r.U32(version) || version != file::kVersion) {
    error = "a compound data file of another version";
    return std::nullopt;
  }
  if (!r.U32(bits) || !r.U32(minimum) || !r.U32(root)) {
    error = "the file ends inside its header";
    return std::nullopt;
  }
  std::string_view sections[file::kSections];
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
  std::vector<std::string> reps, phrases;
  if (!ReadStrings(sections[3], lexicon.ruleSets_) || !ReadStrings(sections[4], reps) ||
      !ReadStrings(sections[5], lexicon.breaks_) || !ReadStrings(sections[6], lexicon.rules_) ||
      !ReadStrings(sections[7], phrases)) {
    error = "a damaged list of strings";
    return std::nullopt;
  }
  // The REP list holds from and to in turn, so its count must be even. 255 rule-flag sets still
  // fit, with indices 0 to 254, since 255 marks a node without a set.
  if (reps.size() % 2 != 0 || lexicon.ruleSets_.size() > kNoRuleFlags || !StrictlySorted(phrases)) {
    error = "a damaged list of strings";
    return std::nullopt;
  }
  lexicon.phrases_ = SortedStrings(phrases);
  for (std::size_t i = 0; i < reps.size(); i += 2) {
    if (reps[i].empty()) {
      error = "a REP pair without its text";
      return std::nullopt;
    }
    lexicon.reps_.push_back({reps[i], reps[i + 1]});
  }
  std::string why;
  if (!ValidGraph(sections[0], root, lexicon.ruleSets_.size(), sections[1], sections[2], why)) {
    error = "a damaged form graph: " + why;
    return std::nullopt;
  }
  lexicon.options_.checkTriple = (bits & file::kTriple) != 0;
  lexicon.options_.simplifiedTriple = (bits & file::kSimplified) != 0;
  lexicon.options_.checkDuplicate = (bits & file::kDuplicate) != 0;
  lexicon.options_.checkRep = (bits & file::kRep) != 0;
  lexicon.options_.holdsEveryWord = (bits & file::kEveryWord) != 0;
  // An odd minimum is clamped, not refused: 0 becomes 1 and 300 becomes 255.
  lexicon.options_.minimumPart = std::max<std::uint32_t>(1, std::min<std::uint32_t>(minimum, 255));
  lexicon.graph_.assign(sections[0]);
  lexicon.labels_.fill(0);
  std::copy(sections[1].begin(), sections[1].end(), lexicon.labels_.begin());
  for (std::size_t i = 0; i * 3 < sections[2].size(); ++i) {
    lexicon.shared_[i] =
        graph::ReadU24(reinterpret_cast<const unsigned char*>(sections[2].data()) + 3 * i);
  }
  lexicon.root_ = root;
  // This comes last because it follows edges through graph_, labels_, shared_ and root_.
  lexicon.IndexRoot();
  return lexicon;
}

}  // namespace stavkoll::compounds
