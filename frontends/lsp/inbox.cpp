/*
 * Carries the client's messages from the thread that reads them to the one that handles them.
 * ReadFrame reads and parses a message without touching the queue; Put appends it, or merges it
 * into the last frame when both are edits of one document, and waits while the queue is full. Take
 * and TryTake remove the oldest frame and so make room. The frames and their byte count change
 * only with mutex_ held.
 */
#include "inbox.h"

#include <algorithm>
#include <new>

namespace stavkoll::lsp {
namespace {

// The document and changes of a didChange notification of the usual
// shape; null for any other message.
Json* ChangesOf(Json& message, const std::string** uri) {
  // An id marks a request, which needs its own answer and so cannot be merged away.
  if (!message.is_object() || message.contains("id")) return nullptr;
  const auto method = message.find("method");
  if (method == message.end() || *method != "textDocument/didChange") return nullptr;
  const auto params = message.find("params");
  if (params == message.end() || !params->is_object()) return nullptr;
  const auto document = params->find("textDocument");
  const auto changes = params->find("contentChanges");
  if (document == params->end() || changes == params->end() || !changes->is_array()) return nullptr;
  // If textDocument is not an object, find gives its end, and the message is turned down like one
  // without a uri.
  const auto name = document->find("uri");
  const auto version = document->find("version");
  if (name == document->end() || !name->is_string() || version == document->end() ||
      !version->is_number_integer()) {
    return nullptr;
  }
  *uri = name->get_ptr<const std::string*>();
  // Both this pointer and uri point into message, so they hold only while it is left in place.
  return &*changes;
}

}  // namespace

InboundFrame ReadFrame(MessageReader& reader) {
  InboundFrame frame;
  try {
    std::string body;
    const FrameStatus status = reader.Next(body, frame.problem);
    frame.bytes = body.size();
    if (status == FrameStatus::kEnd) return frame;
    if (status == FrameStatus::kBadFrame) {
      frame.kind = FrameKind::kBadFrame;
      return frame;
    }
    frame.kind = FrameKind::kMessage;
    // The server answers a message that does not parse, or nests too deep
    // to parse safely, from its text.
    if (!NestsTooDeep(body)) {
      // With false as the last argument a syntax error gives a discarded value and no exception;
      // the text then goes into body, so a message has either parsed or body.
      Json message = Json::parse(body, nullptr, false);
      if (!message.is_discarded()) {
        frame.parsed = std::move(message);
        return frame;
      }
    }
    frame.body = std::move(body);
  } catch (const std::bad_alloc&) {
    frame = InboundFrame();
    frame.kind = FrameKind::kBadFrame;
    frame.problem = "there is not memory enough to read a message";
  }
  return frame;
}

// False leaves both frames as they were. True leaves later's changes moved out, appended in order
// to earlier, which takes later's version because that is the state its edits now lead to.
bool MergeEdits(InboundFrame& earlier, InboundFrame& later) {
  if (!earlier.parsed || !later.parsed) return false;
  const std::string* earlierUri = nullptr;
  const std::string* laterUri = nullptr;
  Json* earlierChanges = ChangesOf(*earlier.parsed, &earlierUri);
  Json* laterChanges = ChangesOf(*later.parsed, &laterUri);
  if (earlierChanges == nullptr || laterChanges == nullptr || *earlierUri != *laterUri) return false;
  for (Json& change : *laterChanges) {
    // A whole text makes the changes before it moot.
    if (change.is_object() && !change.contains("range")) {
      // Earlier changes a, b and later ones c, whole, d end as whole, d.
      earlierChanges->clear();
      earlier.bytes = 0;
    }
    earlierChanges->push_back(std::move(change));
  }
  (*earlier.parsed)["params"]["textDocument"]["version"] =
      (*later.parsed)["params"]["textDocument"]["version"];
  earlier.bytes += later.bytes;
  return true;
}

void Inbox::Put(InboundFrame frame) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // An edit merged takes no room: a flood of keystrokes never waits.
    if (!frames_.empty()) {
      // Only the last frame is tried, so an edit never overtakes another message. A whole text can
      // make that frame smaller: with 900 bytes queued, a last frame going from 300 to 100 leaves
      // 700.
      const std::size_t before = frames_.back().bytes;
      if (MergeEdits(frames_.back(), frame)) {
        bytes_ = bytes_ - before + frames_.back().bytes;
        return;
      }
    }
    // A wake frame goes in even when the queue is full.
    if (frame.kind != FrameKind::kWake) {
      room_.wait(lock, [this] {
        // The limit is tested before the new frame is added, so a frame larger than kMaxBytes
        // still gets in and bytes_ may pass the limit by one frame.
        return frames_.empty() || (frames_.size() < kMaxFrames && bytes_ < kMaxBytes);
      });
    }
    bytes_ += frame.bytes;
    frames_.push_back(std::move(frame));
  }
  ready_.notify_one();
}

std::optional<InboundFrame> Inbox::Take(std::optional<Clock::time_point> deadline) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto waiting = [this] { return !frames_.empty(); };
  if (deadline) {
    // The queue is looked at before the clock, so a deadline already past still returns a waiting
    // frame.
    if (!ready_.wait_until(lock, *deadline, waiting)) return std::nullopt;
  } else {
    ready_.wait(lock, waiting);
  }
  return PopLocked();
}

std::optional<InboundFrame> Inbox::TryTake() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (frames_.empty()) return std::nullopt;
  return PopLocked();
}

// The caller holds mutex_ and has seen that frames_ is not empty.
InboundFrame Inbox::PopLocked() {
  InboundFrame frame = std::move(frames_.front());
  frames_.pop_front();
  // The smaller of the two keeps the unsigned count from wrapping below 0.
  bytes_ -= std::min(bytes_, frame.bytes);
  room_.notify_one();
  return frame;
}

}  // namespace stavkoll::lsp
