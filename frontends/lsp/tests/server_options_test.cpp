/*
 * Checks how a client's JSON options become a ServerOptions and a list of problems.
 * ParseServerOptions gives back a usable value even for wrong input, so the tests read both
 * results: the options for what was taken or left at its default, and the problems for what was
 * refused.
 */
#include "server_options.h"

#include <gtest/gtest.h>

namespace stavkoll::lsp {
namespace {

// json must be well-formed, since Json::parse throws otherwise; only the values in it may be
// wrong.
ServerOptions Parse(const char* json, std::vector<std::string>& problems) {
  return ParseServerOptions(Json::parse(json), problems);
}

// A likely compound written apart is a hint unless the client says
// otherwise; a certain one, and every unknown word, take "severity".
TEST(ServerOptions, ChoosesTheSeverityOfLikelyPairsApart) {
  std::vector<std::string> problems;
  const ServerOptions defaults = Parse(R"({"severity": "warning"})", problems);
  EXPECT_EQ(defaults.severity, Severity::kWarning);
  EXPECT_EQ(defaults.likelySeverity, Severity::kHint);
  // A severity may be a number or a name. This call shares problems with the one before, so the
  // check at the end covers both.
  const ServerOptions chosen = Parse(R"({"severity": 1, "likelySeverity": "information"})", problems);
  EXPECT_EQ(chosen.severity, Severity::kError);
  EXPECT_EQ(chosen.likelySeverity, Severity::kInformation);
  EXPECT_TRUE(problems.empty());
}

// One wrong option must not cost the editor its checking: it keeps its
// default, the others are taken, and the problem names it.
TEST(ServerOptions, KeepsTheDefaultOfAWrongOptionAndNamesIt) {
  struct Case {
    const char* json;
    const char* named;
  };
  // Every row also holds a valid "severity", which shows that the wrong option does not stop the
  // others from being read.
  const Case cases[] = {
      {R"({"likelySeverity": "loud", "severity": "hint"})", "likelySeverity"},
      {R"({"likelySeverity": 5, "severity": "hint"})", "likelySeverity"},
      {R"({"likelySeverity": null, "severity": "hint"})", "likelySeverity"},
      {R"({"dictionaries": ["sv_SE", 3], "severity": "hint"})", "dictionaries"},
      {R"({"personalDictionary": false, "severity": "hint"})", "personalDictionary"},
      {R"({"foreignPassages": "yes", "severity": "hint"})", "foreignPassages"},
      {R"({"maxDiagnostics": 0, "severity": "hint"})", "maxDiagnostics"},
      {R"({"maxDiagnostics": -5, "severity": "hint"})", "maxDiagnostics"},
      {R"({"maxDiagnostics": 2.5, "severity": "hint"})", "maxDiagnostics"},
      {R"({"maxDiagnostics": 1e12, "severity": "hint"})", "maxDiagnostics"},
      {R"({"maxOpenMegabytes": "a lot", "severity": "hint"})", "maxOpenMegabytes"},
  };
  // Compared with a default-constructed value and not with literals, so a changed default needs no
  // change here.
  const ServerOptions defaults;
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    const ServerOptions parsed = Parse(c.json, problems);
    EXPECT_EQ(parsed.severity, Severity::kHint) << c.json;
    EXPECT_EQ(parsed.likelySeverity, defaults.likelySeverity) << c.json;
    // Holds for the row with "sv_SE" and 3 as well: one wrong element drops the whole list, not
    // just itself.
    EXPECT_TRUE(parsed.dictionaries.empty()) << c.json;
    EXPECT_TRUE(parsed.personalDictionary.empty()) << c.json;
    EXPECT_EQ(parsed.foreignPassages, defaults.foreignPassages) << c.json;
    EXPECT_EQ(parsed.maxDiagnostics, defaults.maxDiagnostics) << c.json;
    EXPECT_EQ(parsed.maxOpenBytes, defaults.maxOpenBytes) << c.json;
    // Exactly one, so the valid option raises no complaint; it must also hold before problems[0]
    // is read.
    ASSERT_EQ(problems.size(), 1u) << c.json;
    EXPECT_NE(problems[0].find(c.named), std::string::npos) << problems[0];
  }
}

TEST(ServerOptions, TakesTheLimits) {
  std::vector<std::string> problems;
  const ServerOptions parsed = Parse(R"({"maxDiagnostics": 1, "maxOpenMegabytes": 2})", problems);
  EXPECT_EQ(parsed.maxDiagnostics, 1u);
  // Megabytes are counted as 2^20 bytes, so 2 gives 2,097,152. The 1 above is the smallest
  // maxDiagnostics that can pass, as 0 is refused.
  EXPECT_EQ(parsed.maxOpenBytes, std::size_t{2} << 20);
  EXPECT_TRUE(problems.empty());
  std::vector<std::string> notAnObject;
  (void)ParseServerOptions(Json::array(), notAnObject);
  // Options that are not an object at all are reported as a single problem, not thrown.
  EXPECT_EQ(notAnObject.size(), 1u);
}

}  // namespace
}  // namespace stavkoll::lsp
