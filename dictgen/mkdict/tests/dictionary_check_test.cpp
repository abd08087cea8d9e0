#include "dictionary_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <cstring>
#include <memory>
#include <random>

#include "dictionary/compressed_word_list.h"
#include "dictionary/file_format.h"
#include "dictionary/plain_word_list.h"
#include "dictionary_dump.h"
#include "dictionary_writer.h"
#include "platform/memory_block.h"

namespace {

namespace mk = stavkoll::mkdict;
namespace format = stavkoll::dictionary::format;

// Enough words for several blocks of 64 bytes, with ending groups.
std::vector<std::string> Words() {
  std::vector<std::string> words;
  for (const char* stem : {"apa", "bil", "hus", "katt", "ko", "sol", "tak", "v\xE4g"}) {
    for (const char* ending : {"", "ar", "arna", "en", "ens"}) words.push_back(std::string(stem) + ending);
  }
  std::sort(words.begin(), words.end());
  return words;
}

mk::DictionaryOptions Options(bool compressed, mk::Coding coding, bool endings, bool bigEndian) {
  mk::DictionaryOptions o;
  o.compressed = compressed;
  o.coding = coding;
  o.withEndings = endings;
  o.charset = bigEndian ? mk::TextCharset::MacRoman : mk::TextCharset::Windows1252;
  o.blockSize = 64;
  return o;
}

std::uint32_t WordDataOffset(const std::string& file) {
  return format::ReadLE32(reinterpret_cast<const unsigned char*>(file.data()) +
                          format::kWordDataOffset);
}

TEST(DictionaryCheck, AcceptsWhatTheCompilerWritesInEveryLayout) {
  struct Case {
    const char* name;
    mk::DictionaryOptions options;
  };
  const Case cases[] = {
      {"stream with endings", Options(true, mk::Coding::Stream, true, false)},
      {"stream without endings", Options(true, mk::Coding::Stream, false, false)},
      {"word-coded", Options(true, mk::Coding::Word, false, false)},
      {"word-coded WB", Options(true, mk::Coding::Word, false, true)},
      {"stream WB", Options(true, mk::Coding::Stream, true, true)},
      {"plain", Options(false, mk::Coding::Stream, false, false)},
      {"plain with endings", Options(false, mk::Coding::Stream, true, false)},
  };
  for (const Case& c : cases) {
    const mk::CheckResult r = mk::CheckDictionary(mk::BuildDictionary(Words(), c.options));
    EXPECT_TRUE(r.ok) << c.name << ": " << r.where << ": " << r.fault;
    if (c.options.compressed) {
      EXPECT_GE(r.blocks, 2u) << c.name;
    }
  }
}

// Damage of one kind in a file the compiler wrote, and where the check must
// find it.
TEST(DictionaryCheck, NamesTheFirstBadBlock) {
  const std::string stream = mk::BuildDictionary(Words(), Options(true, mk::Coding::Stream, true, false));
  const mk::CheckResult sound = mk::CheckDictionary(stream);
  ASSERT_TRUE(sound.ok);

  // A code length that reaches behind the end: the first block's layout is
  // the first one that cannot be read (with a header that promises only the
  // bytes that are there; else the header is at fault, as below).
  std::string cut = stream.substr(0, WordDataOffset(stream) + 8);
  format::WriteLE32(reinterpret_cast<unsigned char*>(cut.data()) + format::kWordDataLength, 8);
  mk::CheckResult r = mk::CheckDictionary(cut);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.where.rfind("block 1,", 0), 0u) << r.where;

  // Every code byte of the last block made the same: its entries no longer
  // ascend (or no longer end), and the blocks before it are sound.
  std::string flat = stream;
  std::fill(flat.end() - 6, flat.end(), flat[flat.size() - 7]);
  r = mk::CheckDictionary(flat);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.blocks, sound.blocks) << r.where << ": " << r.fault;

  EXPECT_FALSE(mk::CheckDictionary(stream.substr(0, 100)).ok);
  EXPECT_EQ(mk::CheckDictionary("XP" + stream.substr(2)).where, "header");
}

// A file cut exactly between two blocks decodes block by block; only the
// header's length of the word data shows that blocks are missing.
TEST(DictionaryCheck, FindsBlocksMissingBehindTheLastOne) {
  const std::string stream = mk::BuildDictionary(Words(), Options(true, mk::Coding::Stream, true, false));
  const std::uint32_t offset = WordDataOffset(stream);
  auto withLength = [](std::string file, std::uint32_t length) {
    format::WriteLE32(reinterpret_cast<unsigned char*>(file.data()) + format::kWordDataLength, length);
    return file;
  };
  // The longest cut that ends on a block's end: the header made to match it
  // gives a sound file of fewer blocks.
  std::string between;
  for (std::size_t end = stream.size() - 1; end > offset && between.empty(); --end) {
    std::string cut = withLength(stream.substr(0, end), static_cast<std::uint32_t>(end - offset));
    if (mk::CheckDictionary(cut).ok) between = stream.substr(0, end);
  }
  ASSERT_FALSE(between.empty());
  const mk::CheckResult r = mk::CheckDictionary(between);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.where, "header");
  EXPECT_NE(r.fault.find("ends before the word data its header promises"), std::string::npos) << r.fault;
}

TEST(DictionaryCheck, FindsPlainEntriesOutOfOrderOrOutsideTheAlphabet) {
  const mk::DictionaryOptions plain = Options(false, mk::Coding::Stream, false, false);
  std::string file = mk::BuildDictionary({"apa", "bil", "ko"}, plain);
  ASSERT_TRUE(mk::CheckDictionary(file).ok);

  std::string swapped = file;
  const std::size_t at = WordDataOffset(file);
  swapped.replace(at, 8, std::string("bil\0apa\0", 8));
  EXPECT_NE(mk::CheckDictionary(swapped).fault.find("entry 2"), std::string::npos);

  std::string foreign = file;
  foreign[at + 4] = 'd';  // "dil": d is not in the alphabet "abiklop"
  EXPECT_NE(mk::CheckDictionary(foreign).fault.find("alphabet"), std::string::npos);

  std::string open = file.substr(0, file.size() - 1);  // the last NUL gone
  EXPECT_NE(mk::CheckDictionary(open).fault.find("no NUL"), std::string::npos);
}

TEST(DictionaryCheck, FindsAWordCodedFormTheSearchWouldNotMake) {
  const std::string file = mk::BuildDictionary(Words(), Options(true, mk::Coding::Word, false, false));
  ASSERT_TRUE(mk::CheckDictionary(file).ok);
  // The first code of the last block's first form (behind the block's first
  // word) changed to a literal the table does not combine: still a form with
  // a NUL, but not the coding of its text or out of order.
  bool found = false;
  for (std::size_t i = file.size() - 1; i > WordDataOffset(file) && !found; --i) {
    std::string damaged = file;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
    const mk::CheckResult r = mk::CheckDictionary(damaged);
    found = !r.ok && r.fault.find("form") != std::string::npos;
  }
  EXPECT_TRUE(found);
}

// The word list the library's loader builds from file, or null when it
// refuses the word data.
std::unique_ptr<stavkoll::dictionary::WordList> LoadWordList(const std::string& file) {
  const std::uint32_t at = WordDataOffset(file);
  const auto* header = reinterpret_cast<const unsigned char*>(file.data());
  const auto size = static_cast<std::uint32_t>(file.size() - at);
  const bool compressed = header[format::kCompressed] != 0;
  std::unique_ptr<stavkoll::dictionary::WordList> list;
  if (compressed) {
    list = std::make_unique<stavkoll::dictionary::CompressedWordList>(header[format::kWordCoded],
                                                                     header[format::kWithEndings]);
  } else {
    list = std::make_unique<stavkoll::dictionary::PlainWordList>();
  }
  stavkoll::platform::MemoryBlock block(stavkoll::platform::GlobalAlloc(size + 16));
  {
    const stavkoll::platform::BlockLock bytes(block.Get());
    std::memcpy(bytes.Bytes(), file.data() + at, size);
    bytes.Bytes()[size] = 0;
  }
  const std::uint32_t length =
      compressed ? size : std::min(format::ReadLE32(header + format::kWordDataLength), size);
  if (list->Load(std::move(block), length, false) != stavkoll::dictionary::LoadResult::Built) return nullptr;
  return list;
}

// What --check promises: a file it accepts is one the library loads, and
// every word --dump reads out of it is found by the library's lookup. Tried
// on many single-bit damages of the alphabet and the word data of each
// layout; most of them --check refuses, the rest must keep the promise.
TEST(DictionaryCheck, AcceptsOnlyFilesWhoseWordsTheLibraryFinds) {
  const mk::DictionaryOptions layouts[] = {
      Options(true, mk::Coding::Stream, true, false),
      Options(true, mk::Coding::Stream, false, false),
      Options(true, mk::Coding::Word, false, false),
      Options(false, mk::Coding::Stream, true, false),
  };
  std::mt19937 random(7);
  for (const mk::DictionaryOptions& layout : layouts) {
    const std::string sound = mk::BuildDictionary(Words(), layout);
    std::size_t refused = 0;
    for (int n = 0; n < 300; ++n) {
      std::string file = sound;
      const std::size_t at =
          format::kHeaderLength + random() % (file.size() - format::kHeaderLength);
      file[at] = static_cast<char>(file[at] ^ (1 << (random() % 8)));
      if (!mk::CheckDictionary(file).ok) {
        ++refused;
        continue;
      }
      std::unique_ptr<stavkoll::dictionary::WordList> list = LoadWordList(file);
      ASSERT_NE(list, nullptr) << "byte " << at << " of a file --check accepts";
      mk::DumpedWords dumped;
      std::string error;
      ASSERT_TRUE(mk::ReadDictionaryWords(file, dumped, error)) << error;
      for (const std::string& w : dumped.words) {
        EXPECT_TRUE(list->Contains(w.c_str())) << "byte " << at << ": " << w << " is not found";
      }
    }
    EXPECT_GT(refused, 0u);
  }
}

}  // namespace
