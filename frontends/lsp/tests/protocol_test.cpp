/*
 * Tests the nesting limit, the parsing of positions and the output of broken UTF-8. NestsTooDeep
 * works on raw text, while ParsePosition takes JSON that is already parsed.
 */
#include "protocol.h"

#include <gtest/gtest.h>

namespace stavkoll::lsp {
namespace {

// Nested(2) is "[[]]": valid JSON whose deepest level equals depth.
std::string Nested(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Protocol, NestingLimit) {
  EXPECT_FALSE(NestsTooDeep(Nested(kMaxJsonNesting)));
  EXPECT_TRUE(NestsTooDeep(Nested(kMaxJsonNesting + 1)));
  EXPECT_TRUE(NestsTooDeep(std::string(1000000, '{')));  // need not be valid
  // Brackets in strings are text, an escaped quote does not end a string.
  const std::string inString = "{\"text\": \"" + std::string(1000, '[') + "\\\"" +
                               std::string(1000, '{') + "\"}";
  EXPECT_FALSE(NestsTooDeep(inString));
}

TEST(Protocol, PositionsMustBeNonNegativeIntegers) {
  EXPECT_EQ(ParsePosition(Json::parse(R"({"line": 3, "character": 7})")).character, 7u);
  const char* const kBad[] = {
      R"({"line": -1, "character": 0})", R"({"line": 0, "character": 1.5})",
      R"({"line": "0", "character": 0})", R"({"line": 0})", R"([0, 0])", "null",
  };
  for (const char* text : kBad) {
    // Reaching ADD_FAILURE means that nothing was thrown; an exception of another type leaves the
    // loop and fails the test.
    try {
      ParsePosition(Json::parse(text));
      ADD_FAILURE() << text;
    } catch (const RequestError& e) {
      EXPECT_EQ(e.code(), ErrorCode::kInvalidParams) << text;
    }
  }
}

TEST(Protocol, SerializesBrokenUtf8WithReplacements) {
  // F6 followed by "r" is not valid UTF-8; that one byte becomes EF BF BD, which is U+FFFD, and
  // its neighbours stay.
  const std::string text = Serialized(Json{{"word", std::string("k\xF6rv")}});
  EXPECT_EQ(text, "{\"word\":\"k\xEF\xBF\xBDrv\"}");
}

}  // namespace
}  // namespace stavkoll::lsp
