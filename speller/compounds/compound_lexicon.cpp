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
  ++lookups_;
  std::size_t count = 0;
  if (graph_.empty()) return 0;
  std::uint32_t offset = root_;
  for (std::size_t i = 0; i < word.size() && count < kMaxPrefixes; ++i) {
    if (!Follow(graph_, offset, static_cast<unsigned char>(word[i]))) break;
    const FoundForm form = FormAt(graph_, offset, i + 1);
    if (IsForm(form)) out[count++] = form;
  }
  return count;
}

std::uint8_t CompoundLexicon::RolesOf(std::string_view word) const {
  ++lookups_;
  if (graph_.empty() || word.empty()) return 0;
  std::uint32_t offset = root_;
  for (const char c : word) {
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
