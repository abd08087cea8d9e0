// stavkoll-lsp: a language server (the Language Server Protocol over
// standard input and output) that reports unknown Swedish words in plain
// text, Markdown and Git commit messages, with the stavkoll library.
#include <chrono>
#include <iostream>
#include <memory>
#include <new>
#include <thread>

#include "dictionary_setup.h"
#include "inbox.h"
#include "language_server.h"
#include "protected_output.h"
#include "standard_streams.h"
#include "stream_outbox.h"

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
// However many messages wait, a step of checking every so often, so that a
// flood of edits does not hold the diagnostics back until it stops.
constexpr std::chrono::milliseconds kLongestWithoutStep{50};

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
      InboundFrame frame = ReadFrame(reader);
      const bool end = frame.kind == FrameKind::kEnd;
      try {
        inbox->Put(std::move(frame));
      } catch (const std::bad_alloc&) {
        // Merging edits ran out of memory: the client hears of it.
        InboundFrame dropped;
        dropped.kind = FrameKind::kBadFrame;
        dropped.problem = "there is not memory enough to keep a message";
        inbox->Put(std::move(dropped));
      }
      if (end) return;
    }
  }).detach();

  stavkoll::speller::Speller speller;
  StreamOutbox outbox(protocol);
  LanguageServer server(speller, outbox, [&speller](const ServerOptions& options) {
    return OpenDictionaries(options, speller);
  });
  server.SetWakeUp([inbox] {
    InboundFrame wake;
    wake.kind = FrameKind::kWake;
    inbox->Put(std::move(wake));
  });
  using Clock = LanguageServer::Clock;
  Clock::time_point lastStep = Clock::now();
  while (!server.exitRequested()) {
    std::optional<InboundFrame> frame =
        server.HasPendingWork() ? inbox->TryTake() : inbox->Take(server.NextWakeUp());
    if (!frame || (server.HasPendingWork() && Clock::now() - lastStep > kLongestWithoutStep)) {
      server.DoPendingWork(kLinesPerStep);
      lastStep = Clock::now();
      if (!frame) continue;
    }
    if (frame->kind == FrameKind::kEnd) break;
    if (frame->kind == FrameKind::kWake) {
      // A save ended: its failure, if any, is reported there.
      server.DoPendingWork(kLinesPerStep);
      continue;
    }
    if (frame->kind == FrameKind::kBadFrame) {
      server.HandleBadFrame(frame->problem);
    } else if (frame->parsed) {
      server.HandleParsedMessage(std::move(*frame->parsed));
    } else {
      server.HandleMessage(frame->body);
    }
  }
  return server.exitCode();
}
