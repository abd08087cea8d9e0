// stavkoll-expand: expands Hunspell's .aff/.dic into the full forms of the
// default dictionary's word list and into the compound data text.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "affix_file.h"
#include "compound_text_writer.h"
#include "dic_file.h"
#include "form_expander.h"
#include "form_table.h"
#include "platform/file_replacement.h"

namespace ex = stavkoll::expand;

namespace {

// Goes to standard output when asked for with --help, and to standard error after a usage mistake.
constexpr const char* kUsage =
    "usage: stavkoll-expand [--quiet] [--rule-only-forms] AFF DIC WORDLIST COMPOUNDTEXT\n"
    "\n"
    "Expands the stems of DIC with the affixes of AFF (Hunspell's format).\n"
    "Writes WORDLIST, the forms that stand alone and that Windows-1252 can\n"
    "hold (UTF-8, sorted, each once), and COMPOUNDTEXT, the compound roles of\n"
    "every form with the compound rules and tables of AFF.\n"
    "\n"
    "  --quiet             no summary\n"
    "  --rule-only-forms   also write the forms that only COMPOUNDRULEs use,\n"
    "                      with the role letter r\n";

// Returns the exit status, so that main can report and leave in one statement; usage mistakes end
// with the same 2.
int Fail(const std::string& message) {
  std::cerr << "stavkoll-expand: " << message << '\n';
  return 2;
}

// Puts what write writes in path's place through the one replacement of a
// file (platform/file_replacement.h), so that a failed run leaves the last
// complete output, or nothing, never a part that a build could take for
// finished.
template <typename Write>
bool WriteFile(const std::string& path, Write write, std::string& error) {
  // The whole text is built in memory before the target is touched, so the replacement gets all
  // its bytes in one call.
  std::ostringstream out(std::ios::binary);
  write(out);
  const std::string bytes = std::move(out).str();
  const stavkoll::platform::ReplacementTarget target(path.c_str());
  if (stavkoll::platform::ReplaceFile(target, bytes.data(), bytes.size()) !=
      stavkoll::platform::ReplaceResult::Replaced) {
    error = path + ": cannot be written: " + stavkoll::platform::DescribeLastError();
    return false;
  }
  return true;
}

}  // namespace

// Reads the affix file, then the stems, expands and merges them, and writes both outputs. The
// affix file must come first because its encoding and flag mode decide how the stems are read. The
// result is 0 on success or after --help, and 2 on failure.
int main(int argc, char** argv) {
  bool quiet = false;
  ex::RuleOnlyForms ruleOnly = ex::RuleOnlyForms::kLeaveOut;
  std::vector<std::string> paths;
  // Options may stand before, between or after the paths. They take effect in order, so an unknown
  // option ahead of --help still fails.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "--rule-only-forms") {
      ruleOnly = ex::RuleOnlyForms::kWrite;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg.starts_with("-") && arg.size() > 1) {
      std::cerr << "stavkoll-expand: unknown option " << arg << '\n' << kUsage;
      return 2;
    } else {
      // A lone "-" also lands here and counts as an ordinary path.
      paths.push_back(arg);
    }
  }
  if (paths.size() != 4) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string& affPath = paths[0];
  const std::string& dicPath = paths[1];

  ex::AffixFile aff;
  std::string error;
  {
    std::ifstream in(affPath, std::ios::binary);
    if (!in) return Fail(affPath + ": cannot be opened");
    // The reader's message is joined to the path with just a colon, as ReadDicFile's errors begin
    // with the line number: "DIC:3: malformed flags".
    if (!ex::ReadAffixFile(in, aff, error)) return Fail(affPath + ":" + error);
  }
  std::vector<ex::DicEntry> entries;
  {
    // Binary mode hands over the bytes as written; ReadDicFile removes a trailing carriage return
    // itself.
    std::ifstream in(dicPath, std::ios::binary);
    if (!in) return Fail(dicPath + ": cannot be opened");
    if (!ex::ReadDicFile(in, aff, entries, error)) return Fail(dicPath + ":" + error);
  }
  const ex::FormExpander expander(aff);
  // Checked before any expansion, because RuleBits ignores flags past the 64th and forms would
  // silently lose them.
  if (!expander.Valid()) return Fail(affPath + ": the COMPOUNDRULEs use more than 64 flags");

  ex::FormTable table;
  for (const ex::DicEntry& entry : entries) {
    // Without a FORBIDDENWORD flag in the affix file no stem is forbidden. A forbidden stem is
    // still expanded, since its forms must block the same spellings made by other stems.
    const ex::Forbidden forbidden = aff.forbiddenWord && entry.flags.Has(*aff.forbiddenWord)
                                        ? ex::Forbidden::kYes
                                        : ex::Forbidden::kNo;
    // Form::text is a view into buffers that Expand reuses for the next form, so it must not be
    // kept; Add copies it into a string.
    expander.Expand(entry, [&](const ex::Form& form) { table.Add(form, forbidden); });
  }
  // Forms() is empty until this call. It has to wait for the last stem, since a forbidden one late
  // in the file can take roles from forms added earlier.
  table.Finish();

  std::size_t listed = 0;
  // The word list goes first, and if it fails the compound text is not attempted. If only the
  // second write fails, the new word list stays in place. The callback sets listed while the text
  // is built, before the file is replaced.
  if (!WriteFile(
          paths[2], [&](std::ostream& out) { listed = ex::WriteWordList(out, table.Forms()); },
          error) ||
      !WriteFile(
          paths[3],
          [&](std::ostream& out) {
            // Only the file names go into the heading, so the output does not depend on the
            // directories the inputs lie in.
            const std::string source = std::filesystem::path(affPath).filename().string() +
                                       " and " +
                                       std::filesystem::path(dicPath).filename().string();
            ex::WriteCompoundText(out, aff, expander, table.Forms(), source, ruleOnly);
          },
          error)) {
    return Fail(error);
  }
  if (!quiet) {
    std::size_t parts = 0;
    std::size_t forbidden = 0;
    for (const ex::FormFacts& form : table.Forms()) {
      // A form with several compound roles counts once, and one that only rules use is not counted
      // here but by CountRuleOnlyForms.
      if (form.roles & (ex::kBegin | ex::kMiddle | ex::kEnd)) ++parts;
      if (form.forbiddenWord) ++forbidden;
    }
    // The summary goes to standard error, like the failure messages.
    std::cerr << "stavkoll-expand: " << entries.size() << " stems, " << listed
              << " forms in the word list, " << parts << " compound parts, " << forbidden
              << " forbidden words; " << ex::CountRuleOnlyForms(table.Forms())
              << " forms that only compound rules use"
              << (ruleOnly == ex::RuleOnlyForms::kWrite ? "" : ", left out") << "\n";
  }
  return 0;
}
