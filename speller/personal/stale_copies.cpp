/*
 * Tidies a list's folder: an entry is removed when its name is the list's file name plus one of
 * two copy endings and its last write is old enough. The name test keeps neighbours that merely
 * begin alike. File system errors are passed over, so the caller learns nothing of them.
 */
#include "stale_copies.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

namespace stavkoll::speller {
namespace {

namespace fs = std::filesystem;

constexpr auto kStaleAfter = std::chrono::minutes(5);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsCopyNameOf(const std::string& name, const std::string& target) {
  if (target.empty() || name.size() <= target.size() || name.compare(0, target.size(), target) != 0) {
    return false;
  }
  const std::string rest = name.substr(target.size());
  // The platform layer's "~" and three of 0-9, a-z.
  if (rest.size() == 4 && rest[0] == '~') {
    for (std::size_t i = 1; i < 4; ++i) {
      if (!IsDigit(rest[i]) && !(rest[i] >= 'a' && rest[i] <= 'z')) return false;
    }
    return true;
  }
  // Earlier versions' ".PID.N.tmp".
  if (rest.size() < 8 || rest[0] != '.' || !rest.ends_with(".tmp")) return false;
  int dots = 0;
  // For "egen.dic.4711.3.tmp", rest is ".4711.3.tmp" and i runs from 1 to 6, short of ".tmp". At i
  // = 1 the look back meets the leading dot, so an empty first number fails.
  for (std::size_t i = 1; i + 4 < rest.size(); ++i) {
    if (rest[i] == '.') {
      if (rest[i - 1] == '.' || ++dots > 1) return false;
    } else if (!IsDigit(rest[i])) {
      return false;
    }
  }
  // Refuses an empty second number, as in ".4711..tmp", which the loop lets through.
  return dots == 1 && rest[rest.size() - 5] != '.';
}

void RemoveStaleCopies(const std::string& utf8Path) {
  try {
    const fs::path path(std::u8string(utf8Path.begin(), utf8Path.end()));
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::u8string ownName = path.filename().u8string();
    const std::string name(ownName.begin(), ownName.end());
    std::error_code ec;
    // Gathered first, since the standard leaves open whether a running iterator notices removals.
    std::vector<fs::path> stale;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::u8string entry = it->path().filename().u8string();
      if (!IsCopyNameOf(std::string(entry.begin(), entry.end()), name)) continue;
      // Separate from ec, so one unreadable entry is skipped without ending the walk.
      std::error_code ignored;
      const auto written = it->last_write_time(ignored);
      if (!ignored && now - written > kStaleAfter) stale.push_back(it->path());
    }
    for (const fs::path& copy : stale) {
      std::error_code ignored;
      fs::remove(copy, ignored);
    }
  } catch (...) {
    // A shortage of memory while listing the folder: nothing is lost.
  }
}

}  // namespace stavkoll::speller
