#include "compound_text.h"

#include <algorithm>
#include <vector>

#include "windows1252.h"

namespace stavkoll::compounds {
namespace {

// The longest form the compact file can hold; the check never looks at
// words this long anyway.
constexpr std::size_t kLongestForm = 255;

// The lines of a text, each without its LF: a file saved on Windows ends
// its lines with CR LF, and the CR is no part of the last field (an
// option's value, a form's rule flags, a word).
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool Next(std::string_view& line) {
    if (start_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', start_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(start_, end - start_);
    start_ = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++number_;
    return true;
  }
  // The number of the line Next gave last, from 1.
  std::size_t Number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t start_ = 0;
  std::size_t number_ = 0;
};

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos;
       start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The Windows-1252 form of a field, or false when it has none.
bool Encoded(std::string_view utf8, std::string& out) {
  out.clear();
  return text::Utf8ToWindows1252(utf8, out) == text::ConversionProblem::kNone;
}

// The role bits of a ROLES field, false on a letter it does not know, a
// letter twice or out of order. "r" alone is a form that only
// COMPOUNDRULEs use: no role of its own; with other letters it means
// nothing.
bool ParseRoles(std::string_view field, std::uint8_t& roles) {
  static constexpr std::string_view kOrder = "sbmeu";
  roles = 0;
  if (field == "r") return true;
  std::size_t next = 0;
  for (const char c : field) {
    const std::size_t at = kOrder.find(c, next);
    if (at == std::string_view::npos) return false;
    next = at + 1;
    switch (c) {
      case 'b': roles |= kBegin; break;
      case 'm': roles |= kMiddle; break;
      case 'e': roles |= kEnd; break;
      case 'u': roles |= kForceCapital; break;
      default: break;  // 's': the standalone dictionary's business
    }
  }
  return !field.empty();
}

bool ParseOption(const std::vector<std::string_view>& f, CompoundOptions& options) {
  const std::string_view name = f[1];
  if (name == "CHECKCOMPOUNDTRIPLE") {
    options.checkTriple = true;
  } else if (name == "SIMPLIFIEDTRIPLE") {
    options.simplifiedTriple = true;
  } else if (name == "CHECKCOMPOUNDDUP") {
    options.checkDuplicate = true;
  } else if (name == "CHECKCOMPOUNDREP") {
    options.checkRep = true;
  } else if (name == "COMPOUNDMIN") {
    if (f.size() < 3 || f[2].empty() || f[2].size() > 3) return false;
    std::uint32_t value = 0;
    for (const char c : f[2]) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    options.minimumPart = std::max<std::uint32_t>(value, 1);
  }
  return true;
}

std::string Unspaced(std::string text) {
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

void SortUnique(std::vector<std::string>& list) {
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
}

// Joins the roles of repeated words; forms are sorted by word first.
void SortForms(std::vector<CompoundForm>& forms) {
  std::stable_sort(forms.begin(), forms.end(),
                   [](const CompoundForm& a, const CompoundForm& b) { return a.word < b.word; });
  std::vector<CompoundForm> joined;
  for (CompoundForm& form : forms) {
    if (!joined.empty() && joined.back().word == form.word) {
      joined.back().roles |= form.roles;
      for (const char flag : form.ruleFlags) {
        if (joined.back().ruleFlags.find(flag) == std::string::npos) {
          joined.back().ruleFlags.push_back(flag);
        }
      }
    } else {
      joined.push_back(std::move(form));
    }
  }
  forms = std::move(joined);
}

}  // namespace

bool ParseCompoundText(std::string_view text, CompoundData& data, std::string& error) {
  data = CompoundData{};
  std::string a;
  std::string b;
  Lines lines(text);
  for (std::string_view line; lines.Next(line);) {
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> f = Fields(line);
    const std::string_view kind = f[0];
    auto fail = [&](const char* why) {
      error = "line " + std::to_string(lines.Number()) + ": " + why;
      return false;
    };
    auto needs = [&](std::size_t count) { return f.size() == count; };
    if (kind == "option") {
      if (f.size() < 2 || f.size() > 3 || !ParseOption(f, data.options)) {
        return fail("a malformed option");
      }
    } else if (kind == "rep") {
      if (!needs(3) || f[1].empty()) return fail("a rep record needs FROM and TO");
      if (Encoded(f[1], a) && Encoded(f[2], b)) data.reps.push_back({a, Unspaced(b)});
    } else if (kind == "break") {
      if (!needs(2) || f[1].empty()) return fail("a break record needs a pattern");
      if (Encoded(f[1], a)) data.breaks.push_back(a);
    } else if (kind == "rule") {
      if (!needs(2) || f[1].empty()) return fail("a rule record needs a rule");
      if (Encoded(f[1], a)) data.rules.push_back(a);
    } else if (kind == "phrase" || kind == "forbidden") {
      if (!needs(2) || f[1].empty()) return fail("a record without its word");
      if (Encoded(f[1], a) && a.size() <= kLongestForm) {
        (kind == "phrase" ? data.phrases : data.forbidden).push_back(a);
      }
    } else if (kind == "form") {
      if (!needs(4) || f[1].empty()) return fail("a form record needs WORD, ROLES and RULEFLAGS");
      CompoundForm form;
      if (!ParseRoles(f[2], form.roles)) {
        return fail("roles other than the letters sbmeu in order, or r alone");
      }
      if (!Encoded(f[1], form.word) || form.word.size() > kLongestForm) continue;
      if (!Encoded(f[3], form.ruleFlags)) continue;
      if (form.ruleFlags.size() > kLongestForm) return fail("too many rule flags");
      if (form.roles == 0 && form.ruleFlags.empty()) {
        if (f[2] != "s") continue;
        form.roles = kStandalone;
      }
      data.forms.push_back(std::move(form));
    } else {
      return fail("an unknown kind of record");
    }
  }
  SortForms(data.forms);
  SortUnique(data.phrases);
  SortUnique(data.forbidden);
  return true;
}

bool FormsHoldEveryWord(const CompoundData& data, std::string_view list, std::string& missing) {
  std::string bytes;
  Lines lines(list);
  for (std::string_view word; lines.Next(word);) {
    if (word.empty() || word.find(' ') != std::string_view::npos || !Encoded(word, bytes) ||
        bytes.size() > kLongestForm) {
      continue;
    }
    const auto at = std::lower_bound(
        data.forms.begin(), data.forms.end(), bytes,
        [](const CompoundForm& form, const std::string& w) { return form.word < w; });
    if (at == data.forms.end() || at->word != bytes) {
      missing.assign(word);
      return false;
    }
  }
  return true;
}

}  // namespace stavkoll::compounds
