// Where a user's word lists are. One personal list serves every front end
// (the command-line checker, the language server, the Python package, the
// LibreOffice and Enchant front ends), so a word added in one is known in
// all; it is plain UTF-8, one word a line, so Hunspell can read it too. The
// lists other checkers keep for the same user are read as well, never
// written: Enchant's (which gedit, gspell and pyenchant add to) and
// LibreOffice's standard word book.
#pragma once

#include <string>
#include <vector>

namespace stavkoll::speller {

struct UsersWordLists {
  // $XDG_DATA_HOME/stavkoll/personal.txt (~/.local/share/... without it),
  // on Windows %APPDATA%\stavkoll\personal.txt; empty when neither folder
  // is known.
  std::string personal;
  // The personal list the language server kept before this one
  // (personal.dic beside personal.txt), read so that its words stay known.
  std::string earlier;
  // Read only: Enchant's sv_SE.dic and sv.dic ($ENCHANT_CONFIG_DIR, else
  // $XDG_CONFIG_HOME/enchant, ~/.config/enchant; %LOCALAPPDATA%\enchant),
  // and LibreOffice's standard.dic ($XDG_CONFIG_HOME/libreoffice/4/user/
  // wordbook, %APPDATA%\LibreOffice\4\user\wordbook).
  std::vector<std::string> others;
};

// The lists of the user this process runs for, from the environment.
UsersWordLists FindUsersWordLists();

// path with a leading "~" or "~/" put as $HOME (%USERPROFILE% on
// Windows); any other path as it is.
std::string ExpandHome(const std::string& path);

}  // namespace stavkoll::speller
