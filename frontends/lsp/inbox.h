// Messages as a reader thread frames them, waiting for the thread that
// owns the speller. Reading apart from checking means a message is taken
// off the pipe at once, however long a check step takes, and the server
// sees whether more messages wait before it spends time on checking.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "message_framing.h"

namespace stavkoll::lsp {

struct InboundFrame {
  FrameStatus status = FrameStatus::kEnd;
  std::string body;     // kMessage
  std::string problem;  // kBadFrame
};

class Inbox {
 public:
  void Put(InboundFrame frame) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      frames_.push_back(std::move(frame));
    }
    ready_.notify_one();
  }

  // The next frame, waiting for one.
  InboundFrame Take() {
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [this] { return !frames_.empty(); });
    return PopLocked();
  }

  // The next frame when one is waiting.
  std::optional<InboundFrame> TryTake() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (frames_.empty()) return std::nullopt;
    return PopLocked();
  }

 private:
  InboundFrame PopLocked() {
    InboundFrame frame = std::move(frames_.front());
    frames_.pop_front();
    return frame;
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<InboundFrame> frames_;
};

}  // namespace stavkoll::lsp
