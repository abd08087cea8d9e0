#include "dictionary_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dictionary_location.h"
#include "finland_swedish.h"
#include "speller_names.h"
#include "utf8_paths.h"
#include "windows1252.h"

namespace stavkoll::cli {

using speller::DefaultDictionaryCandidates;
using speller::FindDefaultDictionary;
using speller::JoinedForMessage;
using speller::kDictionaryVariable;
using speller::NamesDefaultDictionary;

namespace {

// The library takes paths of at most 255 bytes, in the ANSI code page.
constexpr std::size_t kLibraryPathLimit = 255;

// Whether the library can be given the path (it takes the ANSI code page
// and 255 bytes at most), and if not, why; path is what it would get.
bool LibraryPath(const std::string& utf8, std::string& path, std::string& problem) {
#if defined(_WIN32)
  if (text::Utf8ToWindows1252(utf8, path) != text::ConversionProblem::kNone) {
    problem = "the path has a character that Windows-1252 cannot hold, and the library "
              "takes paths in that code page";
    return false;
  }
#else
  path = utf8;
#endif
  if (path.size() > kLibraryPathLimit) {
    problem = "the path is " + std::to_string(path.size()) + " bytes long; the library takes " +
              std::to_string(kLibraryPathLimit) + " at most";
    return false;
  }
  return true;
}

// The system's reason why a file cannot be read, or empty when it can.
std::string ReadProblem(const std::string& utf8) {
  errno = 0;
#if defined(_WIN32)
  std::FILE* f = _wfopen(PathFromUtf8(utf8).c_str(), L"rb");
#else
  std::FILE* f = std::fopen(utf8.c_str(), "rb");
#endif
  if (f != nullptr) {
    std::fclose(f);
    return {};
  }
  return errno != 0 ? std::strerror(errno) : "unknown reason";
}

}  // namespace

bool OpenDictionaries(const CommandLine& cl, Speller& speller, std::ostream& err) {
  std::vector<std::string> names = cl.dictionaries;
  if (names.empty()) names.emplace_back("sv_SE");
  for (const std::string& name : names) {
    if (speller::NamesFinlandSwedish(name)) {
      std::string error;
      const speller::CompoundData compounds =
          cl.compounds ? speller::CompoundData::kLoad : speller::CompoundData::kSkip;
      const std::string hint = std::string("give one with -d FILE or ") + kDictionaryVariable;
      if (speller::OpenFinlandSwedish(speller, compounds, hint, error).empty()) {
        err << "stavkoll: " << error << "\n";
        return false;
      }
      continue;
    }
    std::string utf8 = name;
    if (NamesDefaultDictionary(name)) {
      utf8 = FindDefaultDictionary();
      if (utf8.empty()) {
        const std::vector<std::string> candidates = DefaultDictionaryCandidates();
        err << "stavkoll: the default Swedish dictionary is missing (looked for "
            << JoinedForMessage(candidates) << "); give one with -d FILE or "
            << kDictionaryVariable << "\n";
        return false;
      }
    }
    std::string path;
    std::string problem;
    if (!LibraryPath(utf8, path, problem)) {
      err << "stavkoll: " << utf8 << ": cannot open the dictionary: " << problem << "\n";
      return false;
    }
    const ResultCode rc = speller.OpenDictionary(utf8);
    // The same file named twice is open, which is all that was asked.
    if (rc != TRV_OK && rc != TRV_ERR_ALREADY_OPEN) {
      const std::string reason = rc == TRV_ERR_CANNOT_OPEN ? ReadProblem(utf8) : "";
      err << "stavkoll: " << utf8 << ": cannot open the dictionary: "
          << (reason.empty() ? "" : reason + ", ") << DescribeResult(rc) << "\n";
      return false;
    }
    // Compounds come with the data beside the dictionary, whether it is
    // named "sv_SE" or by its path; without the file the checker accepts
    // listed words only, as it did before there was one.
    std::string error;
    if (cl.compounds && !speller.HasCompoundData() && !speller.UseCompoundDataBeside(path, error)) {
      err << "stavkoll: " << error << " (--no-compounds checks without it)\n";
      return false;
    }
    // The suggestions' ranking: a damaged file is a broken installation.
    if (!speller.HasFrequencies() &&
        !speller.UseFrequenciesBeside(path, error)) {
      err << "stavkoll: " << error << "\n";
      return false;
    }
  }
  if (!cl.personalDictionary.empty()) {
    const std::string& utf8 = cl.personalDictionary;
    const ResultCode rc = speller.UsePersonalDictionary(utf8);
    if (rc != TRV_OK) {
      std::string path;
      std::string problem;
      if (rc == TRV_ERR_CANNOT_OPEN || rc == TRV_ERR_CANNOT_CREATE) {
        if (LibraryPath(utf8, path, problem)) problem = ReadProblem(utf8);
      }
      err << "stavkoll: " << utf8 << ": cannot use the personal dictionary: "
          << (problem.empty() ? "" : problem + ", ") << DescribeResult(rc) << "\n";
      return false;
    }
  } else if (const ResultCode rc = speller.UseUsersWordLists(); rc != TRV_OK) {
    // The user's one list, shared with the other front ends; a damaged one
    // must not stop the checker, whose words it only adds to.
    err << "stavkoll: " << speller.PersonalDictionaryPath()
        << ": cannot use the personal dictionary: " << DescribeResult(rc) << "\n";
  }
  return true;
}

}  // namespace stavkoll::cli
