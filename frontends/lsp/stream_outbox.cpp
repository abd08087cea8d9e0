#include "stream_outbox.h"

#include "standard_streams.h"

namespace stavkoll::lsp {

StreamOutbox::StreamOutbox(int fd) : fd_(fd), writer_([this] { Run(); }) {}

StreamOutbox::~StreamOutbox() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  ready_.notify_one();
  writer_.join();
}

void StreamOutbox::Send(const Json& message) { Enqueue("", Serialized(message)); }

void StreamOutbox::SendSerialized(std::string body) { Enqueue("", std::move(body)); }

void StreamOutbox::SendPublication(const std::string& uri, std::string body) {
  Enqueue(uri, std::move(body));
}

void StreamOutbox::Enqueue(std::string uri, std::string body) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!uri.empty()) {
      for (Waiting& waiting : waiting_) {
        // The newer diagnostics take the older's place in the order.
        if (waiting.uri == uri) {
          waiting.body = std::move(body);
          return;
        }
      }
    }
    waiting_.push_back({std::move(uri), std::move(body)});
  }
  ready_.notify_one();
}

void StreamOutbox::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    ready_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    // The header apart from the body: no copy of a big message. A client
    // that went away ends the session at the next read.
    const std::string header = "Content-Length: " + std::to_string(next.body.size()) + "\r\n\r\n";
    if (WriteAll(fd_, header)) static_cast<void>(WriteAll(fd_, next.body));
    lock.lock();
  }
}

}  // namespace stavkoll::lsp
