// Property: any bytes loaded as a compound data file are refused with a
// reason or give a lexicon whose every lookup stays inside the file and
// ends: the forms a walk finds begin the word, shortest first, and the
// whole word's roles are those of its last found form. The same bytes read
// as compound data text are refused naming a line, or compile into a file
// that loads again with the same roles for every form and every forbidden
// word forbidden.
//
// Input: the bytes of a file (or of a text); the words looked up are the
// input's own NUL- and TAB-separated pieces, besides a few fixed ones.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compound_file_reader.h"
#include "compound_file_writer.h"
#include "compound_text.h"

namespace {

using stavkoll::compounds::CompoundData;
using stavkoll::compounds::CompoundLexicon;
using stavkoll::compounds::FoundForm;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "compound_data: %s\n", what);
  std::abort();
}

std::vector<std::string> Pieces(std::string_view bytes) {
  std::vector<std::string> pieces = {"hus", "glasskål", std::string(300, 'a'), ""};
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size() && pieces.size() < 64; ++i) {
    if (i == bytes.size() || bytes[i] == '\0' || bytes[i] == '\t' || bytes[i] == '\n') {
      pieces.emplace_back(bytes.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

void CheckLookups(const CompoundLexicon& lexicon, const std::vector<std::string>& words) {
  FoundForm forms[CompoundLexicon::kMaxPrefixes];
  for (const std::string& word : words) {
    const std::size_t n = lexicon.FormsBeginning(word, forms);
    if (n > CompoundLexicon::kMaxPrefixes) Fail("too many forms");
    for (std::size_t i = 0; i < n; ++i) {
      if (forms[i].length == 0 || forms[i].length > word.size()) Fail("a form longer than the word");
      if (i > 0 && forms[i].length <= forms[i - 1].length) Fail("forms out of order");
      lexicon.RuleFlags(forms[i].ruleSet);
    }
    const std::uint8_t roles = lexicon.RolesOf(word);
    const bool whole = n > 0 && forms[n - 1].length == word.size();
    if (n < CompoundLexicon::kMaxPrefixes && roles != (whole ? forms[n - 1].roles : 0)) {
      Fail("the roles of a word and of its walk differ");
    }
    lexicon.IsPhrase(word);
    lexicon.IsForbidden(word);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> words = Pieces(bytes);
  std::string error;
  if (const std::optional<CompoundLexicon> lexicon =
          stavkoll::compounds::DecodeCompoundFile(std::string(bytes), error)) {
    CheckLookups(*lexicon, words);
  } else if (error.empty()) {
    Fail("a file refused without a reason");
  }

  CompoundData text;
  if (!stavkoll::compounds::ParseCompoundText(bytes, text, error)) {
    if (error.rfind("line ", 0) != 0) Fail("a text refused without naming the line");
    return 0;
  }
  const std::optional<std::string> file = stavkoll::compounds::EncodeCompoundFile(text, error);
  if (!file) return 0;  // more rule-flag sets than the format holds
  const std::optional<CompoundLexicon> again =
      stavkoll::compounds::DecodeCompoundFile(*file, error);
  if (!again) Fail("a compiled file does not load");
  for (const auto& form : text.forms) {
    if (again->RolesOf(form.word) != (form.roles & stavkoll::compounds::kAllRoles)) {
      Fail("a form lost its roles");
    }
  }
  for (const std::string& word : text.forbidden) {
    if (!word.empty() && word.size() <= 255 && !again->IsForbidden(word)) {
      Fail("a forbidden word is no longer forbidden");
    }
  }
  CheckLookups(*again, words);
  return 0;
}
