// File names as the checker handles them: UTF-8 everywhere inside, so that a
// name prints the same on every system; the system's own form only where a
// file is opened (UTF-16 on Windows, where the ANSI code page cannot hold
// every name).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace stavkoll::cli {

std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// The program's arguments as UTF-8. On Windows they are read again from
// the UTF-16 command line, since argv holds them in the ANSI code page,
// which loses every character it lacks; elsewhere argv is taken as it is.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard input as bytes: on Windows, text mode would end it at a Ctrl-Z
// and turn CR LF into LF; elsewhere there is nothing to do.
void UseBinaryStandardInput();

}  // namespace stavkoll::cli
