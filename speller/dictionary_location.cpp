/*
 * Lists the paths where the dictionary may lie and picks the first that is a regular file. The
 * list is built anew on each call, so a change of the environment variable counts from the next
 * one.
 */
#include "dictionary_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "module_path.h"

#ifndef STAVKOLL_INSTALLED_DICTIONARY
#error "the build defines STAVKOLL_INSTALLED_DICTIONARY, the installed default dictionary"
#endif

namespace stavkoll::speller {
namespace {

bool IsFile(const std::string& path) {
  std::error_code ec;
  // The char8_t string makes the path constructor read the bytes as UTF-8 on each platform; with
  // ec, a path that cannot be examined gives false, not an exception.
  const std::u8string utf8(path.begin(), path.end());
  return std::filesystem::is_regular_file(std::filesystem::path(utf8), ec);
}

}  // namespace

bool NamesDefaultDictionary(std::string_view name) { return name == "sv" || name == "sv_SE"; }

std::vector<std::string> DefaultDictionaryCandidates() {
  const char* overridden = std::getenv(kDictionaryVariable);
  // A variable that is set but empty counts as unset.
  if (overridden != nullptr && *overridden != '\0') return {overridden};
  std::vector<std::string> candidates;
  const std::filesystem::path dir = ModuleDirectory();
  if (!dir.empty()) {
    const std::filesystem::path beside = dir / ".." / "share" / "stavkoll" / "sv_SE.dic";
    // Normalising works on the text alone: /usr/bin/../share becomes /usr/share, which lets the
    // comparison below spot the installed path and not list it twice.
    const std::u8string utf8 = beside.lexically_normal().u8string();
    candidates.emplace_back(utf8.begin(), utf8.end());
  }
#if !defined(_WIN32)
  // The install prefix is a Unix path; a Windows program finds its
  // dictionary beside itself only.
  if (candidates.empty() || candidates.front() != STAVKOLL_INSTALLED_DICTIONARY) {
    candidates.emplace_back(STAVKOLL_INSTALLED_DICTIONARY);
  }
#endif
  return candidates;
}

std::string FindDefaultDictionary() {
  for (const std::string& candidate : DefaultDictionaryCandidates()) {
    if (IsFile(candidate)) return candidate;
  }
  return {};
}

std::string JoinedForMessage(const std::vector<std::string>& paths) {
  std::string out;
  for (const std::string& p : paths) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace stavkoll::speller
