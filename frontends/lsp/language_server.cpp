/*
 * Turns each incoming message into state changes and replies. HandleMessage parses raw text and
 * passes it to HandleParsedMessage, and Dispatch then sends a message with an id to HandleRequest
 * and one without to HandleNotification. A request's outcome, exceptions included, becomes its
 * response, while a notification that fails is logged. The text notifications keep documents_,
 * unchecked_, schedule_, published_ and refused_ in step by URI; they mark documents for checking
 * but do not check them. Requests that use the speller hold spellerMutex_, which the save worker
 * shares.
 */
#include "language_server.h"

#include <new>

#include "code_actions.h"
#include "diagnostics.h"
#include "dictionary_setup.h"
#include "result_codes.h"

namespace stavkoll::lsp {
namespace {

// The protocol's TextDocumentSyncKind.Incremental.
constexpr int kIncrementalSync = 2;

// Null and numbers with a fraction fail: 1.5 is a JSON number but not an integer.
bool IsValidId(const Json& id) { return id.is_number_integer() || id.is_string(); }

// The document a message is about, or "" (never throws).
std::string UriOf(const Json& params) {
  if (!params.is_object()) return "";
  const auto document = params.find("textDocument");
  if (document == params.end() || !document->is_object()) return "";
  const auto uri = document->find("uri");
  return uri != document->end() && uri->is_string() ? uri->get<std::string>() : "";
}

std::string Megabytes(std::size_t bytes) {
  return std::to_string((bytes + (1u << 19)) >> 20) + " MB";
}

std::int64_t VersionOf(const Json& textDocument) {
  const Json& version = Member(textDocument, "version");
  if (!version.is_number_integer()) {
    throw RequestError(ErrorCode::kInvalidParams, "'version' is not an integer");
  }
  return version.get<std::int64_t>();
}

// Used where params are absent. As a static object it lets a const reference bind to either side
// of a conditional, with no copy and no temporary that could die early.
const Json kNoParams = nullptr;

}  // namespace

// The checker gets the address of englishInUse_, not its value. The pointer is still null here;
// Initialize sets it when a word list is found, and checker_ need not be rebuilt.
LanguageServer::LanguageServer(speller::Speller& speller, Outbox& outbox, DictionarySetup setup)
    : speller_(speller),
      outbox_(outbox),
      setup_(std::move(setup)),
      checker_(AsRunningText(speller, &englishInUse_)) {}

void LanguageServer::HandleMessage(std::string_view body) {
  try {
    // The depth is measured on the raw text, before a Json tree is built, so a message that is too
    // deep is never parsed. The id has not been read yet, hence the null one in the error.
    if (NestsTooDeep(body)) {
      outbox_.Send(ErrorResponse(nullptr, ErrorCode::kParseError,
                                 "the message nests deeper than " + std::to_string(kMaxJsonNesting) +
                                     " levels"));
      return;
    }
    Json message;
    try {
      message = Json::parse(body);
    } catch (const Json::exception& e) {
      outbox_.Send(ErrorResponse(nullptr, ErrorCode::kParseError, std::string("not JSON: ") + e.what()));
      return;
    }
    HandleParsedMessage(std::move(message));
  } catch (const std::bad_alloc&) {
    // Memory ran out in the depth check or the parse, where no document is known yet. A failure
    // inside Dispatch is caught in HandleParsedMessage, which can name one.
    OutOfMemory("");
  }
}

void LanguageServer::HandleParsedMessage(Json message) {
  ReportSaveFailures();
  try {
    // Dispatch only borrows the message, so it is still whole in the handler below, which reads
    // the document's URI from it. HandleRequest answers its own bad_alloc; HandleNotification
    // passes it on to here.
    Dispatch(message);
  } catch (const std::bad_alloc&) {
    const auto params = message.is_object() ? message.find("params") : message.end();
    OutOfMemory(message.is_object() && params != message.end() ? UriOf(*params) : "");
  }
}

void LanguageServer::Dispatch(const Json& message) {
  if (!message.is_object()) {
    outbox_.Send(ErrorResponse(nullptr, ErrorCode::kInvalidRequest, "a message must be an object"));
    return;
  }
  const bool hasId = message.contains("id");
  // A null id stands for both "absent" and "unusable"; hasId tells them apart. {"id": 1.5} and
  // {"id": null} are refused below, while a message with no id goes on as a notification.
  const Json id = hasId && IsValidId(message["id"]) ? message["id"] : Json(nullptr);
  if (hasId && id.is_null()) {
    outbox_.Send(ErrorResponse(nullptr, ErrorCode::kInvalidRequest, "an id must be a number or a string"));
    return;
  }
  if (!message.contains("method")) {
    // A client's answer to a request of ours; the server sends none that
    // need one.
    if (hasId && (message.contains("result") || message.contains("error"))) return;
    outbox_.Send(ErrorResponse(id, ErrorCode::kInvalidRequest, "the message has no method"));
    return;
  }
  if (!message["method"].is_string()) {
    // Without an id this is a notification, which may not be answered, so it is dropped.
    if (hasId) outbox_.Send(ErrorResponse(id, ErrorCode::kInvalidRequest, "the method is not a string"));
    return;
  }
  const std::string method = message["method"].get<std::string>();
  const Json& params = message.contains("params") ? message["params"] : kNoParams;
  if (hasId) {
    HandleRequest(id, method, params);
  } else {
    HandleNotification(method, params);
  }
}

void LanguageServer::HandleBadFrame(const std::string& problem) {
  outbox_.Send(ErrorResponse(nullptr, ErrorCode::kParseError, "unreadable message: " + problem));
  // A message dropped unread may have been a document's text: the user
  // would wonder why it has no marks.
  outbox_.Send(ShowMessage(MessageType::kWarning, std::string(kServerName) + ": a message was dropped: " + problem));
}

// Handlers return a result or throw, and the outcome becomes a response here alone. The catches
// run from special to general: Json::exception and bad_alloc both derive from std::exception, so
// with that one first, bad params would be reported as an internal error.
void LanguageServer::HandleRequest(const Json& id, const std::string& method, const Json& params) {
  try {
    if (shutdown_) throw RequestError(ErrorCode::kInvalidRequest, "the server is shutting down");
    if (!initialized_ && method != "initialize") {
      throw RequestError(ErrorCode::kServerNotInitialized, "initialize comes first");
    }
    Json result;
    if (method == "initialize") {
      result = Initialize(params);
    } else if (method == "shutdown") {
      // Only a flag, with a null result: messages are still taken until exit comes, and exitCode
      // then gives 0 instead of 1.
      shutdown_ = true;
    } else if (method == "textDocument/codeAction") {
      result = CodeAction(params);
    } else if (method == "workspace/executeCommand") {
      result = ExecuteCommand(params);
    } else {
      throw RequestError(ErrorCode::kMethodNotFound, "no method " + method);
    }
    outbox_.Send(Response(id, std::move(result)));
  } catch (const RequestError& e) {
    outbox_.Send(ErrorResponse(id, e.code(), e.what()));
  } catch (const Json::exception& e) {
    outbox_.Send(ErrorResponse(id, ErrorCode::kInvalidParams, e.what()));
  } catch (const std::bad_alloc&) {
    outbox_.Send(ErrorResponse(id, ErrorCode::kInternalError, "there is not memory enough to answer"));
  } catch (const std::exception& e) {
    outbox_.Send(ErrorResponse(id, ErrorCode::kInternalError, e.what()));
  }
}

void LanguageServer::HandleNotification(const std::string& method, const Json& params) {
  // Tested ahead of the guard below, since exit has to work before initialize and after shutdown
  // too.
  if (method == "exit") {
    exit_ = true;
    return;
  }
  // Before initialize the protocol drops notifications; after shutdown
  // only exit counts.
  if (!initialized_ || shutdown_) return;
  try {
    if (method == "textDocument/didOpen") {
      DidOpen(params);
    } else if (method == "textDocument/didChange") {
      DidChange(params);
    } else if (method == "textDocument/didClose") {
      DidClose(params);
    }
    // Anything else ("initialized", "$/cancelRequest", settings) needs
    // nothing: requests are answered as they come.
  } catch (const std::bad_alloc&) {
    // Passed on rather than logged, because HandleParsedMessage still has the message and can tell
    // which document it was about. This catch must stay before the general one, which would
    // swallow it.
    throw;
  } catch (const std::exception& e) {
    outbox_.Send(LogMessage(MessageType::kError, method + ": " + e.what()));
  }
}

Json LanguageServer::Initialize(const Json& params) {
  if (initialized_) throw RequestError(ErrorCode::kInvalidRequest, "initialize was sent already");
  if (!params.is_object()) throw RequestError(ErrorCode::kInvalidParams, "params must be an object");
  // Bad options and dictionaries that do not open cost the client those
  // alone: it is told, and the rest works.
  std::vector<std::string> problems;
  const ServerOptions options = ParseServerOptions(
      params.contains("initializationOptions") ? params["initializationOptions"] : kNoParams, problems);
  for (const std::string& problem : problems) {
    outbox_.Send(ShowMessage(MessageType::kWarning, std::string(kServerName) + ": " + problem));
  }
  const std::lock_guard<std::timed_mutex> speller(spellerMutex_);
  const std::string error = setup_(options);
  if (!error.empty()) outbox_.Send(ShowMessage(MessageType::kError, std::string(kServerName) + ": " + error));
  severity_ = {options.severity, options.likelySeverity};
  maxDiagnostics_ = options.maxDiagnostics;
  if (speller_.HasPersonalDictionary()) {
    personalPath_ = speller_.PersonalDictionaryPath();
  }
  maxOpenBytes_ = options.maxOpenBytes;
  if (options.foreignPassages) {
    std::vector<std::string> parts = speller::FindEnglishWords();
    if (!parts.empty()) {
      english_ = std::make_unique<speller::EnglishWords>(std::move(parts));
      englishInUse_ = english_.get();
    }
  }
  // Set after the steps that can fail: an exception in the setup leaves the server uninitialized,
  // and initialize can be sent again.
  initialized_ = true;
  const Json commands = Json::array({kAddWordCommand, kIgnoreWordCommand});
  return Json{{"capabilities",
               {{"positionEncoding", "utf-16"},
                {"textDocumentSync", {{"openClose", true}, {"change", kIncrementalSync}}},
                {"codeActionProvider", {{"codeActionKinds", Json::array({"quickfix"})}}},
                {"executeCommandProvider", {{"commands", commands}}}}},
              {"serverInfo", {{"name", kServerName}, {"version", STAVKOLL_VERSION}}}};
}

// The reference points into documents_, a map, so it survives changes to other entries but not the
// erasing of its own.
Document& LanguageServer::OpenDocument(const Json& params) {
  const std::string uri = StringMember(Member(params, "textDocument"), "uri");
  const auto it = documents_.find(uri);
  if (it == documents_.end()) throw RequestError(ErrorCode::kInvalidParams, uri + " is not open");
  return it->second;
}

void LanguageServer::DidOpen(const Json& params) {
  const Json& item = Member(params, "textDocument");
  const std::string uri = StringMember(item, "uri");
  const Json& text = Member(item, "text");
  if (!text.is_string()) throw RequestError(ErrorCode::kInvalidParams, "'text' is not a string");
  const std::string languageId = StringMember(item, "languageId");
  const std::int64_t version = VersionOf(item);
  // Every field has been read and checked by now, so a malformed didOpen changes nothing: an
  // earlier text or refusal stays as it was.
  refused_.erase(uri);
  const auto open = documents_.find(uri);
  // The text about to be replaced does not count. With a limit of 64 MB and 60 MB open, 10 of them
  // this document's, others is 50 MB and a new text of up to 14 MB fits; reaching the limit
  // exactly is allowed.
  const std::size_t others = OpenBytes() - (open != documents_.end() ? open->second.bytes() : 0);
  const std::size_t bytes = text.get_ref<const std::string&>().size();
  if (others + bytes > maxOpenBytes_) {
    Refuse(uri, uri + " (" + Megabytes(bytes) + ") is not checked: the open documents would take more than " +
                    Megabytes(maxOpenBytes_) + " (the option maxOpenMegabytes)");
    return;
  }
  // Erased first, because emplace leaves an existing entry alone and the new text would be lost.
  const bool reopened = documents_.erase(uri) > 0;
  documents_.emplace(uri, Document(languageId, version, text.get_ref<const std::string&>()));
  unchecked_.insert(uri);
  schedule_.Now(uri, clock_());
  // The new text counts; the client lost track of its own didClose.
  if (reopened) outbox_.Send(LogMessage(MessageType::kWarning, uri + " was open already"));
}

void LanguageServer::DidChange(const Json& params) {
  const std::string uri = StringMember(Member(params, "textDocument"), "uri");
  // Has to come before OpenDocument, which throws for a URI it does not find: each keystroke in a
  // refused document would log an error.
  if (refused_.contains(uri)) return;  // the client was told
  Document& document = OpenDocument(params);
  const std::int64_t version = VersionOf(Member(params, "textDocument"));
  const Json& changes = Member(params, "contentChanges");
  if (!changes.is_array()) throw RequestError(ErrorCode::kInvalidParams, "'contentChanges' is not a list");
  // Marked before the loop because a bad change throws halfway. The changes applied by then stay
  // in the document and still have to be checked.
  unchecked_.insert(uri);
  schedule_.Edited(uri, clock_());
  // Order matters: each range refers to the text the changes before it left. On "ab", inserting
  // "x" at 0 and then deleting characters 0 to 1 gives "ab" again.
  for (const Json& change : changes) {
    const std::string text = StringMember(change, "text");
    if (!change.contains("range")) {
      document.ReplaceAll(text);
      continue;
    }
    const Range range = ParseRange(change["range"]);
    if (document.Replace(range, text) != EditResult::kApplied) {
      // The edits behind this one were made to a text the server does not
      // have; the client has to send the document again.
      throw RequestError(ErrorCode::kInvalidParams,
                         "a change lies outside " + uri + " (" + std::to_string(document.lines().size()) +
                             " lines); the changes after it were dropped");
    }
  }
  // Reached only when every change was applied; after a failed one the document keeps its earlier
  // version.
  document.set_version(version);
  if (OpenBytes() > maxOpenBytes_) {
    Refuse(uri, uri + " (" + Megabytes(document.bytes()) + ") is no longer checked: the open documents "
                    "take more than " + Megabytes(maxOpenBytes_) + " (the option maxOpenMegabytes)");
  }
}

void LanguageServer::DidClose(const Json& params) {
  const std::string uri = StringMember(Member(params, "textDocument"), "uri");
  // A refused document may be missing from documents_, yet its didClose is in order. Only a URI
  // found in neither place is an error.
  const bool refused = refused_.erase(uri) > 0;
  if (documents_.erase(uri) == 0 && !refused) {
    throw RequestError(ErrorCode::kInvalidParams, uri + " is not open");
  }
  unchecked_.erase(uri);
  schedule_.Forget(uri);
  // Forgotten so that a document opened again under this URI is not compared with a list that the
  // empty one below has replaced.
  published_.erase(uri);
  // A closed document keeps no marks in the editor.
  outbox_.Send(Notification("textDocument/publishDiagnostics",
                            {{"uri", uri}, {"diagnostics", Json::array()}}));
}

Json LanguageServer::CodeAction(const Json& params) {
  const std::string uri = StringMember(Member(params, "textDocument"), "uri");
  const Document& document = OpenDocument(params);
  const Range range = ParseRange(Member(params, "range"));
  // Takes no lock itself: it relies on being called within CodeActions, while the lock below is
  // held.
  const SuggestFunction suggest = [this](std::string_view word) { return speller_.Suggest(word); };
  // A save holds the speller only for moments (and for the library's own
  // format, its write), never for a plain list's I/O.
  const std::lock_guard<std::timed_mutex> speller(spellerMutex_);
  return CodeActions(uri, document, range, checker_, suggest, severity_);
}

Json LanguageServer::ExecuteCommand(const Json& params) {
  const std::string command = StringMember(params, "command");
  if (command != kAddWordCommand && command != kIgnoreWordCommand) {
    throw RequestError(ErrorCode::kInvalidParams, "no command " + command);
  }
  const Json& arguments = Member(params, "arguments");
  if (!arguments.is_array() || arguments.size() != 1 || !arguments[0].is_string() ||
      arguments[0].get<std::string>().empty()) {
    throw RequestError(ErrorCode::kInvalidParams, command + " takes one word");
  }
  const std::string word = arguments[0].get<std::string>();
  // A control character (a NUL above all, which would cut the word short on
  // its way to the library) is in no word.
  for (const char c : word) {
    // The cast matters where char is signed: the first byte of "ö", 0xC3, would be -61 there,
    // below 0x20, and the word would be refused.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      throw RequestError(ErrorCode::kInvalidParams, command + ": a word has no control characters");
    }
  }
  // A "word" longer than any word the checker reads (a whole line the
  // client took for one) would go into the personal dictionary for good.
  if (word.size() > kLongestWord) {
    const std::string refusal = command + ": a word is at most " + std::to_string(kLongestWord) +
                                " bytes; this one has " + std::to_string(word.size());
    outbox_.Send(ShowMessage(MessageType::kWarning, refusal));
    throw RequestError(ErrorCode::kInvalidParams, refusal);
  }
  {
    // The block releases the speller before the save is requested, as the worker needs the same
    // mutex.
    const std::lock_guard<std::timed_mutex> speller(spellerMutex_);
    if (command == kIgnoreWordCommand) {
      speller_.AcceptForSession(word);
    } else {
      // A failed add does not end the command: the word still counts in this session, so the
      // recheck below is needed either way.
      const ResultCode rc = speller_.AddWord(word);
      if (rc != TRV_OK) {
        outbox_.Send(ShowMessage(MessageType::kWarning, "\"" + word + "\" is known in this session only: " +
                                                            speller::DescribeResult(rc)));
      }
    }
  }
  if (command == kAddWordCommand) {
    // The answer goes at once; a save that fails is reported when it ends,
    // and its words go with the next one.
    if (!saver_) saver_ = std::make_unique<SaveWorker>(speller_, spellerMutex_, personalPath_, wakeUp_);
    saver_->Request();
  }
  RecheckAll();
  return nullptr;
}

// The remembered findings are dropped because the texts did not change and would otherwise look up
// to date. One clock reading serves all documents, so they fall due together.
void LanguageServer::RecheckAll() {
  const Clock::time_point now = clock_();
  for (auto& [uri, document] : documents_) {
    DocumentChecker::ForgetFindings(document);
    unchecked_.insert(uri);
    schedule_.Now(uri, now);
  }
}

}  // namespace stavkoll::lsp
