// The speller's side of the user's word lists: which lists it reads, and
// reading them again when another program changed them.
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "speller.h"
#include "text_file_replacement.h"
#include "users_word_lists.h"

#if defined(__linux__)
#include <time.h>
#endif

namespace stavkoll::speller {
namespace {

// How often a running front end looks whether the lists changed: a stat of
// a few files, cheap enough once a second, and soon enough for a person
// who added a word in one program and types it in another.
constexpr std::int64_t kLookEveryMs = 1000;

std::int64_t NowMs() {
#if defined(__linux__)
  // The coarse clock costs a few nanoseconds, and Check asks it each time.
  timespec now {};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#else
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
#endif
}

bool Exists(const std::string& utf8) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(std::u8string(utf8.begin(), utf8.end())), ec);
}

}  // namespace

ResultCode Speller::UseUsersWordLists() {
  const UsersWordLists lists = FindUsersWordLists();
  othersLists_.clear();
  for (const std::string& path : lists.others) {
    othersLists_.push_back(std::make_unique<WatchedWordList>(path));
    static_cast<void>(othersLists_.back()->Refresh());
  }
  if (!lists.earlier.empty() && Exists(lists.earlier)) {
    std::string error;
    const std::optional<std::string> contents = ReadTextFile(lists.earlier, error);
    if (contents && PlainWordFile::IsLibraryFormat(*contents)) {
      // The library reads its own format; a failure leaves its words
      // unknown, which is no reason to stop the front end.
      static_cast<void>(OpenDictionary(lists.earlier));
    } else if (contents) {
      othersLists_.push_back(std::make_unique<WatchedWordList>(lists.earlier));
      static_cast<void>(othersLists_.back()->Refresh());
    }
  }
  lastLook_ = NowMs();
  ForgetVerdicts();
  if (lists.personal.empty()) return TRV_OK;
  const ResultCode rc = UsePersonalDictionary(lists.personal);
  // Its folder may not be there yet.
  if (plain_) plain_->MakeFolderAtSave();
  return rc;
}

void Speller::RefreshWordLists() const {
  if (othersLists_.empty() && !plain_) return;
  const std::int64_t now = NowMs();
  if (now - lastLook_ < kLookEveryMs && now >= lastLook_) return;
  lastLook_ = now;
  RereadChangedLists();
}

void Speller::RereadChangedLists() const {
  bool changed = false;
  for (const auto& list : othersLists_) changed = list->Refresh() || changed;
  if (plain_) {
    const ListStamp stamp = StampOf(plain_->Path());
    if (stamp != plainStamp_) {
      std::string error;
      const std::optional<std::string> contents =
          stamp.exists ? ReadTextFile(plain_->Path(), error) : std::string();
      // A file put in the list's place in the library's format is not read
      // as words; the next save says so.
      if (contents && !PlainWordFile::IsLibraryFormat(*contents)) {
        plain_->Reload(*contents);
        plainStamp_ = stamp;
        changed = true;
      }
    }
  }
  if (changed) {
    verdicts_.Clear();
    wordFacts_.Clear();
  }
}

}  // namespace stavkoll::speller
