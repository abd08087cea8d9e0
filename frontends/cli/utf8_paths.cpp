/*
 * Converts file names and program arguments between UTF-8 and the system's form. Paths go through
 * char8_t strings, which std::filesystem reads as UTF-8 whatever the locale, while the Windows
 * arguments go through the wide command line.
 */
#include "utf8_paths.h"

#if defined(_WIN32)
// windows.h first: shellapi.h needs its types.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace stavkoll::cli {

std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

#if defined(_WIN32)
namespace {

std::string Utf8FromWide(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // The size includes the closing NUL, since -1 asks for the whole string: 1 is an empty argument
  // and 0 a failure.
  if (size <= 1) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), size, nullptr, nullptr);
  out.pop_back();  // the NUL
  return out;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  if (wide == nullptr) {
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
  }
  for (int i = 0; i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
  // One call frees the array and its strings, which are a single block.
  LocalFree(wide);
  return args;
}

void UseBinaryStandardInput() { _setmode(_fileno(stdin), _O_BINARY); }
#else
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

void UseBinaryStandardInput() {}
#endif

}  // namespace stavkoll::cli
