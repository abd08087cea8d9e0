#include "server_options.h"

#include <gtest/gtest.h>

namespace stavkoll::lsp {
namespace {

// A likely compound written apart is a hint unless the client says
// otherwise; a certain one, and every unknown word, take "severity".
TEST(ServerOptions, ChoosesTheSeverityOfLikelyPairsApart) {
  const ServerOptions defaults = ParseServerOptions(Json::parse(R"({"severity": "warning"})"));
  EXPECT_EQ(defaults.severity, Severity::kWarning);
  EXPECT_EQ(defaults.likelySeverity, Severity::kHint);
  const ServerOptions chosen =
      ParseServerOptions(Json::parse(R"({"severity": 1, "likelySeverity": "information"})"));
  EXPECT_EQ(chosen.severity, Severity::kError);
  EXPECT_EQ(chosen.likelySeverity, Severity::kInformation);
  for (const char* wrong : {R"({"likelySeverity": "loud"})", R"({"likelySeverity": 5})",
                            R"({"likelySeverity": null})"}) {
    try {
      (void)ParseServerOptions(Json::parse(wrong));
      ADD_FAILURE() << wrong << " was accepted";
    } catch (const RequestError& e) {
      EXPECT_NE(std::string(e.what()).find("likelySeverity"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace stavkoll::lsp
