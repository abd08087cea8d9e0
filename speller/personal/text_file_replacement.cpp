#include "text_file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/file_replacement.h"

namespace stavkoll::speller {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

}  // namespace

std::optional<std::string> ReadTextFile(const std::string& utf8Path, std::string& error) {
#if defined(_WIN32)
  std::FILE* f = _wfopen(PathOf(utf8Path).c_str(), L"rb");
#else
  std::FILE* f = std::fopen(utf8Path.c_str(), "rb");
#endif
  if (f == nullptr) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::string contents;
  char buffer[1 << 14];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) contents.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    error = "a read failed";
    return std::nullopt;
  }
  return contents;
}

std::string ReplaceTextFile(
    const std::string& utf8Path,
    const std::function<std::string(const std::optional<std::string>& onDisk)>& merge) {
  namespace platform = stavkoll::platform;
  const platform::ReplacementTarget target(utf8Path.c_str(), platform::PathCoding::Utf8);
  const std::string path = target.Path();
  std::error_code ec;
  std::optional<std::string> onDisk;
  if (fs::exists(PathOf(path), ec) && fs::file_size(PathOf(path), ec) > 0) {
    std::string error;
    onDisk = ReadTextFile(path, error);
    if (!onDisk) return "cannot read " + path + ": " + error;
  }
  const std::string contents = merge(onDisk);
  if (platform::ReplaceFile(target, contents.data(), contents.size()) ==
      platform::ReplaceResult::Replaced) {
    return {};
  }
  return "cannot write " + path + ": " + platform::DescribeLastError();
}

}  // namespace stavkoll::speller
