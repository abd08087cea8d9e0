#include "dictionary_options.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "executable_path.h"
#include "result_codes.h"

#ifndef STAVKOLL_INSTALLED_DICTIONARY
#error "the build defines STAVKOLL_INSTALLED_DICTIONARY, the installed default dictionary"
#endif

namespace stavkoll::cli {
namespace {

constexpr const char* kEnvironmentOverride = "STAVKOLL_DICTIONARY";

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string JoinedForMessage(const std::vector<std::string>& paths) {
  std::string out;
  for (const std::string& p : paths) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace

bool NamesDefaultDictionary(std::string_view name) { return name == "sv" || name == "sv_SE"; }

std::vector<std::string> DefaultDictionaryCandidates() {
  const char* overridden = std::getenv(kEnvironmentOverride);
  if (overridden != nullptr && *overridden != '\0') return {overridden};
  std::vector<std::string> candidates;
  const std::filesystem::path dir = ExecutableDirectory();
  if (!dir.empty()) {
    candidates.push_back(
        (dir / ".." / "share" / "stavkoll" / "sv_SE.dic").lexically_normal().string());
  }
  if (candidates.empty() || candidates.front() != STAVKOLL_INSTALLED_DICTIONARY) {
    candidates.emplace_back(STAVKOLL_INSTALLED_DICTIONARY);
  }
  return candidates;
}

bool OpenDictionaries(const CommandLine& cl, Speller& speller, std::ostream& err) {
  std::vector<std::string> names = cl.dictionaries;
  if (names.empty()) names.emplace_back("sv_SE");
  for (const std::string& name : names) {
    std::string path = name;
    if (NamesDefaultDictionary(name)) {
      const std::vector<std::string> candidates = DefaultDictionaryCandidates();
      path.clear();
      for (const std::string& c : candidates) {
        if (Exists(c)) {
          path = c;
          break;
        }
      }
      if (path.empty()) {
        err << "stavkoll: the default Swedish dictionary is missing (looked for "
            << JoinedForMessage(candidates) << "); give one with -d FILE or "
            << kEnvironmentOverride << "\n";
        return false;
      }
    }
    const ResultCode rc = speller.OpenDictionary(path);
    // The same file named twice is open, which is all that was asked.
    if (rc != TRV_OK && rc != TRV_ERR_ALREADY_OPEN) {
      err << "stavkoll: " << path << ": cannot open the dictionary: " << DescribeResult(rc)
          << "\n";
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
