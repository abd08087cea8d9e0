#include "document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utf16_columns.h"

namespace stavkoll::lsp {
namespace {

TEST(Utf16Columns, CountsCodeUnitsNotBytes) {
  // "å" is 2 bytes and 1 unit; "😀" 4 bytes and 2 units (a surrogate pair).
  const std::string line = "på 😀 x";
  struct Case {
    std::uint64_t column;
    std::size_t byte;
  } const kCases[] = {
      {0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 4},  // 4 is inside the pair: its start
      {5, 8}, {6, 9}, {7, 10}, {99, 10},       // past the end: the line's length
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ByteOffsetOfColumn(line, c.column), c.byte) << "column " << c.column;
  }
  EXPECT_EQ(ColumnOfByteOffset(line, 3), 2u);
  EXPECT_EQ(ColumnOfByteOffset(line, 8), 5u);
  EXPECT_EQ(ColumnOfByteOffset(line, line.size()), 7u);
}

TEST(Utf16Columns, BrokenBytesCountOneUnitEach) {
  const std::string line = "a\xC3\xFF" "b";
  EXPECT_EQ(ColumnOfByteOffset(line, line.size()), 4u);
  EXPECT_EQ(ByteOffsetOfColumn(line, 3), 3u);
}

// The cursor answers as ColumnOfByteOffset whatever the order of the
// offsets: ascending (a line's findings), back again, and inside a
// character (inside "å" and inside the pair).
TEST(Utf16Columns, TheCursorAgreesWithTheWalkFromTheStart) {
  const std::string line = "på 😀 x\xC3";
  const std::vector<std::vector<std::size_t>> orders = {
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
      {2, 2, 6, 5, 12, 0, 9, 3},
      {7, 1, 8, 6, 11, 10},
  };
  for (const std::vector<std::size_t>& order : orders) {
    ColumnCursor cursor(line);
    for (const std::size_t offset : order) {
      EXPECT_EQ(cursor.ColumnOf(offset), ColumnOfByteOffset(line, offset)) << "offset " << offset;
    }
  }
}

TEST(Document, SplitsAtEveryKindOfLineBreak) {
  const Document doc("plaintext", 1, "ett\r\ntvå\rtre\nfyra\n");
  ASSERT_EQ(doc.lines().size(), 5u);
  EXPECT_EQ(doc.lines()[0].eol, "\r\n");
  EXPECT_EQ(doc.lines()[1].text, "två");
  EXPECT_EQ(doc.lines()[1].eol, "\r");
  EXPECT_EQ(doc.lines()[3].text, "fyra");
  EXPECT_EQ(doc.lines()[4].text, "");
  EXPECT_EQ(doc.Text(), "ett\r\ntvå\rtre\nfyra\n");
}

// Each edit as an editor sends it, and the whole text it must leave.
struct EditCase {
  const char* name;
  const char* before;
  Range range;
  const char* text;
  const char* after;
};

class DocumentEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(DocumentEdit, LeavesTheTextTheClientHas) {
  const EditCase& c = GetParam();
  Document doc("plaintext", 1, c.before);
  ASSERT_EQ(doc.Replace(c.range, c.text), EditResult::kApplied);
  EXPECT_EQ(doc.Text(), c.after);
  // The limit on open documents goes by the size kept along the edits.
  EXPECT_EQ(doc.bytes(), std::string_view(c.after).size());
  // The lines are what splitting the new text gives, breaks included.
  const Document fresh("plaintext", 1, c.after);
  ASSERT_EQ(doc.lines().size(), fresh.lines().size());
  for (std::size_t i = 0; i < fresh.lines().size(); ++i) {
    EXPECT_EQ(doc.lines()[i].text, fresh.lines()[i].text) << i;
    EXPECT_EQ(doc.lines()[i].eol, fresh.lines()[i].eol) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentEdit,
    ::testing::Values(
        EditCase{"insert", "jag komer", {{0, 6}, {0, 6}}, "m", "jag kommer"},
        EditCase{"after_non_ascii", "på väg", {{0, 5}, {0, 6}}, "gen", "på vägen"},
        EditCase{"after_surrogate_pair", "😀 hus", {{0, 3}, {0, 6}}, "bil", "😀 bil"},
        EditCase{"join_lines", "ett\ntvå\ntre", {{0, 3}, {2, 0}}, " ", "ett tre"},
        EditCase{"split_line", "ett två", {{0, 3}, {0, 4}}, "\n", "ett\ntvå"},
        EditCase{"append_at_end", "ett\n", {{1, 0}, {1, 0}}, "två", "ett\ntvå"},
        EditCase{"delete_all", "ett\ntvå\n", {{0, 0}, {2, 0}}, "", ""},
        EditCase{"character_past_line_end", "ett\ntvå", {{0, 50}, {0, 50}}, "!", "ett!\ntvå"},
        EditCase{"crlf_kept", "ett\r\ntvå\r\n", {{1, 0}, {1, 3}}, "tre", "ett\r\ntre\r\n"},
        // A lone "\r" and a "\n" that come to meet are one line break.
        EditCase{"cr_meets_lf", "a\rb\n", {{1, 0}, {1, 1}}, "", "a\r\n"},
        EditCase{"cr_inserted_before_lf", "a\nb", {{0, 1}, {0, 1}}, "\r", "a\r\nb"},
        EditCase{"lf_inserted_after_cr", "a\rb", {{1, 0}, {1, 0}}, "\n", "a\r\nb"}),
    [](const ::testing::TestParamInfo<EditCase>& param) { return std::string(param.param.name); });

TEST(Document, RefusesRangesOutsideTheText) {
  const Range kRanges[] = {
      {{2, 0}, {2, 0}},  // a line past the last
      {{0, 0}, {7, 0}},
      {{1, 2}, {0, 1}},  // start after end
      {{0, 3}, {0, 1}},
  };
  for (const Range& range : kRanges) {
    Document doc("plaintext", 1, "ett\ntvå");
    EXPECT_EQ(doc.Replace(range, "x"), EditResult::kOutOfRange);
    EXPECT_EQ(doc.Text(), "ett\ntvå");
  }
}

// A line is read with its neighbours (a word broken at a line's end), so
// they go stale with it; the lines further off do not.
TEST(Document, OnlyTouchedLinesAndTheirNeighboursGoStale) {
  Document doc("plaintext", 1, "ett\ntvå\ntre\nfyra");
  for (Line& line : doc.lines()) line.check.stale = false;
  doc.set_checkedUpTo(4);
  ASSERT_EQ(doc.Replace({{1, 0}, {1, 3}}, "TVÅ"), EditResult::kApplied);
  ASSERT_EQ(doc.lines().size(), 4u);
  EXPECT_TRUE(doc.lines()[0].check.stale);
  EXPECT_TRUE(doc.lines()[1].check.stale);
  EXPECT_TRUE(doc.lines()[2].check.stale);
  EXPECT_FALSE(doc.lines()[3].check.stale);
  EXPECT_EQ(doc.checkedUpTo(), 0u);
}

}  // namespace
}  // namespace stavkoll::lsp
