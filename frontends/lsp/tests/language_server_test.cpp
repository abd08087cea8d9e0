#include "language_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace stavkoll::lsp {
namespace {

using std::chrono::milliseconds;

class RecordingOutbox : public Outbox {
 public:
  std::vector<Json> sent;
  void Send(const Json& message) override { sent.push_back(message); }
};

// The program's one speller, with no dictionary: every word is unknown,
// which is all these tests need of it.
speller::Speller& SharedSpeller() {
  static speller::Speller speller;
  return speller;
}

// A server on a clock the test moves.
class Session {
 public:
  explicit Session(const char* options = "{}")
      : server_(SharedSpeller(), outbox_, [](const ServerOptions&) { return std::string(); }) {
    server_.SetClock([this] { return now; });
    server_.HandleMessage(std::string(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"initializationOptions":)") +
                          options + "}}");
  }

  void Open(const std::string& text) {
    Notify("textDocument/didOpen", Json{{"textDocument",
                                         {{"uri", kUri}, {"languageId", "plaintext"}, {"version", 1}, {"text", text}}}});
  }

  void Insert(std::int64_t version, std::uint64_t line, std::uint64_t character, const std::string& text) {
    const Json at = PositionJson(line, character);
    Notify("textDocument/didChange",
           Json{{"textDocument", {{"uri", kUri}, {"version", version}}},
                {"contentChanges", Json::array({Json{{"range", {{"start", at}, {"end", at}}}, {"text", text}}})}});
  }

  // Everything the server can do at this moment.
  void Work() {
    while (server_.HasPendingWork()) server_.DoPendingWork(1000);
  }

  std::vector<Json> Sent(const char* method) const {
    std::vector<Json> out;
    for (const Json& m : outbox_.sent) {
      if (m.value("method", "") == method) out.push_back(m["params"]);
    }
    return out;
  }

  // The answer to initialize.
  Json Response() const {
    for (const Json& m : outbox_.sent) {
      if (m.contains("id")) return m;
    }
    return nullptr;
  }

  PublishSchedule::Clock::time_point now{};

 private:
  static constexpr const char* kUri = "file:///brev.txt";

  void Notify(const char* method, const Json& params) {
    server_.HandleMessage(Serialized(Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}));
  }

  RecordingOutbox outbox_;
  LanguageServer server_;
};

TEST(LanguageServer, PublishesAnEditOnceTheEditsPause) {
  Session session;
  session.Open("abc def\n");
  session.Work();
  ASSERT_EQ(session.Sent("textDocument/publishDiagnostics").size(), 1u);
  session.Insert(2, 0, 0, "xyz ");
  session.Work();
  session.now += PublishSchedule::kQuietTime - milliseconds(1);
  session.Work();
  EXPECT_EQ(session.Sent("textDocument/publishDiagnostics").size(), 1u) << "published before the pause";
  session.now += milliseconds(1);
  session.Work();
  const std::vector<Json> published = session.Sent("textDocument/publishDiagnostics");
  ASSERT_EQ(published.size(), 2u);
  EXPECT_EQ(published[1]["version"], 2);
  EXPECT_EQ(published[1]["diagnostics"].size(), 3u);
}

TEST(LanguageServer, SendsNothingWhenTheMarksStayAsTheyWere) {
  Session session;
  session.Open("abc def\n");
  session.Work();
  // Blanks behind the last word move no mark.
  session.Insert(2, 0, 7, "   ");
  session.now += PublishSchedule::kQuietTime;
  session.Work();
  EXPECT_EQ(session.Sent("textDocument/publishDiagnostics").size(), 1u);
  // A blank before the first moves both.
  session.Insert(3, 0, 0, " ");
  session.now += PublishSchedule::kQuietTime;
  session.Work();
  const std::vector<Json> published = session.Sent("textDocument/publishDiagnostics");
  ASSERT_EQ(published.size(), 2u);
  EXPECT_EQ(published[1]["version"], 3);
}

// Edits that never pause (a key held down, a script) still show their
// marks now and then, and once at the end.
TEST(LanguageServer, PublishesDuringEditsThatNeverPause) {
  Session session;
  session.Open("abc\n");
  session.Work();
  const milliseconds step{100};
  const int edits = 50;  // 5 s
  for (int k = 0; k < edits; ++k) {
    session.Insert(2 + k, 0, 0, "x");
    session.Work();
    session.now += step;
  }
  session.now += PublishSchedule::kQuietTime;
  session.Work();
  const std::vector<Json> published = session.Sent("textDocument/publishDiagnostics");
  // The open, one at 2.0 s and at 4.1 s, the last after the pause.
  ASSERT_EQ(published.size(), 4u);
  EXPECT_EQ(published.back()["version"], 1 + edits);
}

TEST(LanguageServer, ShowsABadOptionAndKeepsItsDefault) {
  Session session(R"({"severity": "bogus", "maxDiagnostics": 2})");
  ASSERT_TRUE(session.Response().contains("result")) << session.Response();
  const std::vector<Json> shown = session.Sent("window/showMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0]["message"].get<std::string>().find("'severity'"), std::string::npos);
  session.Open("abc def ghi\n");
  session.Work();
  const Json diagnostics = session.Sent("textDocument/publishDiagnostics").at(0)["diagnostics"];
  ASSERT_EQ(diagnostics.size(), 3u);  // two and the summary: the good option holds
  EXPECT_EQ(diagnostics[0]["severity"], static_cast<int>(Severity::kInformation));
  EXPECT_EQ(diagnostics[2]["code"], kMoreNotShownCode);
}

}  // namespace
}  // namespace stavkoll::lsp
