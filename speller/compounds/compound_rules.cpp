#include "compound_rules.h"

namespace stavkoll::compounds {
namespace {

struct Element {
  char flag;
  char repeat;  // '1', '*' or '?'
};

constexpr std::size_t kLongestRule = 64;

std::vector<Element> Parsed(std::string_view rule) {
  std::vector<Element> elements;
  for (std::size_t i = 0; i < rule.size(); ++i) {
    char repeat = '1';
    if (i + 1 < rule.size() && (rule[i + 1] == '*' || rule[i + 1] == '?')) repeat = rule[i + 1];
    elements.push_back({rule[i], repeat});
    if (repeat != '1') ++i;
  }
  return elements;
}

class RuleMatch {
 public:
  RuleMatch(const CompoundLexicon& lexicon, std::string_view word, const FormsAtPosition& formsAt,
            std::vector<Element> rule)
      : lexicon_(lexicon), word_(word), formsAt_(formsAt), rule_(std::move(rule)),
        failed_((word.size() + 1) * (rule_.size() + 1) * 3, false) {}

  bool Run() { return From(0, 0, 0); }

 private:
  bool HasFlag(const FoundForm& form, char flag) const {
    return lexicon_.RuleFlags(form.ruleSet).find(flag) != std::string_view::npos;
  }

  // parts: how many parts so far, counted up to 2.
  bool From(std::size_t pos, std::size_t element, std::size_t parts) {
    if (element == rule_.size()) return pos == word_.size() && parts >= 2;
    const std::size_t index = (pos * (rule_.size() + 1) + element) * 3 + parts;
    if (failed_[index]) return false;
    const Element e = rule_[element];
    bool matched = e.repeat != '1' && From(pos, element + 1, parts);
    if (!matched && pos < word_.size()) {
      const std::vector<FoundForm> forms = formsAt_(pos);
      const std::size_t more = parts < 2 ? parts + 1 : 2;
      for (const FoundForm& form : forms) {
        if (!HasFlag(form, e.flag)) continue;
        const std::size_t next = pos + form.length;
        if (From(next, e.repeat == '*' ? element : element + 1, more)) {
          matched = true;
          break;
        }
      }
    }
    if (!matched) failed_[index] = true;
    return matched;
  }

  const CompoundLexicon& lexicon_;
  std::string_view word_;
  const FormsAtPosition& formsAt_;
  std::vector<Element> rule_;
  std::vector<bool> failed_;
};

}  // namespace

bool MatchesCompoundRule(const CompoundLexicon& lexicon, std::string_view word,
                         const FormsAtPosition& formsAt) {
  for (const std::string& rule : lexicon.Rules()) {
    if (rule.size() > kLongestRule) continue;
    if (RuleMatch(lexicon, word, formsAt, Parsed(rule)).Run()) return true;
  }
  return false;
}

}  // namespace stavkoll::compounds
