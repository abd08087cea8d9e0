// Saves the personal dictionary on a thread of its own, so that no message
// waits for a save (another program's lock on the file, a slow disk, a
// large list, a network home folder): the server adds the word in memory,
// asks for a save and answers at once. The speller is not safe for two
// threads, so every use of it holds one mutex; the worker holds it only to
// take the words to write and, after the file's I/O, to mark them saved.
// The library's own format is saved by the library, under the mutex, after
// a wait for other programs' locks without it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "speller.h"

namespace stavkoll::lsp {

class SaveWorker {
 public:
  // How long a save of the library's format waits for another program's
  // lock on the file before it takes the speller.
  static constexpr std::chrono::milliseconds kLockWait{3000};

  // path is the personal dictionary's file. done is called on the worker
  // after each save, to wake the server's thread for the failures (it may
  // be empty).
  SaveWorker(speller::Speller& speller, std::timed_mutex& spellerMutex, std::string path,
             std::function<void()> done);
  // Finishes the save under way and the one asked for, if any: a word the
  // answer said was added is on disk when the server ends.
  ~SaveWorker();
  SaveWorker(const SaveWorker&) = delete;
  SaveWorker& operator=(const SaveWorker&) = delete;

  // Asks for a save of every word not saved yet; returns at once. Saves
  // asked for while one runs are one more save.
  void Request();

  // What went wrong in the saves since the last call, one line each naming
  // the file; the words stay in memory and go with the next save.
  std::vector<std::string> TakeFailures();

  // Whether no save is asked for or under way (for the tests).
  bool Idle();

 private:
  void Run();
  // One save; what went wrong, naming the file, or "".
  std::string SaveNow();
  // A save in the library's format, which only the library can write.
  std::string SaveInLibraryFormat();
  // The failure of a save the speller gave rc for.
  std::string Failure(ResultCode rc) const;

  speller::Speller& speller_;
  std::timed_mutex& spellerMutex_;
  std::string path_;
  std::function<void()> done_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool saving_ = false;
  bool stop_ = false;
  std::vector<std::string> failures_;
  std::thread thread_;
};

}  // namespace stavkoll::lsp
