/*
 * Finds the default dictionary's path, opens it, then loads the data files that lie beside it.
 * Each step needs the path of the step before, and a failure returns at once with an empty string
 * and error set.
 */
#include "default_dictionary.h"

#include "dictionary_location.h"
#include "result_codes.h"

namespace stavkoll::speller {

std::string OpenDefaultDictionary(Speller& speller, CompoundData compounds, std::string_view hint,
                                  std::string& error) {
  const std::string path = FindDefaultDictionary();
  if (path.empty()) {
    error = "the default Swedish dictionary is missing (looked for " +
            JoinedForMessage(DefaultDictionaryCandidates()) + ")";
    if (!hint.empty()) error.append("; ").append(hint);
    return {};
  }
  const ResultCode rc = speller.OpenDictionary(path);
  // The same file named twice is open, which is all that was asked.
  if (rc != TRV_OK && rc != TRV_ERR_ALREADY_OPEN) {
    error = path + ": cannot open the dictionary: " + DescribeResult(rc);
    return {};
  }
  if (compounds == CompoundData::kLoad && !speller.HasCompoundData() &&
      !speller.UseCompoundDataBeside(path, error)) {
    return {};
  }
  // Frequencies are loaded whatever compounds says, so kSkip leaves out the compound data alone. A
  // speller that already has them keeps its own.
  if (!speller.HasFrequencies() && !speller.UseFrequenciesBeside(path, error)) return {};
  return path;
}

}  // namespace stavkoll::speller
