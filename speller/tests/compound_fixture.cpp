/*
 * Compiles a compound text to the compact file's bytes and decodes them again, so a lexicon from
 * here has passed through parser, writer and reader. A failed step is reported with EXPECT, which
 * fails the test but lets the function go on.
 */
#include "compound_fixture.h"

#include <gtest/gtest.h>

#include "compound_file_reader.h"
#include "compound_file_writer.h"
#include "compound_text.h"
#include "windows1252.h"

namespace stavkoll::testing {

std::string FixtureCompoundFile(std::string_view text, bool holdsEveryWord) {
  compounds::CompoundData data;
  std::string error;
  EXPECT_TRUE(compounds::ParseCompoundText(text, data, error)) << error;
  // Set after parsing, so the argument overrides whatever the parse left there.
  data.options.holdsEveryWord = holdsEveryWord;
  const std::optional<std::string> bytes = compounds::EncodeCompoundFile(data, error);
  EXPECT_TRUE(bytes.has_value()) << error;
  // After a failed encode this returns an empty string, where value() would throw.
  return bytes.value_or("");
}

std::optional<compounds::CompoundLexicon> FixtureLexicon(std::string_view text,
                                                         bool holdsEveryWord) {
  std::string error;
  std::optional<compounds::CompoundLexicon> lexicon =
      compounds::DecodeCompoundFile(FixtureCompoundFile(text, holdsEveryWord), error);
  EXPECT_TRUE(lexicon.has_value()) << error;
  return lexicon;
}

std::string Cp1252(std::string_view utf8) {
  std::string out;
  EXPECT_EQ(text::Utf8ToWindows1252(utf8, out), text::ConversionProblem::kNone) << utf8;
  return out;
}

}  // namespace stavkoll::testing
