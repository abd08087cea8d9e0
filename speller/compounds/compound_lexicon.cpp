#include "compound_lexicon.h"

#include <algorithm>

#include "compound_graph.h"

namespace stavkoll::compounds {
namespace {

// The node that the edge labelled c of the node at offset leads to, or
// false when there is none. The loader has checked that every node lies in
// the graph and that its edges point to nodes.
bool Follow(const std::string& g, std::uint32_t& offset, unsigned char c) {
  const auto* base = reinterpret_cast<const unsigned char*>(g.data());
  const std::uint8_t head = base[offset];
  if ((head & graph::kHasEdges) == 0) return false;
  const unsigned char* edge = base + offset + graph::HeadBytes(head);
  for (;; edge += graph::kEdgeBytes) {
    const std::uint32_t value = graph::ReadU24(edge + 1);
    // Labels are in increasing order.
    if (edge[0] == c) {
      offset = value & graph::kTargetBits;
      return true;
    }
    if (edge[0] > c || (value & graph::kLastEdge) != 0) return false;
  }
}

FoundForm FormAt(const std::string& g, std::uint32_t offset, std::size_t length) {
  const auto head = static_cast<std::uint8_t>(g[offset]);
  FoundForm form;
  form.length = length;
  form.roles = head & graph::kRoleBits;
  form.ruleSet = (head & graph::kHasRuleSet) ? static_cast<std::uint8_t>(g[offset + 1])
                                             : kNoRuleFlags;
  return form;
}

bool IsForm(const FoundForm& form) { return form.roles != 0 || form.ruleSet != kNoRuleFlags; }

}  // namespace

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
  for (; i < rest.size() && count < kMaxPrefixes; ++i) {
    if (!Follow(graph_, offset, static_cast<unsigned char>(rest[i]))) break;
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
  const auto* base = reinterpret_cast<const unsigned char*>(graph_.data());
  const std::uint8_t head = base[root_];
  if ((head & graph::kHasEdges) == 0) return;
  // As Follow finds them: an edge is reached only when every edge before
  // it has a smaller label (the loader does not insist on the order).
  int largest = -1;
  for (const unsigned char* edge = base + root_ + graph::HeadBytes(head);; edge += graph::kEdgeBytes) {
    const std::uint32_t value = graph::ReadU24(edge + 1);
    if (edge[0] > largest) {
      rootEdges_[edge[0]] = value & graph::kTargetBits;
      largest = edge[0];
    }
    if ((value & graph::kLastEdge) != 0) break;
  }
}

std::uint8_t CompoundLexicon::RolesOf(std::string_view word) const {
  ++lookups_;
  if (graph_.empty() || word.empty()) return 0;
  std::uint32_t offset = rootEdges_[static_cast<unsigned char>(word[0])];
  if (offset == WalkPoint::kNowhere) return 0;
  for (const char c : word.substr(1)) {
    if (!Follow(graph_, offset, static_cast<unsigned char>(c))) return 0;
  }
  return FormAt(graph_, offset, word.size()).roles;
}

std::string_view CompoundLexicon::RuleFlags(std::uint8_t ruleSet) const {
  return ruleSet < ruleSets_.size() ? std::string_view(ruleSets_[ruleSet]) : std::string_view();
}

bool CompoundLexicon::IsPhrase(std::string_view words) const {
  ++lookups_;
  return phrases_.Contains(words);
}

bool CompoundLexicon::IsForbidden(std::string_view word) const {
  ++lookups_;
  return forbidden_.Contains(word);
}

}  // namespace stavkoll::compounds
