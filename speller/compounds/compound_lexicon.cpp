/*
 * Answers questions about words by walking the form graph in place: which forms begin a word, what
 * roles it has, whether it is forbidden. Follow takes one edge, and the longer walks repeat it
 * letter by letter. Walks that start at the root take the first letter, and the second when both
 * have slots, from tables that IndexRoot builds, so it must run before them. A WalkPoint carries a
 * node's offset between calls, so that FormsContinuing and EndsForm can resume. The walks rely on
 * the loader's checks for their bounds.
 */
#include "compound_lexicon.h"

#include <algorithm>
#include <utility>

#include "compound_file_format.h"

namespace stavkoll::compounds {
namespace {

// FormAt and FormEndingAt pass the graph's marker on unchanged, while IsForm and RuleFlags read it
// as kNoRuleFlags, so the two must be one value.
static_assert(graph::kNoRuleSet == kNoRuleFlags);

FoundForm FormAt(const std::string& g, std::uint32_t offset, std::size_t length) {
  const graph::Head head = graph::ReadHead(reinterpret_cast<const unsigned char*>(g.data()) + offset);
  FoundForm form;
  form.length = length;
  // A word that only stands alone is no form of a compound.
  form.roles = head.roles & ~kStandalone;
  form.ruleSet = head.ruleSet;
  return form;
}

// A node partway along a word has neither roles nor a rule set. A forbidden word without either is
// passed over as well; IsForbidden and FormEndingAt report it.
bool IsForm(const FoundForm& form) { return form.roles != 0 || form.ruleSet != kNoRuleFlags; }

}  // namespace

// The loader has checked that every node lies in the graph, that its edges
// point to nodes further on, and that their letters increase.
bool CompoundLexicon::Follow(std::uint32_t& offset, unsigned char c) const {
  // offset is written only when an edge matches, so after a false it still names the node the walk
  // stood on.
  const auto* base = reinterpret_cast<const unsigned char*>(graph_.data());
  const graph::Head head = graph::ReadHead(base + offset);
  const unsigned char* edge = base + offset + head.bytes;
  for (std::uint32_t e = 0; e < head.edges; ++e) {
    const std::uint8_t code = *edge++;
    const std::uint8_t labelCode = code & graph::kLabelBits;
    const unsigned char label = labelCode == graph::kRawLabel ? *edge++ : labels_[labelCode];
    const auto kind = static_cast<graph::TargetKind>(code >> graph::kKindShift);
    if (label == c) {
      switch (kind) {
        case graph::kNext:
          // The node behind this one: past the edges that remain.
          for (++e; e < head.edges; ++e) {
            // The matched edge has no target bytes, so edge already stands on the next code byte.
            // Each edge skipped is that byte, a letter byte if raw, and its target's bytes.
            const std::uint8_t rest = *edge++;
            edge += ((rest & graph::kLabelBits) == graph::kRawLabel ? 1 : 0) +
                    graph::kTargetBytes[rest >> graph::kKindShift];
          }
          offset = static_cast<std::uint32_t>(edge - base);
          return true;
        case graph::kNear8: offset += *edge; return true;
        case graph::kNear16: offset += graph::ReadU16(edge); return true;
        case graph::kFar: offset = graph::ReadU24(edge); return true;
        default: offset = shared_[(kind - graph::kShared) * graph::kSharedBank + *edge]; return true;
      }
    }
    // Letters increase along the node, so once one is larger, c cannot come later.
    if (label > c) return false;
    edge += graph::kTargetBytes[kind];
  }
  return false;
}

WalkPoint CompoundLexicon::Root() const {
  return graph_.empty() ? WalkPoint() : WalkPoint(root_);
}

std::size_t CompoundLexicon::EdgesOf(WalkPoint at, GraphEdge* out) const {
  if (at.offset_ == WalkPoint::kNowhere) return 0;
  const auto* base = reinterpret_cast<const unsigned char*>(graph_.data());
  const graph::Head head = graph::ReadHead(base + at.offset_);
  const unsigned char* edge = base + at.offset_ + head.bytes;
  // kNext targets lie behind the last edge, so their place is known only
  // once every edge is read.
  std::size_t nextAt = 256;
  for (std::uint32_t e = 0; e < head.edges; ++e) {
    const std::uint8_t code = *edge++;
    const std::uint8_t labelCode = code & graph::kLabelBits;
    out[e].letter = labelCode == graph::kRawLabel ? *edge++ : labels_[labelCode];
    std::uint32_t to = at.offset_;
    switch (static_cast<graph::TargetKind>(code >> graph::kKindShift)) {
      // The entry holds the node's own offset until the loop is done, and is then set to the place
      // behind the last edge. 256 can mean none because letters 1 to 255 allow at most 255 edges.
      case graph::kNext: nextAt = e; break;
      case graph::kNear8: to += *edge; break;
      case graph::kNear16: to += graph::ReadU16(edge); break;
      case graph::kFar: to = graph::ReadU24(edge); break;
      default: to = shared_[((code >> graph::kKindShift) - graph::kShared) * graph::kSharedBank + *edge]; break;
    }
    edge += graph::kTargetBytes[code >> graph::kKindShift];
    out[e].to = WalkPoint(to);
  }
  if (nextAt < head.edges) out[nextAt].to = WalkPoint(static_cast<std::uint32_t>(edge - base));
  return head.edges;
}

FoundForm CompoundLexicon::FormEndingAt(WalkPoint at, std::size_t length, bool& forbidden) const {
  // Unlike FormAt, this method keeps kStandalone in the roles, so a search over the graph can tell
  // such words from mere beginnings.
  forbidden = false;
  if (at.offset_ == WalkPoint::kNowhere) return FoundForm{length, 0, kNoRuleFlags};
  const graph::Head head =
      graph::ReadHead(reinterpret_cast<const unsigned char*>(graph_.data()) + at.offset_);
  forbidden = head.forbidden;
  return FoundForm{length, head.roles, head.ruleSet};
}

std::size_t CompoundLexicon::FormsBeginning(std::string_view word, FoundForm* out) const {
  return WalkFromRoot(word, out, nullptr, nullptr);
}

std::size_t CompoundLexicon::FormsBeginning(std::string_view word, FoundForm* out,
                                            WalkPoint* points, std::size_t& followed) const {
  return WalkFromRoot(word, out, points, &followed);
}

std::size_t CompoundLexicon::WalkFromRoot(std::string_view word, FoundForm* out,
                                          WalkPoint* points, std::size_t* followed) const {
  ++lookups_;
  if (followed != nullptr) *followed = 0;
  if (graph_.empty() || word.empty()) return 0;
  const std::uint32_t first = rootEdges_[static_cast<unsigned char>(word[0])];
  if (first == WalkPoint::kNowhere) return 0;
  if (points != nullptr) points[0] = WalkPoint(first);
  std::size_t count = 0;
  const FoundForm form = FormAt(graph_, first, 1);
  if (IsForm(form)) out[count++] = form;
  const unsigned char slot1 = letterSlot_[static_cast<unsigned char>(word[0])];
  const unsigned char slot2 =
      word.size() > 1 ? letterSlot_[static_cast<unsigned char>(word[1])] : 0;
  // For "bil", with slots for b and i, the node of "bi" comes from secondEdges_ and Walk gets "l"
  // with two letters behind it, so a form ending there has length 3. If either letter lacks a
  // slot, Walk goes on from the first letter's node instead.
  if (slot1 != 0 && slot2 != 0 && count < kMaxPrefixes) {
    // The second letter's edge from the table, as Walk would follow it.
    const std::uint32_t second = secondEdges_[slot1 * 32u + slot2];
    // IndexRoot tried every pair of letters with slots, so kNowhere here means that no edge
    // exists, not that the table lacks an answer.
    if (second == WalkPoint::kNowhere) {
      if (followed != nullptr) *followed = 1;
      return count;
    }
    if (points != nullptr) points[1] = WalkPoint(second);
    const FoundForm two = FormAt(graph_, second, 2);
    if (IsForm(two)) out[count++] = two;
    const std::size_t n =
        Walk(second, 2, word.substr(2), out, count, points != nullptr ? points + 2 : nullptr, followed);
    if (followed != nullptr) *followed += 2;
    return n;
  }
  const std::size_t n =
      Walk(first, 1, word.substr(1), out, count, points != nullptr ? points + 1 : nullptr, followed);
  if (followed != nullptr) ++*followed;
  return n;
}

std::size_t CompoundLexicon::FormsContinuing(WalkPoint from, std::size_t walked,
                                             std::string_view rest, FoundForm* out,
                                             std::size_t count) const {
  ++lookups_;
  if (from.offset_ == WalkPoint::kNowhere) return count;
  return Walk(from.offset_, walked, rest, out, count, nullptr, nullptr);
}

std::size_t CompoundLexicon::Walk(std::uint32_t offset, std::size_t walked, std::string_view rest,
                                  FoundForm* out, std::size_t count, WalkPoint* points,
                                  std::size_t* followed) const {
  std::size_t i = 0;
  // Stopping at kMaxPrefixes keeps the writes within out, even when more letters could be
  // followed. Lengths count from the start of the word: with walked 4, the first letter of rest
  // gives length 5.
  for (; i < rest.size() && count < kMaxPrefixes; ++i) {
    if (!Follow(offset, static_cast<unsigned char>(rest[i]))) break;
    if (points != nullptr) points[i] = WalkPoint(offset);
    const FoundForm form = FormAt(graph_, offset, walked + i + 1);
    if (IsForm(form)) out[count++] = form;
  }
  if (followed != nullptr) *followed = i;
  return count;
}

void CompoundLexicon::IndexRoot() {
  rootEdges_.fill(WalkPoint::kNowhere);
  if (graph_.empty()) return;
  // Letter 0 is left out because the loader refuses edges with it. Each try needs a fresh copy of
  // root_, since Follow overwrites the offset on success.
  for (int c = 1; c < 256; ++c) {
    std::uint32_t offset = root_;
    if (Follow(offset, static_cast<unsigned char>(c))) rootEdges_[c] = offset;
  }
  letterSlot_.fill(0);
  secondEdges_.fill(WalkPoint::kNowhere);
  unsigned char slots = 0;
  for (std::size_t code = 0; code < labels_.size(); ++code) {
    const unsigned char letter = labels_[code];
    // Letter 0 is the filler of unused codes, and a letter listed twice keeps its first slot. With
    // the raw code skipped there are at most 31 slots, counted from 1 so that 0 can mean none.
    if (code == graph::kRawLabel || letter == 0 || letterSlot_[letter] != 0) continue;
    letterSlot_[letter] = ++slots;
  }
  for (int c1 = 1; c1 < 256; ++c1) {
    const unsigned char slot1 = letterSlot_[c1];
    if (slot1 == 0 || rootEdges_[c1] == WalkPoint::kNowhere) continue;
    for (int c2 = 1; c2 < 256; ++c2) {
      const unsigned char slot2 = letterSlot_[c2];
      if (slot2 == 0) continue;
      std::uint32_t offset = rootEdges_[c1];
      // Slots 3 and 5 give entry 3 * 32 + 5 = 101; the largest pair gives 31 * 32 + 31 = 1023, the
      // last one.
      if (Follow(offset, static_cast<unsigned char>(c2))) secondEdges_[slot1 * 32u + slot2] = offset;
    }
  }
}

// The node word leads to from the root, or false.
bool CompoundLexicon::NodeOf(std::string_view word, std::uint32_t& offset) const {
  // True means only that every letter could be followed, not that a form ends there, so callers
  // still read the node's head. After a false, offset may hold kNowhere or a node partway along
  // and must not be used.
  if (graph_.empty() || word.empty()) return false;
  offset = rootEdges_[static_cast<unsigned char>(word[0])];
  if (offset == WalkPoint::kNowhere) return false;
  std::size_t from = 1;
  if (word.size() > 1) {
    const unsigned char slot1 = letterSlot_[static_cast<unsigned char>(word[0])];
    const unsigned char slot2 = letterSlot_[static_cast<unsigned char>(word[1])];
    if (slot1 != 0 && slot2 != 0) {
      offset = secondEdges_[slot1 * 32u + slot2];
      if (offset == WalkPoint::kNowhere) return false;
      from = 2;
    }
  }
  for (const char c : word.substr(from)) {
    if (!Follow(offset, static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::size_t CompoundLexicon::PathOf(std::string_view word, WalkPoint* points) const {
  if (graph_.empty() || word.empty()) return 0;
  std::uint32_t offset = rootEdges_[static_cast<unsigned char>(word[0])];
  if (offset == WalkPoint::kNowhere) return 0;
  points[0] = WalkPoint(offset);
  std::size_t i = 1;
  if (word.size() > 1) {
    const unsigned char slot1 = letterSlot_[static_cast<unsigned char>(word[0])];
    const unsigned char slot2 = letterSlot_[static_cast<unsigned char>(word[1])];
    if (slot1 != 0 && slot2 != 0) {
      offset = secondEdges_[slot1 * 32u + slot2];
      // Only the first letter was followed; entries of points from the returned count on are left
      // unset.
      if (offset == WalkPoint::kNowhere) return 1;
      points[1] = WalkPoint(offset);
      i = 2;
    }
  }
  for (; i < word.size(); ++i) {
    if (!Follow(offset, static_cast<unsigned char>(word[i]))) break;
    points[i] = WalkPoint(offset);
  }
  return i;
}

bool CompoundLexicon::EndsForm(WalkPoint from, std::string_view rest,
                               std::string_view more) const {
  ++lookups_;
  std::uint32_t offset = from.offset_;
  if (offset == WalkPoint::kNowhere) return false;
  if (offset == root_) {
    // The first two letters by the tables, as every walk from the root.
    if (rest.empty()) std::swap(rest, more);
    if (!NodeOf(rest, offset)) return false;
  } else {
    for (const char c : rest) {
      if (!Follow(offset, static_cast<unsigned char>(c))) return false;
    }
  }
  for (const char c : more) {
    if (!Follow(offset, static_cast<unsigned char>(c))) return false;
  }
  const graph::Head head =
      graph::ReadHead(reinterpret_cast<const unsigned char*>(graph_.data()) + offset);
  // The roles are not masked here, so a word that only stands alone counts, as does a forbidden
  // word without roles; IsForm on FormAt's result would pass over both.
  return head.roles != 0 || head.ruleSet != graph::kNoRuleSet || head.forbidden;
}

std::uint8_t CompoundLexicon::RolesOf(std::string_view word) const {
  ++lookups_;
  std::uint32_t offset = 0;
  if (!NodeOf(word, offset)) return 0;
  return FormAt(graph_, offset, word.size()).roles;
}

std::string_view CompoundLexicon::RuleFlags(std::uint8_t ruleSet) const {
  // The loader allows at most 255 sets, so kNoRuleFlags, 255, is always out of range and gives the
  // empty view. The view points into ruleSets_ and lasts no longer than the lexicon.
  return ruleSet < ruleSets_.size() ? std::string_view(ruleSets_[ruleSet]) : std::string_view();
}

bool CompoundLexicon::IsPhrase(std::string_view words) const {
  ++lookups_;
  return phrases_.Contains(words);
}

bool CompoundLexicon::IsForbidden(std::string_view word) const {
  ++lookups_;
  std::uint32_t offset = 0;
  // NodeOf must come first, since the head may be read only at an offset it has confirmed.
  return NodeOf(word, offset) &&
         graph::ReadHead(reinterpret_cast<const unsigned char*>(graph_.data()) + offset).forbidden;
}

}  // namespace stavkoll::compounds
