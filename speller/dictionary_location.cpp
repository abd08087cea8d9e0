/*
 * Builds an ordered list of paths where the default dictionary may lie and picks the first that is
 * a regular file. The list is made anew on every call from the environment, the module's folder
 * and the compiled-in path, with nothing cached. The search and the error message both draw on
 * that list, so they name the same places.
 */
#include "dictionary_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "binary_layout.h"
#include "module_path.h"

#ifndef STAVKOLL_INSTALLED_DICTIONARY
#error "the build defines STAVKOLL_INSTALLED_DICTIONARY, the installed default dictionary"
#endif

namespace stavkoll::speller {
namespace {

// Taking the error_code overload makes a missing or unreadable path give false instead of
// throwing. The u8string makes the path read as UTF-8 on Windows too, where a plain string would
// be read in the local code page.
bool IsFile(const std::string& path) {
  std::error_code ec;
  const std::u8string utf8(path.begin(), path.end());
  return std::filesystem::is_regular_file(std::filesystem::path(utf8), ec);
}

void AddOnce(std::vector<std::string>& paths, std::string path) {
  for (const std::string& p : paths) {
    if (p == path) return;
  }
  paths.push_back(std::move(path));
}

std::filesystem::path FromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Normalising is textual and never touches the disk: "/opt/x/bin/../share" becomes "/opt/x/share".
// AddOnce compares plain strings, so two spellings of one place must be made alike here first.
std::string Utf8(const std::filesystem::path& path) {
  const std::u8string utf8 = path.lexically_normal().u8string();
  return {utf8.begin(), utf8.end()};
}

}  // namespace

bool NamesDefaultDictionary(std::string_view name) { return name == "sv" || name == "sv_SE"; }

std::vector<std::string> DefaultDictionaryCandidates() {
  const char* overridden = std::getenv(kDictionaryVariable);
  // An empty variable counts as unset. A set one is the whole list, so if it names no file the
  // search finds nothing rather than falling back.
  if (overridden != nullptr && *overridden != '\0') return {overridden};
  std::vector<std::string> candidates;
  const std::filesystem::path dir = ModuleDirectory();
  if (!dir.empty()) {
    const BinaryLayout layout = ThisBinarysLayout();
    // The installed layout first: a tree's own binaries and data travel
    // together, wherever the tree was installed or moved to.
    for (const char* way : {layout.installed, layout.built}) {
      AddOnce(candidates, Utf8(dir / FromUtf8(way) / "sv_SE.dic"));
    }
  }
#if !defined(_WIN32)
  // The install prefix is a Unix path; a Windows program finds its
  // dictionary beside itself only.
  AddOnce(candidates, STAVKOLL_INSTALLED_DICTIONARY);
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
