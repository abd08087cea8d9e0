/*
 * Looks one word up and, if it is unknown, prints what the speller suggests, leaving the exit
 * status to say which it was.
 */
#include "suggest_command.h"

#include "exit_status.h"

namespace stavkoll::cli {

int RunSuggest(const Speller& speller, std::string_view word, SuggestionOrder order,
               std::ostream& out, std::ostream& err) {
  const CheckResult result = speller.Check(word);
  if (IsKnown(result.verdict)) return kExitAllKnown;
  // Returns before suggestions are asked for. The status equals that of an unknown word, so only
  // err tells the two apart.
  if (result.verdict == Verdict::kNotInWindows1252 || result.verdict == Verdict::kNotUtf8) {
    err << "stavkoll: \"" << word << "\" has "
        << (result.verdict == Verdict::kNotUtf8 ? "bytes that are not UTF-8"
                                                : "a character that Windows-1252 cannot hold")
        << "\n";
    return kExitUnknownWords;
  }
  const std::vector<std::string> suggestions =
      order == SuggestionOrder::kEngine ? speller.EngineSuggest(word) : speller.Suggest(word);
  for (const std::string& suggestion : suggestions) out << suggestion << '\n';
  return kExitUnknownWords;
}

}  // namespace stavkoll::cli
