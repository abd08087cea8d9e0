// Property: any bytes on the language server's standard input, framed or
// not, JSON or not, with any sequence of requests and notifications (edits
// anywhere, in any order, interleaved with unfinished checks), never crash,
// hang or leak, and everything the server writes is a well-formed JSON-RPC
// message: a response to a request it read (a result or an error with a
// code of the protocol), or a notification with a method.
//
// Input: the bytes of standard input. The server knows a few Swedish words
// from a dictionary this target writes once; the client cannot name
// dictionary files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "language_server.h"
#include "message_framing.h"
#include "speller.h"

namespace {

using stavkoll::lsp::Json;

const char* const kWords[] = {"jag", "kommer", "hem", "och", "det", "är", "vackert", "väder",
                              "i", "Göteborg", "en", "katt", "hus", "vid", "sjön", "kod"};

stavkoll::speller::Speller& FixtureSpeller() {
  static stavkoll::speller::Speller* speller = [] {
    auto* s = new stavkoll::speller::Speller;
    std::error_code ignored;
    const std::filesystem::path path = std::filesystem::temp_directory_path(ignored) /
                                       ("stavkoll-lsp-fuzz-" + std::to_string(std::rand()) + ".dic");
    std::filesystem::remove(path, ignored);
    if (s->UsePersonalDictionary(path.string()) != TRV_OK) std::abort();
    for (const char* word : kWords) s->AddWord(word);
    if (s->SavePersonalDictionary() != TRV_OK) std::abort();
    return s;
  }();
  return *speller;
}

class CheckingOutbox : public stavkoll::lsp::Outbox {
 public:
  std::set<Json>* requestIds = nullptr;

  void Send(const Json& message) override {
    // What the client would read must parse back.
    const Json copy = Json::parse(stavkoll::lsp::Serialized(message));
    if (!copy.is_object() || copy.value("jsonrpc", "") != "2.0") std::abort();
    if (copy.contains("method")) {
      if (!copy["method"].is_string() || copy.contains("id")) std::abort();
      return;
    }
    if (!copy.contains("id") || copy.contains("result") == copy.contains("error")) std::abort();
    if (!copy["id"].is_null() && requestIds->count(copy["id"]) == 0) std::abort();
    if (copy.contains("error")) {
      const int code = copy["error"]["code"].get<int>();
      if (!(code == -32700 || code == -32600 || code == -32601 || code == -32602 ||
            code == -32603 || code == -32002 || code == -32803)) {
        std::abort();
      }
      if (!copy["error"]["message"].is_string()) std::abort();
    }
  }
};

// The ids of requests in body, as the server may answer them.
void NoteRequestId(const std::string& body, std::set<Json>& ids) {
  const Json message = Json::parse(body, nullptr, false);
  if (message.is_object() && message.contains("id")) ids.insert(message["id"]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  stavkoll::speller::Speller& speller = FixtureSpeller();
  std::set<Json> requestIds;
  CheckingOutbox outbox;
  outbox.requestIds = &requestIds;
  stavkoll::lsp::LanguageServer server(speller, outbox,
                                       [](const stavkoll::lsp::ServerOptions&) { return std::string(); });
  stavkoll::lsp::MemorySource source(
      std::string_view(reinterpret_cast<const char*>(data), size));
  stavkoll::lsp::MessageReader reader(source);
  std::string body;
  std::string problem;
  for (;;) {
    const stavkoll::lsp::FrameStatus status = reader.Next(body, problem);
    if (status == stavkoll::lsp::FrameStatus::kEnd) break;
    if (status == stavkoll::lsp::FrameStatus::kBadFrame) {
      server.HandleBadFrame(problem);
    } else {
      NoteRequestId(body, requestIds);
      server.HandleMessage(body);
    }
    if (server.exitRequested()) break;
    // As between messages in the program: a little checking, so that edits
    // land in half-checked documents.
    server.DoPendingWork(4);
  }
  while (server.HasPendingWork()) server.DoPendingWork(64);
  return 0;
}
