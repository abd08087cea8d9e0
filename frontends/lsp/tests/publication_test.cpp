#include <gtest/gtest.h>

#include "diagnostics.h"
#include "publish_schedule.h"

namespace stavkoll::lsp {
namespace {

// A document whose lines hold the given numbers of unknown words, each a
// word "zq" at the line's start and every 3 bytes after.
Document WithFindings(std::initializer_list<std::size_t> perLine) {
  std::string text;
  for (const std::size_t n : perLine) {
    for (std::size_t k = 0; k < n; ++k) text += "zq ";
    text += "\n";
  }
  Document document("plaintext", 7, text);
  std::size_t i = 0;
  for (const std::size_t n : perLine) {
    for (std::size_t k = 0; k < n; ++k) document.lines()[i].check.findings.push_back({3 * k, 2, {}, {}, {}});
    ++i;
  }
  return document;
}

TEST(Publication, CapsTheDiagnosticsWithOneSummaryAtTheFirstLeftOut) {
  struct Case {
    std::size_t cap;
    std::size_t shown;
    bool summary;
    std::uint64_t summaryLine, summaryCharacter;
  } const cases[] = {
      {100, 6, false, 0, 0},
      {6, 6, false, 0, 0},  // exactly the cap: nothing left out
      {5, 5, true, 3, 0},   // over an empty line
      {2, 2, true, 0, 6},   // inside a line
      {1, 1, true, 0, 3},
  };
  const Document document = WithFindings({3, 0, 2, 1});
  for (const Case& c : cases) {
    const Publication publication = BuildPublication("file:///a", document, Severities{}, c.cap);
    const Json message = Json::parse(publication.body);
    EXPECT_EQ(message["method"], "textDocument/publishDiagnostics");
    EXPECT_EQ(message["params"]["version"], 7);
    const Json& diagnostics = message["params"]["diagnostics"];
    EXPECT_EQ(publication.total, 6u);
    EXPECT_EQ(publication.shown, c.shown);
    ASSERT_EQ(diagnostics.size(), c.shown + (c.summary ? 1 : 0)) << "cap " << c.cap;
    for (std::size_t k = 0; k < c.shown; ++k) EXPECT_FALSE(diagnostics[k].contains("code"));
    if (!c.summary) continue;
    const Json& summary = diagnostics.back();
    EXPECT_EQ(summary["code"], kMoreNotShownCode);
    EXPECT_EQ(summary["range"]["start"], PositionJson(c.summaryLine, c.summaryCharacter)) << "cap " << c.cap;
    EXPECT_EQ(summary["message"].get<std::string>().rfind(std::to_string(6 - c.shown) + " more", 0), 0u)
        << summary["message"];
  }
}

// The server compares the diagnostics alone: a new version with the same
// marks sends nothing, a moved mark does.
TEST(Publication, DiagnosticsLeaveTheVersionOut) {
  Document document = WithFindings({2});
  const Publication first = BuildPublication("file:///a", document, Severities{}, 10);
  document.set_version(8);
  const Publication second = BuildPublication("file:///a", document, Severities{}, 10);
  EXPECT_NE(first.body, second.body);
  EXPECT_EQ(first.diagnostics(), second.diagnostics());
  document.lines()[0].check.findings[1].byteOffset = 4;
  EXPECT_NE(BuildPublication("file:///a", document, Severities{}, 10).diagnostics(), first.diagnostics());
}

TEST(PublishSchedule, WaitsForAPauseButNotForEver) {
  using Clock = PublishSchedule::Clock;
  using std::chrono::milliseconds;
  PublishSchedule schedule;
  const Clock::time_point t0{};
  // A keystroke every 100 ms: never a pause, so the longest wait decides.
  for (int k = 0; k * 100 < PublishSchedule::kLongestWait.count(); ++k) {
    const Clock::time_point now = t0 + milliseconds(100 * k);
    schedule.Edited("a", now);
    EXPECT_FALSE(schedule.IsDue("a", now + milliseconds(99))) << k;
  }
  EXPECT_TRUE(schedule.IsDue("a", t0 + PublishSchedule::kLongestWait));
  schedule.Forget("a");
  // One keystroke: due after the quiet time; an open: at once.
  schedule.Edited("a", t0);
  EXPECT_FALSE(schedule.IsDue("a", t0 + PublishSchedule::kQuietTime - milliseconds(1)));
  EXPECT_TRUE(schedule.IsDue("a", t0 + PublishSchedule::kQuietTime));
  schedule.Now("b", t0);
  EXPECT_TRUE(schedule.IsDue("b", t0));
  EXPECT_FALSE(schedule.IsDue("c", t0 + milliseconds(5000)));
}

}  // namespace
}  // namespace stavkoll::lsp
