/*
 * Opens Finland-Swedish as a layer over the default dictionary: the base first, then the variant's
 * extra words, then its list of withdrawn ones. Both variant files are found by swapping the file
 * name in the base dictionary's path, so they have to lie in the same folder as the dictionary
 * that was chosen.
 */
#include "finland_swedish.h"

#include <filesystem>
#include <system_error>

#include "dictionary_location.h"
#include "result_codes.h"

namespace stavkoll::speller {
namespace {

// The cut keeps the slash: "/a/sv_SE.dic" gives "/a/" and then name. A path without a slash gives
// the bare name, which is relative to the working directory just as the dictionary's own path was.
std::string Beside(const std::string& dictionaryPath, const char* name) {
  const std::size_t slash = dictionaryPath.find_last_of(
#if defined(_WIN32)
      "/\\"
#else
      "/"
#endif
  );
  return (slash == std::string::npos ? std::string() : dictionaryPath.substr(0, slash + 1)) + name;
}

bool IsFile(const std::string& utf8) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(std::u8string(utf8.begin(), utf8.end())),
                                          ec);
}

}  // namespace

bool NamesFinlandSwedish(std::string_view name) { return name == "sv_FI" || name == "sv-FI"; }

std::string FinlandSwedishBeside(const std::string& dictionaryPath) {
  return Beside(dictionaryPath, "sv_FI.dic");
}

std::string WithdrawnBeside(const std::string& dictionaryPath) {
  return Beside(dictionaryPath, "sv_FI.withdrawn");
}

// Both files are required, since OpenFinlandSwedish fails when either cannot be used.
bool HasFinlandSwedish() {
  const std::string dictionary = FindDefaultDictionary();
  return !dictionary.empty() && IsFile(FinlandSwedishBeside(dictionary)) &&
         IsFile(WithdrawnBeside(dictionary));
}

std::string OpenFinlandSwedish(Speller& speller, CompoundData compounds, std::string_view hint,
                               std::string& error) {
  const std::string path = OpenDefaultDictionary(speller, compounds, hint, error);
  // The error is already set by OpenDefaultDictionary, and without a path there is no folder to
  // look in for the variant.
  if (path.empty()) return {};
  const std::string variant = FinlandSwedishBeside(path);
  const ResultCode rc = speller.OpenDictionary(variant);
  if (rc != TRV_OK && rc != TRV_ERR_ALREADY_OPEN) {
    error = variant + ": cannot open the dictionary: " + DescribeResult(rc);
    return {};
  }
  if (!speller.UseWithdrawnWords(WithdrawnBeside(path), error)) return {};
  return path;
}

}  // namespace stavkoll::speller
