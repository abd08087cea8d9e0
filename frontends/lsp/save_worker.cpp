/*
 * Runs saves on a background thread steered by flags under mutex_. Request sets requested_; Run
 * clears it, calls SaveNow and leaves a failure in failures_ for TakeFailures to collect. Run
 * releases mutex_ before SaveNow takes the speller's mutex, so Request does not block behind a
 * save.
 */
#include "save_worker.h"

#include <memory>

#include "lock_probe.h"
#include "result_codes.h"

namespace stavkoll::lsp {

// thread_ is the last member declared, so Run starts only after the flags and the mutex it uses
// are built.
SaveWorker::SaveWorker(speller::Speller& speller, std::timed_mutex& spellerMutex, std::string path,
                       std::function<void()> done)
    : speller_(speller),
      spellerMutex_(spellerMutex),
      path_(std::move(path)),
      done_(std::move(done)),
      thread_([this] { Run(); }) {}

SaveWorker::~SaveWorker() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SaveWorker::Request() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

std::vector<std::string> SaveWorker::TakeFailures() {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> failures;
  failures.swap(failures_);
  return failures;
}

bool SaveWorker::Idle() {
  const std::lock_guard<std::mutex> lock(mutex_);
  // saving_ covers the time after Run has cleared requested_. done_ may still be running when this
  // returns true.
  return !requested_ && !saving_;
}

std::string SaveWorker::SaveNow() {
  try {
    std::unique_ptr<speller::PendingListSave> save;
    {
      const std::lock_guard<std::timed_mutex> speller(spellerMutex_);
      save = speller_.DetachSave();
      // No detached save means either nothing to write or a list that needs the library's format;
      // the unsaved words tell which.
      if (!save && !speller_.HasUnsavedWords()) return "";
    }
    if (!save) return SaveInLibraryFormat();
    // The file's I/O, lock wait and all, without the speller: a word added
    // meanwhile is left for the next save.
    static_cast<void>(save->Run());
    const std::lock_guard<std::timed_mutex> speller(spellerMutex_);
    const ResultCode rc = speller_.FinishDetachedSave(*save);
    return rc == TRV_OK ? "" : Failure(rc);
  } catch (const std::exception& e) {
    return path_ + ": " + e.what();
  }
}

std::string SaveWorker::SaveInLibraryFormat() {
  std::string holder;
  if (!path_.empty() && !WaitUntilUnlocked(path_, kLockWait, holder)) return holder;
  const std::lock_guard<std::timed_mutex> speller(spellerMutex_);
  const ResultCode rc = speller_.SavePersonalDictionary();
  return rc == TRV_OK ? "" : Failure(rc);
}

// Reads the speller, so callers hold spellerMutex_; the text is returned as a copy that outlives
// the lock.
std::string SaveWorker::Failure(ResultCode rc) const {
  const std::string& reason = speller_.LastSaveError();
  return reason.empty() ? path_ + ": " + speller::DescribeResult(rc) : reason;
}

void SaveWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return requested_ || stop_; });
    // Tests requested_ rather than stop_, so a save asked for before the stop still runs.
    if (!requested_) return;
    // Cleared before the save, so a request made during it sets the flag again and gets another
    // round.
    requested_ = false;
    saving_ = true;
    lock.unlock();
    std::string failure = SaveNow();
    lock.lock();
    saving_ = false;
    if (!failure.empty()) failures_.push_back(std::move(failure));
    if (done_) {
      // Unlocked so that done_ may call TakeFailures, which locks the same non-recursive mutex.
      lock.unlock();
      done_();
      lock.lock();
    }
  }
}

}  // namespace stavkoll::lsp
