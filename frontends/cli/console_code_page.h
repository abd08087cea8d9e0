// The code page of text that comes from a Windows console. Programs of the
// console write in it, so "echo Göteborg | stavkoll -l" in cmd hands over
// "G\x94teborg" (code page 850) rather than UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace stavkoll::cli {

// The code page that standard input is read in when it is not UTF-8: the
// console's input code page (GetConsoleCP), or the ANSI code page (GetACP,
// Windows-1252 in western Europe) for a process without a console. 0 on
// other systems, where text is UTF-8.
unsigned StandardInputCodePage();

// Bytes in a Windows code page as UTF-8: on Windows in any code page it has
// (one whose double-byte character is cut at the end of bytes loses that
// character); elsewhere Windows-1252 (1252) and ISO-8859-1 (28591), and
// the bytes as they are for any other.
std::string CodePageToUtf8(std::string_view bytes, unsigned codePage);

}  // namespace stavkoll::cli
