#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "dictionary/pair_table.h"

namespace stavkoll::dictionary::pairs {
namespace {

struct Table {
  unsigned char bytes[kTableSize];
  Table() {
    for (unsigned c = 0; c < 256; ++c) {
      bytes[2 * c] = static_cast<unsigned char>(c);
      bytes[2 * c + 1] = 0;
    }
  }
  Table& Pair(unsigned code, unsigned char a, unsigned char b) {
    bytes[2 * code] = a;
    bytes[2 * code + 1] = b;
    return *this;
  }
};

std::uint32_t Read(const std::string& description, Table& t) {
  return ReadPairTable(reinterpret_cast<const unsigned char*>(description.data()),
                       static_cast<std::uint32_t>(description.size()), t.bytes);
}

TEST(PairTable, ReadsRunLengthCodedDescriptions) {
  Table t;
  // 128 literals, one group with code 128 = "ab", 127 literals.
  ASSERT_EQ(Read(std::string("\xFF\x00" "ab\xFE", 5), t), 5u);
  for (unsigned c = 0; c < 256; ++c) {
    if (c == 128) continue;
    EXPECT_TRUE(IsLiteral(t.bytes, static_cast<unsigned char>(c))) << c;
  }
  EXPECT_EQ(First(t.bytes, 128), 'a');
  EXPECT_EQ(Second(t.bytes, 128), 'b');

  Table literals;
  EXPECT_EQ(Read("\xFF\xFF", literals), 2u);
  for (unsigned c = 0; c < 256; ++c) EXPECT_TRUE(IsLiteral(literals.bytes, static_cast<unsigned char>(c)));
  // Bytes behind the description are not read.
  EXPECT_EQ(Read("\xFF\xFFrest", literals), 2u);
}

TEST(PairTable, RefusesDescriptionsThatEndEarlyOrPassTheLastCode) {
  const std::string kCases[] = {
      "",                                // nothing
      "\xFF",                            // 128 codes, then the end
      std::string("\xFF\x00", 2),        // a group announced, no code
      std::string("\xFF\x00" "a", 3),    // a pair without its second
      "\xFF\xFE\x81",                    // 128 + 127 + 2 passes 256
      std::string("\xFF\x7F", 2) + std::string(127, 'x'),  // 128 pairs, cut short
  };
  for (const std::string& d : kCases) {
    Table t;
    EXPECT_EQ(Read(d, t), 0u) << "description of " << d.size() << " bytes";
  }
}

TEST(PairTable, DescriptionsWrittenAreReadBackExactly) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    Table t;
    const int pairs = static_cast<int>(random() % 257);
    for (int i = 0; i < pairs; ++i) {
      const unsigned code = random() % 256;
      t.Pair(code, static_cast<unsigned char>(random()), static_cast<unsigned char>(random()));
    }
    unsigned char description[kMaxDescription];
    const std::size_t n = WritePairDescription(t.bytes, description);
    ASSERT_LE(n, kMaxDescription);
    Table back;
    ASSERT_EQ(ReadPairTable(description, static_cast<std::uint32_t>(n), back.bytes), n);
    for (unsigned c = 0; c < 256; ++c) {
      const auto code = static_cast<unsigned char>(c);
      ASSERT_EQ(IsLiteral(back.bytes, code), IsLiteral(t.bytes, code)) << c;
      if (!IsLiteral(t.bytes, code)) {
        ASSERT_EQ(First(back.bytes, code), First(t.bytes, code));
        ASSERT_EQ(Second(back.bytes, code), Second(t.bytes, code));
      }
    }
  }
}

TEST(PairTable, NulPositionsFollowTheExpansions) {
  Table t;
  t.Pair(200, 'n', 0).Pair(201, 'e', 200).Pair(202, 0, 'b').Pair(203, 'a', 'b');
  ASSERT_TRUE(CompleteNulPositions(t.bytes));
  EXPECT_EQ(NulPosition(t.bytes, 0), 0);
  EXPECT_EQ(NulPosition(t.bytes, 'a'), kNoNul);
  EXPECT_EQ(NulPosition(t.bytes, 200), 1);  // "n\0"
  EXPECT_EQ(NulPosition(t.bytes, 201), 2);  // "en\0"
  EXPECT_EQ(NulPosition(t.bytes, 202), 0);  // "\0b"
  EXPECT_EQ(NulPosition(t.bytes, 203), kNoNul);

  unsigned char stack[kStackSize];
  unsigned char out[16];
  const std::size_t n = ExpandCode(t.bytes, 201, stack, out, 0, sizeof out);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), n), std::string("en\0", 3));
  // A full buffer stops the expansion instead of overrunning it.
  EXPECT_EQ(ExpandCode(t.bytes, 201, stack, out, 0, 2), 2u);
}

TEST(PairTable, RefusesTablesASearchCouldNotUse) {
  struct Case {
    const char* what;
    Table table;
  };
  Table cycle;
  cycle.Pair(130, 131, 'a').Pair(131, 'b', 130);
  Table selfCycle;  // expands forever with a stack that never grows
  selfCycle.Pair(140, 'x', 140);
  Table twoNuls;
  twoNuls.Pair(150, 0, 'a').Pair(151, 'b', 150).Pair(152, 150, 151);
  Table huge;  // code 255 doubles 'a' thirteen times: 8 KiB
  huge.Pair(243, 'a', 'a');
  for (unsigned c = 244; c < 256; ++c) {
    huge.Pair(c, static_cast<unsigned char>(c - 1), static_cast<unsigned char>(c - 1));
  }
  Table lateNul;  // 256 bytes of 'a', then the NUL at index 256
  lateNul.Pair(100, 'a', 'a');
  for (unsigned c = 101; c < 108; ++c) {
    lateNul.Pair(c, static_cast<unsigned char>(c - 1), static_cast<unsigned char>(c - 1));
  }
  lateNul.Pair(108, 107, 0);
  for (Table* t : {&cycle, &selfCycle, &twoNuls, &huge, &lateNul}) {
    EXPECT_FALSE(CompleteNulPositions(t->bytes)) << (t - &cycle);
  }
}

TEST(PairTable, EncodeWordAppliesPairsFromTheHighestCodeDown) {
  Table t;
  // 250 = "bi" is applied first, then 240 = (250, 'l') can form "bil";
  // 245 = ('i', 'l') has no chance where 250 took the 'i'.
  t.Pair(250, 'b', 'i').Pair(245, 'i', 'l').Pair(240, 250, 'l').Pair(230, 240, 0);
  std::string s("bil\0", 4);
  auto* bytes = reinterpret_cast<unsigned char*>(s.data());
  s.resize(EncodeWord(t.bytes, bytes, s.size()));
  EXPECT_EQ(s, std::string(1, static_cast<char>(230)));

  // Non-overlapping, from the left: "aaa" with (a, a) gives the pair, then a.
  Table aa;
  aa.Pair(200, 'a', 'a');
  std::string a3 = "aaa";
  a3.resize(EncodeWord(aa.bytes, reinterpret_cast<unsigned char*>(a3.data()), 3));
  EXPECT_EQ(a3, std::string("\xC8" "a"));
}

}  // namespace
}  // namespace stavkoll::dictionary::pairs
