/*
 * Reworks suggestion lists without keeping state: one function fits capitals to the typed word,
 * the other rebuilds a hyphenated word around one replaced part at a time, so with two unknown
 * parts each candidate still holds one as typed.
 */
#include "suggestion_forms.h"

#include <algorithm>

#include "letters.h"

namespace stavkoll::speller {

std::vector<std::string> InTypedCase(std::string_view typed, std::vector<std::string> suggestions) {
  const bool capitalised = ShapeOf(typed) == CaseShape::kCapitalised;
  std::vector<std::string> out;
  out.reserve(suggestions.size());
  for (std::string& s : suggestions) {
    // Capitalising comes before the search, so that "kommer" is recognised as a repeat of
    // "Kommer".
    if (capitalised && ShapeOf(s) == CaseShape::kNoCapitals) s = Capitalised(s);
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
  }
  return out;
}

std::vector<std::string> HyphenatedSuggestions(
    std::string_view word, const std::function<bool(std::string_view)>& known,
    const std::function<std::vector<std::string>(std::string_view)>& suggest,
    std::size_t limit) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t hit; (hit = word.find('-', start)) != std::string_view::npos; start = hit + 1) {
    parts.push_back(word.substr(start, hit - start));
  }
  // A part holds no hyphen, so a suggest that leads back here for it, as Speller::Suggest does,
  // stops at this return.
  if (parts.empty()) return {};
  parts.push_back(word.substr(start));

  std::vector<std::string> out;
  for (std::size_t i = 0; i < parts.size() && out.size() < limit; ++i) {
    // A leading, trailing or doubled hyphen gives an empty part, which is kept when joining.
    if (parts[i].empty() || known(parts[i])) continue;
    for (const std::string& replacement : suggest(parts[i])) {
      std::string candidate;
      for (std::size_t j = 0; j < parts.size(); ++j) {
        if (j > 0) candidate += '-';
        candidate += j == i ? std::string_view(replacement) : parts[j];
      }
      if (std::find(out.begin(), out.end(), candidate) == out.end()) {
        out.push_back(std::move(candidate));
      }
      if (out.size() >= limit) break;
    }
  }
  return out;
}

}  // namespace stavkoll::speller
