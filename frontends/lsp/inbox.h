// Messages as a reader thread frames and parses them, waiting for the
// thread that owns the speller. Reading apart from checking means a message
// is taken off the pipe at once, however long a check step takes, and the
// server sees whether more messages wait before it spends time on checking.
//
// The inbox is bounded: beyond kMaxFrames messages or kMaxBytes of them
// the reader waits, and the pipe holds the client back. Edits of one
// document that wait one behind the other become one edit, so a flood of
// keystrokes costs the server one message per look at the inbox, and a
// flood of whole texts holds only the last.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "message_framing.h"
#include "protocol.h"

namespace stavkoll::lsp {

enum class FrameKind {
  kMessage,   // parsed holds the message, or body when it did not parse
  kBadFrame,  // problem says what was wrong with the frame
  kEnd,       // the input ended
  kWake       // nothing read: another thread has news for the server
};

struct InboundFrame {
  FrameKind kind = FrameKind::kEnd;
  std::optional<Json> parsed;
  std::string body;     // a message that did not parse, for its error
  std::string problem;  // kBadFrame
  std::size_t bytes = 0;  // the message's size as read
};

// The next frame of reader, parsed. Never throws: a message the memory
// cannot hold is a kBadFrame.
InboundFrame ReadFrame(MessageReader& reader);

// Whether later, a textDocument/didChange, can be merged into earlier, one
// for the same document right before it; then merges it (the changes one
// after the other, a whole text dropping those before it; the later
// version).
bool MergeEdits(InboundFrame& earlier, InboundFrame& later);

class Inbox {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::size_t kMaxFrames = 4096;
  // One message of the largest size always gets in.
  static constexpr std::size_t kMaxBytes = 2 * kMaxMessageBytes;

  // Waits while the inbox is full (a wake-up never waits).
  void Put(InboundFrame frame);

  // The next frame, waiting for one until deadline (none: for ever); none
  // when the deadline passed first.
  std::optional<InboundFrame> Take(std::optional<Clock::time_point> deadline);

  // The next frame when one is waiting.
  std::optional<InboundFrame> TryTake();

 private:
  InboundFrame PopLocked();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable room_;
  std::deque<InboundFrame> frames_;
  std::size_t bytes_ = 0;
};

}  // namespace stavkoll::lsp
