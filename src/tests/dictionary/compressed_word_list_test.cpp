#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/compressed_word_list.h"
#include "dictionary/file_format.h"
#include "dictionary/pair_table.h"
#include "dictionary/prefix_key.h"
#include "platform/memory_block.h"

namespace stavkoll::dictionary {
namespace {

enum class Coding { Stream, Word };
enum class Endings { Without, With };

template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

const std::string kLiterals = "\xFF\xFF";  // a table of literals only

// One block: description, code length (big-endian when bigEndian), the first
// word and its NUL when given, the codes.
std::string Block(const std::string& description, const std::string& codes,
                  const char* firstWord = nullptr, bool bigEndian = false) {
  unsigned char length[4];
  const auto n = static_cast<std::uint32_t>(codes.size());
  format::WriteLE32(length, bigEndian ? format::SwapLong(n) : n);
  std::string b = description + std::string(reinterpret_cast<char*>(length), 4);
  if (firstWord != nullptr) b += std::string(firstWord) + '\0';
  return b + codes;
}

// The description of a table with the given pairs (code, first, second).
std::string Description(const std::vector<std::array<unsigned, 3>>& pairList) {
  unsigned char table[pairs::kTableSize];
  for (unsigned c = 0; c < 256; ++c) table[2 * c] = static_cast<unsigned char>(c);
  for (const auto& p : pairList) {
    table[2 * p[0]] = static_cast<unsigned char>(p[1]);
    table[2 * p[0] + 1] = static_cast<unsigned char>(p[2]);
  }
  unsigned char out[pairs::kMaxDescription];
  const std::size_t n = pairs::WritePairDescription(table, out);
  return std::string(reinterpret_cast<char*>(out), n);
}

// A list loaded the way the loader does it: a block 16 bytes larger than
// the data with a NUL behind the data. loaded tells what Load answered.
std::unique_ptr<CompressedWordList> Loaded(const std::string& data, Coding coding,
                                           Endings endings = Endings::Without,
                                           bool swapped = false, bool* loaded = nullptr,
                                           Speedups speedups = Speedups::Built) {
  auto list = std::make_unique<CompressedWordList>(coding == Coding::Word ? 1 : 0,
                                                   endings == Endings::With ? 1 : 0, speedups);
  const auto size = static_cast<std::uint32_t>(data.size());
  platform::MemoryBlock block(platform::GlobalAlloc(size + 16));
  {
    const platform::BlockLock bytes(block.Get());
    std::memcpy(bytes.Bytes(), data.data(), data.size());
    bytes.Bytes()[size] = 0;
  }
  const bool ok = list->Load(std::move(block), size, swapped) == LoadResult::Built;
  if (loaded != nullptr) {
    *loaded = ok;
  } else {
    EXPECT_TRUE(ok);
  }
  return list;
}

bool LoadFails(const std::string& data, Coding coding) {
  bool loaded = true;
  Loaded(data, coding, Endings::Without, false, &loaded);
  return !loaded;
}

// Three stream-coded blocks of literal text; each block starts with a NUL.
const std::string kThreeStreamBlocks = Block(kLiterals, Bytes("\0apa\0bil\0bo\0")) +
                                       Block(kLiterals, Bytes("\0hus\0katt\0ko\0")) +
                                       Block(kLiterals, Bytes("\0ost\0tak\0ugn\0"));
// The same words word-coded: first words stored as text, not among the codes.
const std::string kThreeWordBlocks = Block(kLiterals, Bytes("bil\0bo\0"), "apa") +
                                     Block(kLiterals, Bytes("katt\0ko\0"), "hus") +
                                     Block(kLiterals, Bytes("tak\0ugn\0"), "ost");

TEST(CompressedWordList, FindsEveryWordInBothCodings) {
  for (const auto& [data, coding] : {std::pair{kThreeStreamBlocks, Coding::Stream},
                                     std::pair{kThreeWordBlocks, Coding::Word}}) {
    auto list = Loaded(data, coding);
    ASSERT_EQ(list->BlockCount(), 3u);
    EXPECT_STREQ(list->FirstWord(1), "hus");
    // The first words are found by the index alone, also the ones its
    // bisection never compares.
    for (const char* w : {"apa", "bil", "bo", "hus", "katt", "ko", "ost", "tak", "ugn"}) {
      EXPECT_TRUE(list->Contains(w)) << w;
    }
    // Before the first block, between words, behind the last one.
    for (const char* w : {"", "a", "ap", "apan", "bi", "hu", "kat", "kor", "p", "ugna", "zz"}) {
      EXPECT_FALSE(list->Contains(w)) << w;
    }
  }
}

TEST(CompressedWordList, ComparesBytesAsUnsigned) {
  // a (0x61) before ö (0xF6): a signed comparison would search the wrong way.
  auto stream = Loaded(Block(kLiterals, Bytes("\0apa\0arm\0\xF6l\0\xF6ra\0")), Coding::Stream);
  auto word = Loaded(Block(kLiterals, Bytes("arm\0\xE4ng\0\xF6l\0\xF6ra\0"), "apa"), Coding::Word);
  for (CompressedWordList* list : {stream.get(), word.get()}) {
    EXPECT_TRUE(list->Contains("\xF6l"));
    EXPECT_TRUE(list->Contains("\xF6ra"));
    EXPECT_TRUE(list->Contains("arm"));
    EXPECT_FALSE(list->Contains("\xF6"));
  }
  EXPECT_TRUE(word->Contains("\xE4ng"));
}

TEST(CompressedWordList, StreamCodesMayJoinEntries) {
  // Codes: NUL, "apa\0", "bil\0k", 'o', NUL. The entry "ko" begins inside a
  // code behind the NUL of "bil".
  const std::string description = Description({{0x80, 'a', 'p'},
                                               {0x81, 0x80, 'a'},
                                               {0x82, 0x81, 0},
                                               {0x86, 'i', 'l'},
                                               {0x85, 'b', 0x86},
                                               {0x83, 0x85, 0},
                                               {0x84, 0x83, 'k'}});
  auto list = Loaded(Block(description, Bytes("\0\x82\x84o\0")), Coding::Stream);
  EXPECT_STREQ(list->FirstWord(0), "apa");
  for (const char* w : {"apa", "bil", "ko"}) EXPECT_TRUE(list->Contains(w)) << w;
  for (const char* w : {"bilk", "k", "kob", "ap"}) EXPECT_FALSE(list->Contains(w)) << w;
}

TEST(CompressedWordList, WordCodedSearchCodesTheWord) {
  // 0x91 = "il", 0x90 = "il\0": "bil" is coded 'b', 0x90 (a pair of pairs
  // has a lower code than its parts, or coding the word would never make it).
  // A word holding a byte that the table uses as a pair cannot be in the block.
  const std::string description = Description({{0x90, 0x91, 0}, {0x91, 'i', 'l'}});
  auto list = Loaded(Block(description, Bytes("b\x90" "k\xF6p\0m\x90"), "apa"), Coding::Word);
  EXPECT_TRUE(list->Contains("bil"));
  EXPECT_TRUE(list->Contains("k\xF6p"));
  EXPECT_TRUE(list->Contains("mil"));
  for (const char* w : {"bi", "bila", "b\x90", "mi"}) EXPECT_FALSE(list->Contains(w)) << w;
}

TEST(CompressedWordList, FindsWordsWithEndingLists) {
  auto list = Loaded(Block(kLiterals, Bytes("\0apa\0bil\x01" "ar\x01" "en\0gris\0")),
                     Coding::Stream, Endings::With);
  for (const char* w : {"apa", "bil", "bilar", "bilen", "gris"}) EXPECT_TRUE(list->Contains(w)) << w;
  for (const char* w : {"bila", "bilarna", "bi", "bilr", "grisar"}) EXPECT_FALSE(list->Contains(w)) << w;

  // The first entry's stem is the block's first word; its endings are found
  // in the block.
  auto first = Loaded(Block(kLiterals, Bytes("\0bil\x01" "ar\0ko\0")), Coding::Stream, Endings::With);
  EXPECT_STREQ(first->FirstWord(0), "bil");
  EXPECT_TRUE(first->Contains("bilar"));
  EXPECT_TRUE(first->Contains("ko"));
}

TEST(CompressedWordList, BigEndianCodeLengthsLoadTheSameList) {
  const std::string le = Block(kLiterals, Bytes("\0apa\0bil\0")) + Block(kLiterals, Bytes("\0ko\0ost\0"));
  const std::string be = Block(kLiterals, Bytes("\0apa\0bil\0"), nullptr, true) +
                         Block(kLiterals, Bytes("\0ko\0ost\0"), nullptr, true);
  auto little = Loaded(le, Coding::Stream);
  auto big = Loaded(be, Coding::Stream, Endings::Without, true);
  ASSERT_EQ(big->BlockCount(), little->BlockCount());
  for (const char* w : {"apa", "bil", "ko", "ost", "bo", "zz"}) {
    EXPECT_EQ(big->Contains(w), little->Contains(w)) << w;
  }
  // Read the wrong way round, the first length reaches behind the end.
  EXPECT_TRUE(LoadFails(be, Coding::Stream));
}

TEST(CompressedWordList, HandsOutNoData) {
  auto list = Loaded(kThreeStreamBlocks, Coding::Stream);
  EXPECT_EQ(list->DataBlock(), nullptr);
  EXPECT_EQ(list->DataLength(), 0u);
  EXPECT_FALSE(list->SetData("apa", 4));
  EXPECT_TRUE(list->Contains("apa"));
}

TEST(CompressedWordList, NoDataMeansNoWords) {
  auto list = Loaded("", Coding::Stream);
  EXPECT_EQ(list->BlockCount(), 0u);
  EXPECT_FALSE(list->Contains("apa"));
  EXPECT_FALSE(list->Contains(""));
}

TEST(CompressedWordList, RefusesMalformedWordData) {
  struct Case {
    const char* what;
    std::string data;
    Coding coding;
  };
  const std::string length3("\x03\0\0\0", 4);
  const Case kCases[] = {
      {"description ends early", Block(kLiterals, Bytes("\0apa\0")) + "\xFF", Coding::Stream},
      {"description passes 256", "\xFF\xFE\x81" + length3 + "abc", Coding::Stream},
      {"code length cut short", kLiterals + std::string("\x03\0", 2), Coding::Stream},
      {"codes reach behind the end", kLiterals + std::string("\x09\0\0\0", 4) + "ab", Coding::Stream},
      {"first word without NUL", kLiterals + std::string(4, '\0') + "apa", Coding::Word},
      {"pair table with a cycle",
       Description({{0x80, 0x81, 'a'}, {0x81, 'b', 0x80}}) + length3 + "\0\x80\0", Coding::Stream},
      {"code expanding to two NULs", Description({{0x80, 0, 0}}) + length3 + "a\x80" "b",
       Coding::Stream},
  };
  for (const Case& c : kCases) EXPECT_TRUE(LoadFails(c.data, c.coding)) << c.what;
}

TEST(CompressedWordList, DamagedBlocksGiveAnswersAndEveryLookupEnds) {
  // Bytes that load but break the rules of well-formed blocks: entries out
  // of order, no NUL anywhere, blocks without codes, codes of 4 KiB that
  // never reach a NUL. The answers may be wrong; each lookup must end.
  std::vector<std::array<unsigned, 3>> doubling = {{0xF4, 'x', 'x'}};
  for (unsigned c = 0xF5; c <= 0xFF; ++c) doubling.push_back({c, c - 1, c - 1});
  const std::string longCodes = Description(doubling) + std::string("\x00\x10\0\0", 4) +
                                std::string(4096, '\xFF');
  const std::string kData[] = {
      Block(kLiterals, Bytes("\0ugn\0apa\0\0\0bil\0")),
      Block(kLiterals, "apabilko"),
      Block(kLiterals, "") + Block(kLiterals, Bytes("\0apa\0")) + Block(kLiterals, ""),
      longCodes,
  };
  const char* const kWords[] = {"", "a", "apa", "bil", "ko", "ugn", "xxxx", "\xFF", "zzzzzzzz"};
  for (const std::string& data : kData) {
    for (Coding coding : {Coding::Stream, Coding::Word}) {
      for (Endings endings : {Endings::Without, Endings::With}) {
        bool loaded = false;
        auto list = Loaded(data, coding, endings, false, &loaded);
        if (!loaded) continue;
        for (const char* w : kWords) list->Contains(w);
      }
    }
  }
  auto outOfOrder = Loaded(Block(kLiterals, Bytes("\0ugn\0apa\0bil\0")), Coding::Stream);
  EXPECT_TRUE(outOfOrder->Contains("ugn"));  // the first word, through the index
}

// The message goes to standard error: a host's standard output (an ispell
// pipe, a Python program's output) carries its own answers.
TEST(CompressedWordList, LongFirstWordIsCutWithAMessage) {
  const std::string longWord(1200, 'a');
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  auto list = Loaded(Block(kLiterals, '\0' + longWord + '\0' + "b" + '\0'), Coding::Stream);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "GSError1\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(std::strlen(list->FirstWord(0)), kMaxFirstWord);
  EXPECT_TRUE(list->Contains("b"));

  testing::internal::CaptureStderr();
  auto fits = Loaded(Block(kLiterals, '\0' + std::string(999, 'a') + '\0'), Coding::Stream);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(std::strlen(fits->FirstWord(0)), 999u);
}

// Every answer of list for words, asked twice: the second ask of a word is
// answered by the list's cache of recent lookups and must not differ.
void ExpectAnswers(CompressedWordList& list, const std::vector<std::string>& words, bool present) {
  for (int round = 0; round < 2; ++round) {
    for (const std::string& w : words) EXPECT_EQ(list.Contains(w.c_str()), present) << w;
  }
}

TEST(CompressedWordList, LongSharedPrefixesAndRepeatedAsksGiveTheSameAnswers) {
  // One stream-coded block of literals with 3000 entries, half of them
  // sharing 24 bytes, more than the bytes a block keeps of its top probes;
  // the rest short. Neighbours of every word are asked as well.
  std::vector<std::string> words;
  for (int i = 0; i < 1500; ++i) {
    char w[40];
    std::snprintf(w, sizeof w, "langtprefixlangtprefixab%04d", i);
    words.emplace_back(w);
    std::snprintf(w, sizeof w, "k%03d", i % 1000);
    words.emplace_back(w + std::string(static_cast<std::size_t>(i / 1000), 'q'));
  }
  std::sort(words.begin(), words.end());
  std::string stream(1, '\0');
  for (const std::string& w : words) stream += w + '\0';
  auto list = Loaded(Block(kLiterals, stream), Coding::Stream);
  ExpectAnswers(*list, words, true);
  std::vector<std::string> others;
  for (const std::string& w : words) {
    others.push_back(w + "0");
    others.push_back(w.substr(0, w.size() - 1));
  }
  others.erase(std::remove_if(others.begin(), others.end(),
                              [&words](const std::string& w) {
                                return std::binary_search(words.begin(), words.end(), w);
                              }),
               others.end());
  ExpectAnswers(*list, others, false);
}

TEST(CompressedWordList, BlockWithHugeExpansionsIsSearchedAsWell) {
  // Code 0x80 is "aa"; in the second table, 30 more codes of 4 KiB each
  // (doubling 'x' up to 2 KiB, then pairs of that) make the block's
  // expansions too large to keep, so its search walks the pairs instead.
  std::vector<std::array<unsigned, 3>> small = {{0x80, 'a', 'a'}};
  std::vector<std::array<unsigned, 3>> huge = small;
  huge.push_back({0xC0, 'x', 'x'});
  for (unsigned c = 0xC1; c <= 0xCA; ++c) huge.push_back({c, c - 1, c - 1});  // up to 2 KiB
  for (unsigned c = 0xD0; c < 0xD0 + 30; ++c) huge.push_back({c, 0xCA, 0xCA});
  const std::string codes = Bytes("\0\x80\x80" "c\0\x80" "b\0apa\0bil\0");
  for (const auto& pairList : {small, huge}) {
    for (Endings endings : {Endings::Without, Endings::With}) {
      auto list = Loaded(Block(Description(pairList), codes), Coding::Stream, endings);
      // 257 bytes of expansions kept and an entry index, or neither.
      EXPECT_EQ(list->ExpansionBytes() > 700, pairList.size() == 1);
      EXPECT_EQ(list->IndexedBlockCount(), pairList.size() == 1 ? 1u : 0u);
      ExpectAnswers(*list, {"apa", "aab", "aaaac", "bil"}, true);
      ExpectAnswers(*list, {"aa", "aaa", "aac", "ab", "bi", "bilx"}, false);
    }
  }
}

// Stream-coded text: a NUL, then the entries, each followed by a NUL.
std::string StreamText(const std::vector<std::string>& entries) {
  std::string text(1, '\0');
  for (const std::string& e : entries) text += e + '\0';
  return text;
}

// The words an entry stands for, and words next to them: cut short, made
// longer, changed in their last byte.
std::vector<std::string> WordsAround(const std::vector<std::string>& entries, Endings endings) {
  std::vector<std::string> words;
  for (const std::string& e : entries) {
    std::vector<std::string> forms = {e};
    if (endings == Endings::With) {
      forms.clear();
      std::size_t mark = e.find('\x01');
      const std::string stem = e.substr(0, mark);
      forms.push_back(stem);
      while (mark != std::string::npos) {
        const std::size_t next = e.find('\x01', mark + 1);
        forms.push_back(stem + e.substr(mark + 1, next == std::string::npos ? next : next - mark - 1));
        mark = next;
      }
    }
    for (const std::string& f : forms) {
      words.push_back(f);
      words.push_back(f + "a");
      words.push_back(f + "\xF6");
      words.push_back(f.substr(0, f.size() - 1));
      std::string changed = f;
      changed.back() = static_cast<char>(changed.back() + 1);
      words.push_back(changed);
    }
  }
  return words;
}

// The list as built answers every word as the bisection alone does.
void ExpectReferenceAnswers(const std::string& data, Endings endings,
                            const std::vector<std::string>& words) {
  auto built = Loaded(data, Coding::Stream, endings);
  auto reference = Loaded(data, Coding::Stream, endings, false, nullptr, Speedups::None);
  for (int round = 0; round < 2; ++round) {  // the second from the cache
    for (const std::string& w : words) {
      EXPECT_EQ(built->Contains(w.c_str()), reference->Contains(w.c_str())) << w;
    }
  }
}

TEST(CompressedWordList, IndexedSearchAnswersAsTheBisection) {
  // Entries that share their first 8 bytes or more, which their keys cannot
  // tell apart; short ones between them.
  std::vector<std::string> shared;
  for (int i = 0; i < 600; ++i) {
    char w[40];
    std::snprintf(w, sizeof w, "samma\xE5ttabyte%04d", i);
    shared.emplace_back(w);
    std::snprintf(w, sizeof w, "t%03d", i);
    shared.emplace_back(w);
  }
  std::sort(shared.begin(), shared.end());
  // Stems with endings, some a prefix of the next stem.
  const std::vector<std::string> withEndings = {
      "bil\x01" "ar\x01" "en",     "bilf\xF6rs\xE4kring\x01" "ar", "bo",
      "bok\x01" "en\x01" "s",      "bokstav",                         "bokstavlig\x01" "a\x01" "t",
      "\xF6l\x01" "en\x01" "et", "\xF6ra\x01" "t"};
  struct Case {
    const char* what;
    std::string data;
    Endings endings;
    std::vector<std::string> words;
  };
  std::vector<Case> cases;
  cases.push_back({"shared prefixes in one block", Block(kLiterals, StreamText(shared)),
                   Endings::Without, WordsAround(shared, Endings::Without)});
  // Words that hold an ending mark themselves, which the comparison lets
  // run over the entry's marks; the word filters leave them to the search.
  std::vector<std::string> aroundEndings = WordsAround(withEndings, Endings::With);
  for (const char* w : {"bil\x01" "ar", "bil\x01" "ar\x01" "en", "bok\x01", "\x01" "en"}) {
    aroundEndings.emplace_back(w);
  }
  cases.push_back({"endings", Block(kLiterals, StreamText(withEndings)), Endings::With,
                   aroundEndings});
  // Blocks whose first words share their first 8 bytes: the keys of the
  // first words tie, and their bytes choose the block.
  std::string blocks;
  for (std::size_t i = 0; i < shared.size(); i += 40) {
    const std::vector<std::string> part(shared.begin() + static_cast<std::ptrdiff_t>(i),
                                        shared.begin() + static_cast<std::ptrdiff_t>(std::min(i + 40, shared.size())));
    blocks += Block(kLiterals, StreamText(part));
  }
  cases.push_back({"first words alike", blocks, Endings::Without, WordsAround(shared, Endings::Without)});
  // Codes that join entries: "x\0a", 'a', NUL, "apa\0", "bil\0k", 'o', NUL;
  // the x in front of the first code's NUL belongs to no entry.
  const std::string joined = Description({{0x80, 'a', 'p'}, {0x81, 0x80, 'a'}, {0x82, 0x81, 0},
                                          {0x86, 'i', 'l'}, {0x85, 'b', 0x86}, {0x83, 0x85, 0},
                                          {0x84, 0x83, 'k'}, {0x87, 'x', 0}, {0x88, 0x87, 'a'}});
  cases.push_back({"codes that join entries", Block(joined, Bytes("\x88" "a\0\x82\x84o\0")),
                   Endings::Without, WordsAround({"aa", "apa", "bil", "ko", "x"}, Endings::Without)});
  cases.push_back({"last entry without its NUL", Block(kLiterals, Bytes("\0apa\0bil\0ko")),
                   Endings::With, WordsAround({"apa", "bil", "ko"}, Endings::Without)});
  // An entry longer than the readers read, in codes of 2 KiB ('x' doubled
  // up in 0xC0 to 0xCA), and enough short entries behind it that the block
  // gets a word filter: the entry's words are what the readers make of it,
  // and the filter must not hide them.
  std::vector<std::array<unsigned, 3>> doubling = {{0xC0, 'x', 'x'}};
  for (unsigned c = 0xC1; c <= 0xCA; ++c) doubling.push_back({c, c - 1, c - 1});
  std::vector<std::string> shortOnes;
  for (int i = 0; i < 600; ++i) {
    char w[8];
    std::snprintf(w, sizeof w, "b%03d", i);
    shortOnes.emplace_back(w);
  }
  std::vector<std::string> aroundLong = WordsAround(shortOnes, Endings::Without);
  for (std::size_t k : {0, 1, 32766, 32767, 32768, 32769, 34816}) {
    aroundLong.push_back("aa" + std::string(k, 'x'));
  }
  const std::string longEntry = Bytes("\0aa") + std::string(17, '\xCA');
  for (Endings endings : {Endings::Without, Endings::With}) {
    cases.push_back({"an entry past the readers' bound",
                     Block(Description(doubling), longEntry + StreamText(shortOnes)), endings,
                     aroundLong});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectReferenceAnswers(c.data, c.endings, c.words);
  }
}

TEST(CompressedWordList, IndexesBlocksWithFlatExpansionsAndFewEnoughCodes) {
  std::vector<std::string> many;  // more codes than an index position can hold
  for (int i = 0; i < 6000; ++i) {
    char w[16];
    std::snprintf(w, sizeof w, "w%05d", i);
    many.emplace_back(w);
  }
  const std::string big = StreamText(many);
  ASSERT_GT(big.size(), EntryIndex::kMaxCodes);
  auto list = Loaded(Block(kLiterals, big) + Block(kLiterals, Bytes("\0x\0y\0")), Coding::Stream);
  EXPECT_EQ(list->IndexedBlockCount(), 1u);
  // A block's word filter is made by its first lookup, not by the load.
  const std::size_t loaded = list->FilterBytes();
  EXPECT_FALSE(list->Contains("xa"));
  EXPECT_GT(list->FilterBytes(), loaded);
  ExpectReferenceAnswers(Block(kLiterals, big), Endings::Without, WordsAround(many, Endings::Without));
  // Word-coded blocks compare codes and keep no entry index.
  EXPECT_EQ(Loaded(kThreeWordBlocks, Coding::Word)->IndexedBlockCount(), 0u);
  EXPECT_EQ(Loaded(kThreeStreamBlocks, Coding::Stream)->IndexedBlockCount(), 3u);
}

TEST(PrefixKey, FromTheFirstEightBytesAsTheLookupCacheHoldsThem) {
  // Byte i in bits 8 i, zeros behind the NUL: the choice of a block takes
  // the key from there for a word the cache has read.
  for (const char* word : {"", "a", "\xF6l", "abcdefg", "abcdefgh", "abcdefghijklmn", "\xFF\x01\xE4"}) {
    const auto* w = reinterpret_cast<const unsigned char*>(word);
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < kPrefixKeyBytes && w[i] != 0; ++i) {
      bytes |= std::uint64_t{w[i]} << (8 * i);
    }
    EXPECT_EQ(PrefixKeyOfBytes(bytes), PrefixKey(w)) << word;
  }
}

}  // namespace
}  // namespace stavkoll::dictionary
