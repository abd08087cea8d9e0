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

// Opens the dictionaries of options into speller, as many as open. When
// none of those named opens, the default dictionary is opened instead; a
// personal dictionary that cannot be used leaves added words to the
// session. What went wrong, one line for each problem naming the file and
// the library's result code, or "".
std::string OpenDictionaries(const ServerOptions& options, speller::Speller& speller);

}  // namespace stavkoll::lsp
