// stavkoll-lsp: a language server (the Language Server Protocol over
// standard input and output) that reports unknown Swedish words in plain
// text, Markdown and Git commit messages, with the stavkoll library.
#include <iostream>
#include <memory>
#include <thread>

#include "dictionary_setup.h"
#include "inbox.h"
#include "language_server.h"
#include "protected_output.h"
#include "standard_streams.h"

namespace {

using namespace stavkoll::lsp;

constexpr const char* kUsage =
    "usage: stavkoll-lsp [--stdio]\n"
    "A language server over standard input and output; an editor starts it.\n"
    "\n"
    "  --stdio           talk the protocol on standard input and output (the default)\n"
    "  --version         print the version\n"
    "  -h, --help        print this help\n";

// Lines checked between two looks at the inbox: a few milliseconds of work.
constexpr std::size_t kLinesPerStep = 256;

class StreamOutbox : public Outbox {
 public:
  explicit StreamOutbox(int fd) : fd_(fd) {}
  void Send(const Json& message) override {
    // A client that went away ends the session at the next read.
    WriteAll(fd_, FramedMessage(Serialized(message)));
  }

 private:
  int fd_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string arg = argv[1];
    if (arg == "--version") {
      std::cout << "stavkoll-lsp " << STAVKOLL_VERSION << "\n";
      return 0;
    }
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg != "--stdio") {
      std::cerr << kUsage;
      return 2;
    }
  }
  const int protocol = stavkoll::speller::ProtectStandardOutput();
  if (protocol < 0) {
    std::cerr << "stavkoll-lsp: cannot set up the protocol stream on standard output\n";
    return 2;
  }
  // The reader may still wait in read() when main returns; the inbox stays
  // alive for it.
  const auto inbox = std::make_shared<Inbox>();
  std::thread([inbox] {
    StandardInput input;
    MessageReader reader(input);
    for (;;) {
      InboundFrame frame;
      frame.status = reader.Next(frame.body, frame.problem);
      const bool end = frame.status == FrameStatus::kEnd;
      inbox->Put(std::move(frame));
      if (end) return;
    }
  }).detach();

  stavkoll::speller::Speller speller;
  StreamOutbox outbox(protocol);
  LanguageServer server(speller, outbox, [&speller](const ServerOptions& options) {
    return OpenDictionaries(options, speller);
  });
  while (!server.exitRequested()) {
    std::optional<InboundFrame> frame = server.HasPendingWork() ? inbox->TryTake() : inbox->Take();
    if (!frame) {
      server.DoPendingWork(kLinesPerStep);
      continue;
    }
    if (frame->status == FrameStatus::kEnd) break;
    if (frame->status == FrameStatus::kBadFrame) {
      server.HandleBadFrame(frame->problem);
    } else {
      server.HandleMessage(frame->body);
    }
  }
  return server.exitCode();
}
