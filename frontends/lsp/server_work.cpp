// The server's work between messages: checking documents in steps,
// publishing their diagnostics when due, reporting saves, and letting go of
// documents that the limits or the memory do not allow.
#include <new>
#include <thread>

#include "language_server.h"

namespace stavkoll::lsp {
namespace {

// How long a check step waits for a save that holds the speller (the
// library's format) before the loop looks at its messages again.
constexpr std::chrono::milliseconds kSpellerWait{20};

}  // namespace

std::size_t LanguageServer::OpenBytes() const {
  std::size_t bytes = 0;
  for (const auto& [uri, document] : documents_) bytes += document.bytes();
  return bytes;
}

void LanguageServer::Publish(const std::string& uri, const Document& document) {
  Publication publication = BuildPublication(uri, document, severity_, maxDiagnostics_);
  const auto [last, first] = published_.try_emplace(uri);
  if (!first && last->second == publication.diagnostics()) return;
  last->second = publication.diagnostics();
  outbox_.SendPublication(uri, std::move(publication.body));
}

void LanguageServer::Refuse(const std::string& uri, const std::string& why) {
  documents_.erase(uri);
  unchecked_.erase(uri);
  schedule_.Forget(uri);
  refused_.insert(uri);
  // Marks of an older text would stay in the editor.
  if (published_.erase(uri) > 0) {
    outbox_.Send(Notification("textDocument/publishDiagnostics",
                              {{"uri", uri}, {"diagnostics", Json::array()}}));
  }
  outbox_.Send(ShowMessage(MessageType::kWarning, std::string(kServerName) + ": " + why));
}

void LanguageServer::OutOfMemory(const std::string& uri) {
  // Whatever the document held is freed before a word of the message.
  if (!uri.empty()) {
    try {
      Refuse(uri, uri + " is not checked: there is not memory enough for it");
    } catch (const std::bad_alloc&) {
      documents_.erase(uri);
      refused_.insert(uri);
    }
    return;
  }
  try {
    outbox_.Send(ShowMessage(MessageType::kError, std::string(kServerName) +
                                                      ": a message was dropped: there is not memory enough for it"));
  } catch (const std::bad_alloc&) {
    // Nothing more can be said.
  }
}

void LanguageServer::ReportSaveFailures() {
  if (!saver_) return;
  for (const std::string& failure : saver_->TakeFailures()) {
    outbox_.Send(ShowMessage(MessageType::kWarning,
                             std::string(kServerName) + ": the personal dictionary was not saved (" + failure +
                                 "); its new words are kept and saved with the next added word"));
  }
}

void LanguageServer::WaitForSaves() {
  while (saver_ && !saver_->Idle()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool LanguageServer::HasPendingWork() const {
  if (!unchecked_.empty()) return true;
  const Clock::time_point now = clock_();
  for (const auto& [uri, wait] : schedule_.waiting()) {
    if (wait.due <= now) return true;
  }
  return false;
}

std::optional<LanguageServer::Clock::time_point> LanguageServer::NextWakeUp() const {
  std::optional<Clock::time_point> next;
  for (const auto& [uri, wait] : schedule_.waiting()) {
    if (!next || wait.due < *next) next = wait.due;
  }
  return next;
}

void LanguageServer::DoPendingWork(std::size_t lineBudget) {
  ReportSaveFailures();
  std::unique_lock<std::timed_mutex> speller(spellerMutex_, std::defer_lock);
  if (!speller.try_lock_for(kSpellerWait)) return;
  std::string working;
  try {
    while (lineBudget > 0 && !unchecked_.empty()) {
      const auto next = unchecked_.begin();
      const auto it = documents_.find(*next);
      if (it == documents_.end()) {
        unchecked_.erase(next);
        continue;
      }
      working = it->first;
      const std::size_t before = checker_.linesChecked();
      const bool done = checker_.Update(it->second, lineBudget);
      const std::size_t used = checker_.linesChecked() - before;
      lineBudget = used < lineBudget ? lineBudget - used : 0;
      if (!done) break;
      unchecked_.erase(next);
    }
    speller.unlock();
    const Clock::time_point now = clock_();
    for (auto it = documents_.begin(); it != documents_.end(); ++it) {
      if (unchecked_.contains(it->first) || !schedule_.IsDue(it->first, now)) continue;
      working = it->first;
      schedule_.Forget(it->first);
      Publish(it->first, it->second);
    }
  } catch (const std::bad_alloc&) {
    if (speller.owns_lock()) speller.unlock();
    OutOfMemory(working);
  }
}

}  // namespace stavkoll::lsp
