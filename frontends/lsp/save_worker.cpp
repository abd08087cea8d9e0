#include "save_worker.h"

#include "lock_probe.h"
#include "result_codes.h"

namespace stavkoll::lsp {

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
  return !requested_ && !saving_;
}

std::string SaveWorker::SaveNow() {
  try {
    const std::lock_guard<std::timed_mutex> speller(spellerMutex_);
    const ResultCode rc = speller_.SavePersonalDictionary();
    if (rc == TRV_OK) return "";
    const std::string& reason = speller_.LastSaveError();
    return reason.empty() ? path_ + ": " + speller::DescribeResult(rc) : reason;
  } catch (const std::exception& e) {
    return path_ + ": " + e.what();
  }
}

void SaveWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return requested_ || stop_; });
    if (!requested_) return;
    requested_ = false;
    saving_ = true;
    lock.unlock();
    std::string failure;
    if (path_.empty() || WaitUntilUnlocked(path_, kLockWait, failure)) failure = SaveNow();
    lock.lock();
    saving_ = false;
    if (!failure.empty()) failures_.push_back(std::move(failure));
    if (done_) {
      lock.unlock();
      done_();
      lock.lock();
    }
  }
}

}  // namespace stavkoll::lsp
