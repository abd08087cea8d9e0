// The server's side of the protocol: takes one message at a time, keeps the
// open documents, and answers through an Outbox. It never blocks on a big
// document: checking is work that the caller runs in bounded steps between
// messages (DoPendingWork), and diagnostics go out when a document's check
// is complete, so a burst of edits costs one publication.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "diagnostics.h"
#include "document.h"
#include "document_checker.h"
#include "english_words.h"
#include "protocol.h"
#include "server_options.h"
#include "speller.h"

namespace stavkoll::lsp {

class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void Send(const Json& message) = 0;
};

// Opens the dictionaries that options name into the speller; an error
// message for the client, or an empty string.
using DictionarySetup = std::function<std::string(const ServerOptions&)>;

class LanguageServer {
 public:
  LanguageServer(speller::Speller& speller, Outbox& outbox, DictionarySetup setup);

  // One message body as the framing gave it. Never throws: anything wrong
  // with a request is its error response; with a notification, a
  // window/logMessage (the protocol lets no answer go to a notification).
  void HandleMessage(std::string_view body);

  // A header block the framing could not use.
  void HandleBadFrame(const std::string& problem);

  // Whether documents wait for their check.
  bool HasPendingWork() const { return !pending_.empty(); }

  // Checks at most lineBudget lines, and publishes the diagnostics of every
  // document whose check it completes.
  void DoPendingWork(std::size_t lineBudget);

  bool exitRequested() const { return exit_; }
  // The protocol's exit status: 0 when shutdown came before exit.
  int exitCode() const { return shutdown_ ? 0 : 1; }

  const DocumentChecker& checker() const { return checker_; }

 private:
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
  bool initialized_ = false;
  bool shutdown_ = false;
  bool exit_ = false;
  std::map<std::string, Document, std::less<>> documents_;
  std::set<std::string, std::less<>> pending_;
};

}  // namespace stavkoll::lsp
