/*
 * Names the code page for input that is not UTF-8 and converts bytes from such a page. On Windows
 * the conversion goes by way of UTF-16, since the system calls translate only to and from that.
 */
#include "console_code_page.h"

#if defined(_WIN32)
#include <windows.h>
#endif

#include "text_encoding.h"

namespace stavkoll::cli {
namespace {

constexpr unsigned kWindows1252 = 1252;
constexpr unsigned kLatin1 = 28591;

}  // namespace

unsigned StandardInputCodePage() {
#if defined(_WIN32)
  if (const UINT console = GetConsoleCP(); console != 0) return console;
  const UINT ansi = GetACP();
  return ansi != 0 ? ansi : kWindows1252;
#else
  return 0;
#endif
}

std::string CodePageToUtf8(std::string_view bytes, unsigned codePage) {
  // These two pages are decoded before any system call, so they give the same text on every
  // platform.
  if (codePage == kWindows1252) return ToUtf8(bytes, Encoding::kWindows1252);
  if (codePage == kLatin1) return ToUtf8(bytes, Encoding::kLatin1);
#if defined(_WIN32)
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  // Without a buffer the call only measures; zero means failure, and the bytes are then read as
  // Windows-1252.
  const int wide = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  if (wide <= 0) return ToUtf8(bytes, Encoding::kWindows1252);
  std::wstring utf16(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, utf16.data(), wide);
  const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) {
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, utf8.data(), length, nullptr, nullptr);
  }
  return utf8;
#else
  return std::string(bytes);
#endif
}

}  // namespace stavkoll::cli
