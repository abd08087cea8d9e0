/*
 * Prints merged forms as a plain word list and as tab-separated records. Both writers keep the
 * order they are given, so sorted output depends on FormTable::Finish having run. The compound
 * text starts with the affix file's tables and then takes one pass over the forms for each kind of
 * record; a forbidden word that keeps a compound role appears in two of them.
 */
#include "compound_text_writer.h"

#include "windows1252.h"

namespace stavkoll::expand {
namespace {

bool IsPhrase(const std::string& form) { return form.find(' ') != std::string::npos; }

// A forbidden word left without roles does not count here, since FormTable::Finish clears its rule
// bits.
bool IsRuleOnly(const FormFacts& form) { return form.roles == 0 && form.ruleFlags != 0; }

std::string RoleLetters(const FormFacts& form) {
  if (IsRuleOnly(form)) return "r";
  std::string letters;
  if (form.roles & kStandalone) letters += 's';
  if (form.roles & kBegin) letters += 'b';
  if (form.roles & kMiddle) letters += 'm';
  if (form.roles & kEnd) letters += 'e';
  // Finish sets forceUpper only on forms that keep kEnd, so "u" comes with an "e": standalone and
  // end with it give "seu".
  if (form.forceUpper) letters += 'u';
  return letters;
}

// Whether UTF-8 text converts to Windows-1252 and back unchanged.
bool FitsWindows1252(const std::string& utf8) {
  std::string bytes;
  if (text::Utf8ToWindows1252(utf8, bytes) != text::ConversionProblem::kNone) return false;
  // A decomposed letter converts to the composed one and would come back
  // as another spelling.
  return text::Windows1252ToUtf8(bytes) == utf8;
}

}  // namespace

std::size_t WriteWordList(std::ostream& out, const std::vector<FormFacts>& forms) {
  std::size_t written = 0;
  for (const FormFacts& form : forms) {
    // The encoding limit holds for this list only; the compound text also takes forms that
    // Windows-1252 cannot hold.
    if ((form.roles & kStandalone) == 0 || !FitsWindows1252(form.text)) continue;
    out << form.text << '\n';
    ++written;
  }
  return written;
}

void WriteCompoundText(std::ostream& out, const AffixFile& aff, const FormExpander& expander,
                       const std::vector<FormFacts>& forms, const std::string& source,
                       RuleOnlyForms ruleOnly) {
  out << "# Compound data made by stavkoll-expand from " << source << ".\n";
  for (const CompoundOption& option : aff.compoundOptions) {
    out << "option\t" << option.name;
    // An option without a value gets no trailing tab.
    if (!option.value.empty()) out << '\t' << option.value;
    out << '\n';
  }
  for (const Replacement& rep : aff.replacements) {
    out << "rep\t" << rep.from << '\t' << rep.to << '\n';
  }
  for (const std::string& pattern : aff.breaks) out << "break\t" << pattern << '\n';
  for (const CompoundRule& rule : aff.compoundRules) out << "rule\t" << rule.text << '\n';
  for (const FormFacts& form : forms) {
    if (IsPhrase(form.text) && (form.roles & kStandalone)) out << "phrase\t" << form.text << '\n';
  }
  for (const FormFacts& form : forms) {
    if (form.forbiddenWord) out << "forbidden\t" << form.text << '\n';
  }
  const std::vector<Flag>& ruleFlags = expander.RuleFlags();
  for (const FormFacts& form : forms) {
    // Forms with a space are written as phrases at most, so any compound roles they have are
    // dropped here.
    if (IsPhrase(form.text)) continue;
    // This also skips forbidden words with no role left, which already have their own record.
    if (form.roles == 0 && !(IsRuleOnly(form) && ruleOnly == RuleOnlyForms::kWrite)) continue;
    out << "form\t" << form.text << '\t' << RoleLetters(form) << '\t';
    // Bit i belongs to ruleFlags[i], the numbering FormExpander::RuleBits used, so bits 0b101
    // write the flags at 0 and 2. The bound of 64 keeps the shift within the width of the type.
    for (std::size_t i = 0; i < ruleFlags.size() && i < 64; ++i) {
      if (form.ruleFlags & (std::uint64_t{1} << i)) out << aff.FlagText(ruleFlags[i]);
    }
    out << '\n';
  }
}

std::size_t CountRuleOnlyForms(const std::vector<FormFacts>& forms) {
  std::size_t count = 0;
  for (const FormFacts& form : forms) {
    if (IsRuleOnly(form)) ++count;
  }
  return count;
}

}  // namespace stavkoll::expand
