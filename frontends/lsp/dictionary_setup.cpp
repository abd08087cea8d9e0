#include "finland_swedish.h"
#include "dictionary_setup.h"

#include <filesystem>
#include <system_error>

#include "default_dictionary.h"
#include "dictionary_location.h"
#include "result_codes.h"
#include "users_word_lists.h"

namespace stavkoll::lsp {
namespace {

// One dictionary of the options; false with error set when it does not open.
bool OpenOne(const std::string& name, speller::Speller& speller, std::string& error) {
  const std::string hint = std::string("set ") + speller::kDictionaryVariable +
                           " or name one in initializationOptions.dictionaries";
  if (speller::NamesFinlandSwedish(name)) {
    return !speller::OpenFinlandSwedish(speller, speller::CompoundData::kLoad, hint, error).empty();
  }
  if (speller::NamesDefaultDictionary(name)) {
    // Compound words come with the default dictionary's compound data.
    return !OpenDefaultDictionary(speller, speller::CompoundData::kLoad, hint, error).empty();
  }
  const ResultCode rc = speller.OpenDictionary(speller::ExpandHome(name));
  // The same file named twice is open, which is all that was asked.
  if (rc != TRV_OK && rc != TRV_ERR_ALREADY_OPEN) {
    error = name + ": cannot open the dictionary: " + speller::DescribeResult(rc);
    return false;
  }
  // A dictionary named by its path has its compound data and frequencies
  // beside it as the default one has.
  if (!speller.HasCompoundData() && !speller.UseCompoundDataBeside(name, error)) return false;
  if (!speller.HasFrequencies() && !speller.UseFrequenciesBeside(name, error)) return false;
  return true;
}

}  // namespace

std::string OpenDictionaries(const ServerOptions& options, speller::Speller& speller) {
  std::string problems;
  const auto note = [&problems](const std::string& line) {
    if (!problems.empty()) problems += "\n";
    problems += line;
  };
  bool opened = false;
  for (const std::string& name : options.dictionaries) {
    std::string error;
    if (OpenOne(name, speller, error)) {
      opened = true;
    } else {
      note(error);
    }
  }
  if (!opened) {
    // Checking with the default dictionary beats checking nothing.
    if (!options.dictionaries.empty()) note("the default Swedish dictionary is used instead");
    std::string error;
    if (OpenOne("sv_SE", speller, error)) {
      opened = true;
    } else {
      note(error);
      note("no dictionary is open: every word is marked unknown");
    }
  }
  if (options.personalDictionary.empty()) {
    // The user's list of every front end (and its personal.dic of before,
    // read so that no word added in an earlier version is lost).
    const ResultCode rc = speller.UseUsersWordLists();
    if (rc != TRV_OK) {
      note(speller.PersonalDictionaryPath() + ": cannot use the personal dictionary (" +
           speller::DescribeResult(rc) + "); added words last for this session");
    }
    return problems;
  }
  const std::string personal = speller::ExpandHome(options.personalDictionary);
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::path(personal).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  const ResultCode rc = speller.UsePersonalDictionary(personal);
  if (rc != TRV_OK) {
    note(personal + ": cannot use the personal dictionary (" + speller::DescribeResult(rc) +
         "); added words last for this session");
  }
  return problems;
}

}  // namespace stavkoll::lsp
