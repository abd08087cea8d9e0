// The program's dictionaries: those initializationOptions name (the default
// Swedish dictionary without any), then the personal dictionary.
#pragma once

#include <string>

#include "server_options.h"
#include "speller.h"

namespace stavkoll::lsp {

// Opens the dictionaries of options into speller, as many as open. When
// none of those named opens, the default dictionary is opened instead. Then
// the personal dictionary the client names, or else the user's word lists
// that every front end shares (Speller::UseUsersWordLists); one that cannot
// be used leaves added words to the session. What went wrong, one line for
// each problem naming the file and the library's result code, or "".
std::string OpenDictionaries(const ServerOptions& options, speller::Speller& speller);

}  // namespace stavkoll::lsp
