// The server's side of the protocol: takes one message at a time, keeps the
// open documents, and answers through an Outbox. It never blocks on a big
// document: checking is work that the caller runs in bounded steps between
// messages (DoPendingWork), and diagnostics go out when a document's check
// is complete and its edits paused (PublishSchedule), and only when they
// differ from those the client has, so a burst of edits costs one
// publication. Saves of the personal dictionary run on a worker.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "diagnostics.h"
#include "document.h"
#include "document_checker.h"
#include "english_words.h"
#include "protocol.h"
#include "publish_schedule.h"
#include "save_worker.h"
#include "server_options.h"
#include "speller.h"

namespace stavkoll::lsp {

// The name the server gives itself, in serverInfo and its messages.
inline constexpr const char* kServerName = "stavkoll-lsp";

class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void Send(const Json& message) = 0;
  // A message written already (JSON text).
  virtual void SendSerialized(std::string body) { Send(Json::parse(body)); }
  // The diagnostics of uri: an outbox that has not written the last ones
  // yet may write only these.
  virtual void SendPublication(const std::string& uri, std::string body) {
    static_cast<void>(uri);
    SendSerialized(std::move(body));
  }
};

// Opens the dictionaries that options name into the speller; what went
// wrong, for the client to show (the server goes on with what opened), or
// an empty string.
using DictionarySetup = std::function<std::string(const ServerOptions&)>;

class LanguageServer {
 public:
  LanguageServer(speller::Speller& speller, Outbox& outbox, DictionarySetup setup);

  // One message body as the framing gave it. Never throws: anything wrong
  // with a request is its error response; with a notification, a
  // window/logMessage (the protocol lets no answer go to a notification).
  void HandleMessage(std::string_view body);
  // One message parsed already (by the thread that reads them).
  void HandleParsedMessage(Json message);

  // A header block the framing could not use.
  void HandleBadFrame(const std::string& problem);

  using Clock = PublishSchedule::Clock;

  // Whether there is work to do now: documents to check, diagnostics due.
  bool HasPendingWork() const;
  // When diagnostics that wait for their edits to pause fall due; none
  // when none wait.
  std::optional<Clock::time_point> NextWakeUp() const;

  // Checks at most lineBudget lines, and publishes the diagnostics of every
  // checked document whose time has come. Does nothing while a save of the
  // library's format holds the speller (after a short wait for it).
  void DoPendingWork(std::size_t lineBudget);

  // Called on the save worker after each save, to wake the caller's loop,
  // which then calls DoPendingWork; the failures are reported there.
  void SetWakeUp(std::function<void()> wakeUp) { wakeUp_ = std::move(wakeUp); }
  // For tests: the time the server goes by.
  void SetClock(std::function<Clock::time_point()> clock) { clock_ = std::move(clock); }
  // For tests: waits until no save is asked for or under way.
  void WaitForSaves();

  bool exitRequested() const { return exit_; }
  // The protocol's exit status: 0 when shutdown came before exit.
  int exitCode() const { return shutdown_ ? 0 : 1; }

  const DocumentChecker& checker() const { return checker_; }

 private:
  void Dispatch(const Json& message);
  void HandleRequest(const Json& id, const std::string& method, const Json& params);
  void HandleNotification(const std::string& method, const Json& params);

  Json Initialize(const Json& params);
  Json CodeAction(const Json& params);
  Json ExecuteCommand(const Json& params);
  void DidOpen(const Json& params);
  void DidChange(const Json& params);
  void DidClose(const Json& params);

  Document& OpenDocument(const Json& params);
  // After the known words changed: every open document is checked again.
  void RecheckAll();
  // Sends uri's diagnostics unless the client has them already.
  void Publish(const std::string& uri, const Document& document);
  // Forgets uri's text (and its marks in the editor), with a message why;
  // its edits are ignored until it is opened again.
  void Refuse(const std::string& uri, const std::string& why);
  std::size_t OpenBytes() const;
  // Reports the saves that failed since the last look.
  void ReportSaveFailures();
  // The server ran out of memory on a message or a document.
  void OutOfMemory(const std::string& uri);

  speller::Speller& speller_;
  Outbox& outbox_;
  DictionarySetup setup_;
  // The English list that finds passages to leave alone (null: none, or
  // the client turned it off), which the checker reads through
  // englishInUse_.
  std::unique_ptr<speller::EnglishWords> english_;
  const speller::EnglishWords* englishInUse_ = nullptr;
  DocumentChecker checker_;
  Severities severity_;
  std::size_t maxDiagnostics_ = ServerOptions().maxDiagnostics;
  std::size_t maxOpenBytes_ = ServerOptions().maxOpenBytes;
  bool initialized_ = false;
  bool shutdown_ = false;
  bool exit_ = false;
  std::map<std::string, Document, std::less<>> documents_;
  std::set<std::string, std::less<>> unchecked_;  // documents whose check is not complete
  PublishSchedule schedule_;
  // The diagnostics list last sent for each document, to send no copy.
  std::map<std::string, std::string, std::less<>> published_;
  // Documents not checked (over the size limit, out of memory) until
  // they are opened again.
  std::set<std::string, std::less<>> refused_;
  std::function<Clock::time_point()> clock_ = [] { return Clock::now(); };
  std::function<void()> wakeUp_;
  // Held by every use of the speller: the save worker uses it too.
  std::timed_mutex spellerMutex_;
  std::string personalPath_;  // the personal dictionary's file, or ""
  std::unique_ptr<SaveWorker> saver_;  // made at the first added word
};

}  // namespace stavkoll::lsp
