/*
 * Feeds byte strings to MessageReader and checks the frames that come out. ReadAll calls Next
 * until it reports kEnd and collects what came before, messages and bad frames alike. The tests
 * then look at the number of frames as well as their contents, since a reader that loses its place
 * in the input yields too many or too few.
 */
#include "message_framing.h"

#include <gtest/gtest.h>

#include <vector>

namespace stavkoll::lsp {
namespace {

struct Frame {
  FrameStatus status;
  std::string body;
};

std::vector<Frame> ReadAll(const std::string& input) {
  MemorySource source(input);
  MessageReader reader(source);
  std::vector<Frame> frames;
  for (;;) {
    // Frame and problem are new in each round, so a text left from an earlier bad frame cannot
    // satisfy the check below.
    Frame f{FrameStatus::kEnd, {}};
    std::string problem;
    f.status = reader.Next(f.body, problem);
    if (f.status == FrameStatus::kBadFrame) {
      EXPECT_FALSE(problem.empty());
    }
    // The end is not stored: an empty result means neither a message nor a bad frame was seen.
    if (f.status == FrameStatus::kEnd) return frames;
    frames.push_back(f);
  }
}

TEST(MessageFraming, ReadsWhatItWrites) {
  const std::string body = "{\"method\":\"x\",\"text\":\"rad\\r\\n\"}";
  const std::vector<Frame> frames = ReadAll(FramedMessage(body) + FramedMessage("{}"));
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].body, body);
  EXPECT_EQ(frames[1].body, "{}");
}

TEST(MessageFraming, HeaderVariants) {
  // The first header has a lower-case name, blanks around the number and a second field; the other
  // ends its lines with a bare LF and follows the first body directly.
  const std::vector<Frame> frames = ReadAll(
      "content-length:  2 \r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n{}"
      "Content-Length: 3\n\n[1]");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].body, "{}");
  EXPECT_EQ(frames[1].body, "[1]");
}

// A broken header costs its own frame; the message behind it is read.
TEST(MessageFraming, RecoversAfterBrokenHeaders) {
  const std::string good = FramedMessage("{}");
  // Each entry must cost exactly one frame. In the last one the length after the overlong line
  // still counts: unless "abcde" is skipped as a body, it would run into the next header.
  const std::string kBroken[] = {
      "Content-Type: x\r\n\r\n",                 // no length
      "Content-Length: zwei\r\n\r\n",            // not a number
      "Content-Length: -2\r\n\r\n",
      "nonsens\r\n\r\n",
      "Content-Length: " + std::string(40, '9') + "\r\n\r\n",
      "X-Long: " + std::string(kMaxHeaderLineBytes + 10, 'a') + "\r\nContent-Length: 5\r\n\r\nabcde",
  };
  for (const std::string& broken : kBroken) {
    const std::vector<Frame> frames = ReadAll(broken + good);
    ASSERT_EQ(frames.size(), 2u) << broken.substr(0, 40);
    EXPECT_EQ(frames[0].status, FrameStatus::kBadFrame);
    EXPECT_EQ(frames[1].status, FrameStatus::kMessage);
    EXPECT_EQ(frames[1].body, "{}");
  }
}

TEST(MessageFraming, OversizedBodyIsSkippedUnread) {
  // One byte over the limit. The body is really in the input, so the reader has to pass over
  // exactly that many bytes to find the "{}" behind it.
  const std::string length = std::to_string(kMaxMessageBytes + 1);
  std::string input = "Content-Length: " + length + "\r\n\r\n";
  input.append(kMaxMessageBytes + 1, ' ');
  input += FramedMessage("{}");
  const std::vector<Frame> frames = ReadAll(input);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].status, FrameStatus::kBadFrame);
  EXPECT_EQ(frames[1].body, "{}");
}

TEST(MessageFraming, TruncatedInputEnds) {
  // Two of ten promised bytes: the input ends inside the body, which gives kEnd and not a bad
  // frame.
  EXPECT_TRUE(ReadAll("Content-Length: 10\r\n\r\n{}").empty());
  EXPECT_TRUE(ReadAll("Content-Length: 10").empty());
  EXPECT_TRUE(ReadAll("").empty());
}

}  // namespace
}  // namespace stavkoll::lsp
