// The program's dictionaries: those initializationOptions name (the default
// Swedish dictionary without any), then the personal dictionary.
#pragma once

#include <string>

#include "server_options.h"
#include "speller.h"

namespace stavkoll::lsp {

// Opens the dictionaries of options into speller, then the personal
// dictionary the client names, or else the user's word lists that every
// front end shares (Speller::UseUsersWordLists); a message naming the file
// and the library's result code on the first failure, else "".
std::string OpenDictionaries(const ServerOptions& options, speller::Speller& speller);

}  // namespace stavkoll::lsp
