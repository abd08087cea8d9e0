// The life of the speller's personal dictionary: a file in the library's
// format (the library's editable dictionary), or a plain-text list the layer
// reads and saves itself, made at the first saved word; and the session's
// words.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "personal_word.h"
#include "plain_word_file.h"
#include "speller.h"
#include "shared_list_lock.h"
#include "stale_copies.h"
#include "text_file_replacement.h"
#include "users_word_lists.h"
#include "windows1252.h"

namespace stavkoll::speller {

using text::ConversionProblem;
using text::Utf8ToWindows1252;

namespace {

// After a failed save of the library's format: what another program holds
// on the folder lock that the library's saves take, or empty when the
// lock is free (the save failed for another reason).
std::string FolderLockHolder(const std::string& path) {
#if defined(_WIN32)
  (void)path;
  return {};
#else
  const std::filesystem::path folder =
      std::filesystem::path(path).parent_path().empty() ? "." : std::filesystem::path(path).parent_path();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string holder;
  if (LockSharedList(fd, std::chrono::milliseconds(0)) == LockOutcome::kBusy) {
    holder = DescribeHeldLock(fd);
  }
  ::close(fd);
  return holder;
#endif
}

}  // namespace

ResultCode Speller::UsePersonalDictionary(const std::string& given) {
  ForgetVerdicts();
  const std::string path = ExpandHome(given);
  personalPath_ = path;
  plain_.reset();
  std::error_code ec;
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  if (!std::filesystem::exists(file, ec)) {
    // Made as a plain list when the first word is saved, so that a run that
    // only checks (the report mode) creates nothing.
    plain_ = std::make_unique<PlainWordFile>(path);
    plainStamp_ = ListStamp{};
    hasPersonal_ = true;
    return TRV_OK;
  }
  std::string error;
  const std::optional<std::string> contents = ReadTextFile(path, error);
  if (!contents) return TRV_ERR_CANNOT_OPEN;
  if (!PlainWordFile::IsLibraryFormat(*contents)) {
    // Also an empty file: "touch ~/.stavkoll-egen.dic" makes an empty list.
    plain_ = std::make_unique<PlainWordFile>(path, *contents);
    plainStamp_ = StampOf(path);
    hasPersonal_ = true;
    return TRV_OK;
  }
  if (const std::optional<std::string> repaired = RepairSharedList(path, *contents)) {
    plain_ = std::make_unique<PlainWordFile>(path, *repaired);
    plainStamp_ = StampOf(path);
    hasPersonal_ = true;
    return TRV_OK;
  }
  return OpenPersonalDictionary(path);
}

ResultCode Speller::OpenPersonalDictionary(const std::string& path) {
  std::string bytes;
  if (!LibraryPath(path, bytes)) return TRV_ERR_CANNOT_OPEN;
  ForgetVerdicts();
  DictionaryInfo info;
  // A file that is open already becomes the open personal dictionary
  // through the set-up alone; opening it again would be refused.
  const bool registered = TRVGetDictionaryInfoByPath(bytes.c_str(), &info) == TRV_OK;
  ResultCode rc = TRVInitEditableDictionary(bytes.c_str(), nullptr);
  if (rc == TRV_OK) libraryPersonal_ = true;
  if (rc == TRV_OK && !registered) rc = OpenLibraryDictionary(bytes);
  hasPersonal_ = rc == TRV_OK;
  return rc;
}

bool Speller::IsUsersWord(std::string_view word) const {
  return IsOwnWord(word) || addedWords_.contains(word);
}

bool Speller::IsOwnWord(std::string_view word) const {
  // Asked of most words a text's check looks at anew, while the lists are
  // mostly empty: an empty set is passed over without a search.
  const auto holds = [word](const std::set<std::string, std::less<>>& words) {
    return !words.empty() && words.contains(word);
  };
  if (holds(sessionWords_) || (plain_ && holds(plain_->Words()))) return true;
  for (const auto& list : othersLists_) {
    if (holds(list->Words())) return true;
  }
  return false;
}

ResultCode Speller::AddWord(std::string_view line) {
  std::string word;
  if (PersonalWordOf(line, word) != PersonalWordProblem::kNone) return TRV_ERR_ARGUMENT;
  ForgetVerdicts();
  addedWords_.insert(word);
  if (!hasPersonal_) {
    AcceptForSession(word);
    return TRV_OK;
  }
  if (plain_) {
    if (plain_->Add(word)) unsaved_ = true;
    return TRV_OK;
  }
  std::string bytes;
  if (Utf8ToWindows1252(word, bytes) != ConversionProblem::kNone) {
    AcceptForSession(word);  // the library cannot hold it, but the session can
    return TRV_ERR_ARGUMENT;
  }
  const ResultCode rc = TRVAddWord(bytes.c_str());
  if (rc == TRV_OK) unsaved_ = true;
  // TRV_ERR_FAILED: the personal dictionary's file holds the word already.
  return rc == TRV_ERR_FAILED ? ResultCode{TRV_OK} : rc;
}

ResultCode Speller::RemoveWord(std::string_view line) {
  std::string word;
  if (PersonalWordOf(line, word) != PersonalWordProblem::kNone) return TRV_ERR_ARGUMENT;
  ForgetVerdicts();
  addedWords_.erase(word);
  sessionWords_.erase(word);
  if (!hasPersonal_) return TRV_OK;
  if (plain_) {
    if (plain_->Remove(word)) unsaved_ = true;
    return TRV_OK;
  }
  std::string bytes;
  if (Utf8ToWindows1252(word, bytes) != ConversionProblem::kNone) return TRV_OK;  // never there
  return TRVRemoveWord(bytes.c_str());
}

void Speller::AcceptForSession(std::string_view word) {
  ForgetVerdicts();
  sessionWords_.emplace(word);
}

std::unique_ptr<PendingListSave> Speller::DetachSave() {
  if (!plain_ || !plain_->HasUnsaved()) return nullptr;
  return std::make_unique<PendingListSave>(plain_->TakePending());
}

ResultCode Speller::FinishDetachedSave(PendingListSave& save) {
  lastSaveError_ = save.Error();
  const ResultCode rc = save.Succeeded() ? ResultCode{TRV_OK} : ResultCode{TRV_ERR_CANNOT_CREATE};
  // A save of a list no longer in use changes nothing here.
  if (!plain_ || plain_->Path() != save.Path()) return rc;
  if (save.Succeeded()) {
    // The file as the save left it, other programs' words too: known now,
    // without the next look reading it again.
    ForgetVerdicts();
    plainStamp_ = save.StampAfter();
  }
  plain_->Saved(save);
  unsaved_ = plain_->HasUnsaved();
  return rc;
}

ResultCode Speller::SavePersonalDictionary() {
  lastSaveError_.clear();
  // A save merges the words another program added to the file meanwhile.
  ForgetVerdicts();
  if (!hasPersonal_) return TRV_OK;
  if (plain_) {
    if (!plain_->HasUnsaved()) return TRV_OK;
    lastSaveError_ = plain_->Save();
    if (!lastSaveError_.empty()) return TRV_ERR_CANNOT_CREATE;
    plainStamp_ = StampOf(plain_->Path());
    unsaved_ = false;
    return TRV_OK;
  }
  RemoveStaleCopies(personalPath_);
  const ResultCode rc = TRVSaveEditableDictionary();
  if (rc == TRV_OK) {
    unsaved_ = false;
  } else if (const std::string holder = FolderLockHolder(personalPath_); !holder.empty()) {
    lastSaveError_ = "cannot save to " + personalPath_ + ": another program holds " + holder +
                     " on its folder; the words are kept and saved at the next save";
  }
  return rc;
}

}  // namespace stavkoll::speller
