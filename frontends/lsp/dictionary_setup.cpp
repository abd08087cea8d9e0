#include "finland_swedish.h"
#include "dictionary_setup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "default_dictionary.h"
#include "dictionary_location.h"
#include "result_codes.h"

namespace stavkoll::lsp {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::string DefaultPersonalDictionary() {
  std::filesystem::path folder;
#ifdef _WIN32
  if (const std::string appData = Environment("APPDATA"); !appData.empty()) folder = appData;
#else
  if (const std::string data = Environment("XDG_DATA_HOME"); !data.empty()) {
    folder = data;
  } else if (const std::string home = Environment("HOME"); !home.empty()) {
    folder = std::filesystem::path(home) / ".local" / "share";
  }
#endif
  if (folder.empty()) return "";
  return (folder / "stavkoll" / "personal.dic").string();
}

std::string OpenDictionaries(const ServerOptions& options, speller::Speller& speller) {
  std::vector<std::string> names = options.dictionaries;
  if (names.empty()) names.emplace_back("sv_SE");
  for (const std::string& name : names) {
    std::string error;
    if (speller::NamesFinlandSwedish(name)) {
      const std::string hint = std::string("set ") + speller::kDictionaryVariable +
                               " or name one in initializationOptions.dictionaries";
      if (speller::OpenFinlandSwedish(speller, speller::CompoundData::kLoad, hint, error).empty()) {
        return error;
      }
      continue;
    }
    if (speller::NamesDefaultDictionary(name)) {
      // Compound words come with the default dictionary's compound data.
      const std::string hint = std::string("set ") + speller::kDictionaryVariable +
                               " or name one in initializationOptions.dictionaries";
      if (OpenDefaultDictionary(speller, speller::CompoundData::kLoad, hint, error).empty()) {
        return error;
      }
      continue;
    }
    const ResultCode rc = speller.OpenDictionary(name);
    // The same file named twice is open, which is all that was asked.
    if (rc != TRV_OK && rc != TRV_ERR_ALREADY_OPEN) {
      return name + ": cannot open the dictionary: " + speller::DescribeResult(rc);
    }
    // A dictionary named by its path has its compound data and frequencies
    // beside it as the default one has.
    if (!speller.HasCompoundData() && !speller.UseCompoundDataBeside(name, error)) return error;
    if (!speller.HasFrequencies() && !speller.UseFrequenciesBeside(name, error)) return error;
  }
  const std::string personal =
      options.personalDictionary.empty() ? DefaultPersonalDictionary() : options.personalDictionary;
  if (personal.empty()) return "";
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::path(personal).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  const ResultCode rc = speller.UsePersonalDictionary(personal);
  if (rc != TRV_OK) return personal + ": cannot use the personal dictionary: " + speller::DescribeResult(rc);
  return "";
}

}  // namespace stavkoll::lsp
