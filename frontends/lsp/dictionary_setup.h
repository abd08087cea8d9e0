// The program's dictionaries: those initializationOptions name (the default
// Swedish dictionary without any), then the personal dictionary.
#pragma once

#include <string>

#include "server_options.h"
#include "speller.h"

namespace stavkoll::lsp {

// Where added words are kept unless the client names a file:
// $XDG_DATA_HOME/stavkoll/personal.dic (~/.local/share/... without it), on
// Windows %APPDATA%\stavkoll\personal.dic. Empty when neither folder is
// known; added words then last for the session.
std::string DefaultPersonalDictionary();

// Opens the dictionaries of options into speller; a message naming the file
// and the library's result code on the first failure, else "".
std::string OpenDictionaries(const ServerOptions& options, speller::Speller& speller);

}  // namespace stavkoll::lsp
