#include "inbox.h"

#include <gtest/gtest.h>

namespace stavkoll::lsp {
namespace {

InboundFrame Parsed(const char* json) {
  InboundFrame frame;
  frame.kind = FrameKind::kMessage;
  frame.parsed = Json::parse(json);
  frame.bytes = std::string_view(json).size();
  return frame;
}

// An insertion of text at the start of line 0 of uri, as version.
std::string Edit(const char* uri, int version, const char* text) {
  return std::string(R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":")") +
         uri + R"(","version":)" + std::to_string(version) +
         R"(},"contentChanges":[{"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},"text":")" +
         text + R"("}]}})";
}

std::string WholeText(const char* uri, int version, const char* text) {
  return std::string(R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":")") +
         uri + R"(","version":)" + std::to_string(version) + R"(},"contentChanges":[{"text":")" + text +
         R"("}]}})";
}

// Only edits of one document one right behind the other become one: any
// other message between them, or another document, keeps the order the
// client meant.
TEST(Inbox, MergesOnlyEditsOfOneDocument) {
  struct Case {
    std::string earlier;
    std::string later;
    bool merged;
  };
  const Case cases[] = {
      {Edit("a", 1, "x"), Edit("a", 2, "y"), true},
      {Edit("a", 1, "x"), Edit("b", 2, "y"), false},
      {Edit("a", 1, "x"), R"({"jsonrpc":"2.0","id":1,"method":"textDocument/codeAction","params":{}})", false},
      {R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"a"}}})",
       Edit("a", 2, "y"), false},
      // A request with the method's name is no notification.
      {Edit("a", 1, "x"),
       R"({"jsonrpc":"2.0","id":3,"method":"textDocument/didChange","params":{"textDocument":{"uri":"a","version":2},"contentChanges":[]}})",
       false},
      // A version the server would refuse keeps its own error.
      {Edit("a", 1, "x"),
       R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"a","version":"2"},"contentChanges":[]}})",
       false},
  };
  for (const Case& c : cases) {
    InboundFrame earlier = Parsed(c.earlier.c_str());
    InboundFrame later = Parsed(c.later.c_str());
    EXPECT_EQ(MergeEdits(earlier, later), c.merged) << c.earlier << " + " << c.later;
  }
}

TEST(Inbox, MergedEditsApplyInOrderWithTheLastVersion) {
  Inbox inbox;
  inbox.Put(Parsed(Edit("a", 1, "x").c_str()));
  inbox.Put(Parsed(Edit("a", 2, "y").c_str()));
  inbox.Put(Parsed(WholeText("a", 3, "hela").c_str()));
  inbox.Put(Parsed(Edit("a", 4, "z").c_str()));
  inbox.Put(Parsed(Edit("b", 5, "w").c_str()));
  const std::optional<InboundFrame> first = inbox.TryTake();
  ASSERT_TRUE(first && first->parsed);
  const Json& params = (*first->parsed)["params"];
  EXPECT_EQ(params["textDocument"]["version"], 4);
  // The whole text makes the edits before it moot.
  ASSERT_EQ(params["contentChanges"].size(), 2u);
  EXPECT_EQ(params["contentChanges"][0]["text"], "hela");
  EXPECT_EQ(params["contentChanges"][1]["text"], "z");
  const std::optional<InboundFrame> second = inbox.TryTake();
  ASSERT_TRUE(second && second->parsed);
  EXPECT_EQ((*second->parsed)["params"]["textDocument"]["uri"], "b");
  EXPECT_FALSE(inbox.TryTake());
}

TEST(Inbox, TakeGivesUpAtTheDeadline) {
  Inbox inbox;
  EXPECT_FALSE(inbox.Take(Inbox::Clock::now() + std::chrono::milliseconds(1)));
  InboundFrame wake;
  wake.kind = FrameKind::kWake;
  inbox.Put(std::move(wake));
  const std::optional<InboundFrame> taken = inbox.Take(std::nullopt);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->kind, FrameKind::kWake);
}

// What the reader thread hands over: parsed messages, and the text of those
// that do not parse, for the server's error.
TEST(Inbox, ReadsFramesParsedOrWithTheirText) {
  const std::string good = R"({"jsonrpc":"2.0","method":"exit"})";
  const std::string bad = R"({"jsonrpc":)";
  const std::string input = FramedMessage(good) + FramedMessage(bad) + "Content-Type: x\r\n\r\n";
  MemorySource source(input);
  MessageReader reader(source);
  const InboundFrame first = ReadFrame(reader);
  ASSERT_EQ(first.kind, FrameKind::kMessage);
  ASSERT_TRUE(first.parsed);
  EXPECT_EQ((*first.parsed)["method"], "exit");
  const InboundFrame second = ReadFrame(reader);
  ASSERT_EQ(second.kind, FrameKind::kMessage);
  EXPECT_FALSE(second.parsed);
  EXPECT_EQ(second.body, bad);
  EXPECT_EQ(ReadFrame(reader).kind, FrameKind::kBadFrame);
  EXPECT_EQ(ReadFrame(reader).kind, FrameKind::kEnd);
}

}  // namespace
}  // namespace stavkoll::lsp
