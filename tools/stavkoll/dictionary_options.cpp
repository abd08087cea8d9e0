/*
 * Opens the dictionaries of a parsed command line in the speller, the listed ones in order and the
 * personal one last. A name for the default dictionary is first turned into a path; other names
 * are used as paths unchanged. The first failure is reported on err and ends the work.
 */
#include "dictionary_options.h"

#include "dictionary_location.h"
#include "speller_names.h"

namespace stavkoll::cli {

using speller::DefaultDictionaryCandidates;
using speller::FindDefaultDictionary;
using speller::JoinedForMessage;
using speller::kDictionaryVariable;
using speller::NamesDefaultDictionary;

bool OpenDictionaries(const CommandLine& cl, Speller& speller, std::ostream& err) {
  // A copy, so that the default name can be added while cl stays as parsed.
  std::vector<std::string> names = cl.dictionaries;
  if (names.empty()) names.emplace_back("sv_SE");
  for (const std::string& name : names) {
    std::string path = name;
    if (NamesDefaultDictionary(name)) {
      path = FindDefaultDictionary();
      // An empty path means that none was found.
      if (path.empty()) {
        const std::vector<std::string> candidates = DefaultDictionaryCandidates();
        err << "stavkoll: the default Swedish dictionary is missing (looked for "
            << JoinedForMessage(candidates) << "); give one with -d FILE or "
            << kDictionaryVariable << "\n";
        return false;
      }
    }
    const ResultCode rc = speller.OpenDictionary(path);
    // The same file named twice is open, which is all that was asked.
    if (rc != TRV_OK && rc != TRV_ERR_ALREADY_OPEN) {
      err << "stavkoll: " << path << ": cannot open the dictionary: " << DescribeResult(rc)
          << "\n";
      // Dictionaries opened before this one are not closed here.
      return false;
    }
  }
  if (!cl.personalDictionary.empty()) {
    const ResultCode rc = speller.UsePersonalDictionary(cl.personalDictionary);
    if (rc != TRV_OK) {
      err << "stavkoll: " << cl.personalDictionary
          << ": cannot use the personal dictionary: " << DescribeResult(rc) << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace stavkoll::cli
