// When a document's diagnostics go out. An editor sends an edit for every
// keystroke; the diagnostics of each would be stale by the next one, and a
// big document's are costly for the editor to take in. So an edit puts its
// document's publication off until the edits pause (kQuietTime), and a
// stream of edits that never pauses still gets one every kLongestWait.
#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace stavkoll::lsp {

class PublishSchedule {
 public:
  using Clock = std::chrono::steady_clock;
  // Longer than the pause between keystrokes of a typing person, short
  // enough that the marks seem to follow at once.
  static constexpr std::chrono::milliseconds kQuietTime{200};
  static constexpr std::chrono::milliseconds kLongestWait{2000};

  // The document was edited at now.
  void Edited(const std::string& uri, Clock::time_point now) {
    const auto [it, added] = waiting_.try_emplace(uri, Wait{now, now});
    it->second.due = std::min(now + kQuietTime, it->second.since + kLongestWait);
  }

  // The document's diagnostics are wanted as soon as they are ready (an
  // opened document, new known words).
  void Now(const std::string& uri, Clock::time_point now) {
    const auto [it, added] = waiting_.try_emplace(uri, Wait{now, now});
    it->second.due = now;
  }

  bool IsDue(const std::string& uri, Clock::time_point now) const {
    const auto it = waiting_.find(uri);
    return it != waiting_.end() && it->second.due <= now;
  }

  bool IsWaiting(const std::string& uri) const { return waiting_.contains(uri); }

  void Forget(const std::string& uri) { waiting_.erase(uri); }

  const auto& waiting() const { return waiting_; }

 private:
  struct Wait {
    Clock::time_point since;  // the first edit not yet published
    Clock::time_point due;
  };
  std::map<std::string, Wait, std::less<>> waiting_;
};

}  // namespace stavkoll::lsp
