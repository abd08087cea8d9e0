// The outbox of the program: messages go to a writer thread, so that a
// client slow to read (an editor busy with the last diagnostics) never
// holds up the server's loop, and diagnostics of a document that wait to
// be written are replaced by newer ones instead of queueing behind them.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "language_server.h"

namespace stavkoll::lsp {

class StreamOutbox : public Outbox {
 public:
  // Writes to descriptor fd, which must stay open while the outbox lives.
  explicit StreamOutbox(int fd);
  // Writes what waits, then ends the writer.
  ~StreamOutbox() override;
  StreamOutbox(const StreamOutbox&) = delete;
  StreamOutbox& operator=(const StreamOutbox&) = delete;

  void Send(const Json& message) override;
  void SendSerialized(std::string body) override;
  void SendPublication(const std::string& uri, std::string body) override;

 private:
  struct Waiting {
    std::string uri;  // of diagnostics; empty for other messages
    std::string body;
  };
  void Enqueue(std::string uri, std::string body);
  void Run();

  int fd_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Waiting> waiting_;
  bool stop_ = false;
  std::thread writer_;
};

}  // namespace stavkoll::lsp
