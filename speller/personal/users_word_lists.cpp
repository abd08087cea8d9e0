/*
 * Works out where a user's word lists lie from environment variables alone; the disk is not
 * consulted, so a path given may name no file. FindUsersWordLists first settles the base folders,
 * leaving one empty when its variables yield nothing, then joins file names only under the folders
 * that are known. Paths enter and leave as UTF-8 strings and are fs::path only for the joining.
 */
#include "users_word_lists.h"

#include <cstdlib>
#include <filesystem>

namespace stavkoll::speller {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  // getenv gives null for an unset variable; callers see it just like one set to nothing.
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8Of(const fs::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

std::string Home() {
#if defined(_WIN32)
  return Environment("USERPROFILE");
#else
  return Environment("HOME");
#endif
}

#if !defined(_WIN32)
// An XDG base folder: the variable when it holds an absolute path (the
// standard says to ignore a relative one), else fallback under the home.
fs::path BaseFolder(const char* variable, const char* fallback) {
  const std::string value = Environment(variable);
  if (!value.empty() && PathOf(value).is_absolute()) return PathOf(value);
  const std::string home = Home();
  // An empty path tells the caller there is no folder; the bare fallback would be relative to the
  // current directory.
  if (home.empty()) return {};
  return PathOf(home) / fallback;
}
#endif

}  // namespace

std::string ExpandHome(const std::string& path) {
  if (path == "~" || path.starts_with("~/") || path.starts_with("~\\")) {
    const std::string home = Home();
    // Dropping only the "~" keeps the separator: "~/lists" with home "/home/u" gives
    // "/home/u/lists". Without a home the path stays unexpanded.
    if (!home.empty()) return home + path.substr(1);
  }
  return path;
}

UsersWordLists FindUsersWordLists() {
  UsersWordLists lists;
#if defined(_WIN32)
  const std::string appData = Environment("APPDATA");
  const std::string localAppData = Environment("LOCALAPPDATA");
  const fs::path data = appData.empty() ? fs::path() : PathOf(appData);
  const fs::path enchant = localAppData.empty() ? fs::path() : PathOf(localAppData) / "enchant";
  const fs::path office = data.empty() ? fs::path() : data / "LibreOffice";
#else
  const fs::path data = BaseFolder("XDG_DATA_HOME", ".local/share");
  const fs::path config = BaseFolder("XDG_CONFIG_HOME", ".config");
  const std::string enchantVariable = Environment("ENCHANT_CONFIG_DIR");
  // Unlike the XDG variables, this one is taken even when relative, and it wins over the config
  // folder.
  const fs::path enchant = !enchantVariable.empty() ? PathOf(ExpandHome(enchantVariable))
                           : config.empty()         ? fs::path()
                                                    : config / "enchant";
  const fs::path office = config.empty() ? fs::path() : config / "libreoffice";
#endif
  if (!data.empty()) {
    lists.personal = Utf8Of(data / "stavkoll" / "personal.txt");
    lists.earlier = Utf8Of(data / "stavkoll" / "personal.dic");
  }
  if (!enchant.empty()) {
    lists.others.push_back(Utf8Of(enchant / "sv_SE.dic"));
    lists.others.push_back(Utf8Of(enchant / "sv.dic"));
  }
  if (!office.empty()) {
    lists.others.push_back(Utf8Of(office / "4" / "user" / "wordbook" / "standard.dic"));
  }
  return lists;
}

}  // namespace stavkoll::speller
