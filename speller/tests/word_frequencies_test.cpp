/*
 * Checks the loader of word frequency files against bytes made by the format's own encoder. One
 * fixture of 70 entries is either loaded whole and looked up word by word, or damaged and then
 * refused with an error that names the file. The damage cases patch little-endian fields at fixed
 * offsets, so they depend on a header of 24 bytes and index entries of 8.
 */
#include "word_frequencies.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/fixture_files.h"

namespace stavkoll::speller {
namespace {

using format::FrequencyEntry;

// 70 words: two blocks, the second of 6 entries.
std::vector<FrequencyEntry> FixtureEntries() {
  // Words are in Windows-1252, not UTF-8: E4 is the one byte of "ä".
  std::vector<FrequencyEntry> entries = {{"\xE4r", 149}, {"och", 152}, {"kommer", 244}};
  for (int i = 0; i < 67; ++i) entries.push_back({"ord" + std::to_string(i), 300 + 7 * i});
  return entries;
}

std::string FixtureBytes() {
  std::string error;
  const std::optional<std::string> bytes = format::EncodeFrequencyFile(FixtureEntries(), error);
  EXPECT_TRUE(bytes.has_value()) << error;
  return bytes.value_or("");
}

// Overwrites four bytes in place, lowest first, and never grows the string: at + 3 must lie inside
// it.
void PutLE32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint32_t GetLE32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// An index entry is the block's first key and then, 4 bytes on, the bit where the block starts.
// The second entry is thus at 32 and its start at 36, the byte one of the errors below names.
constexpr std::size_t kSecondBlock = 24 + 8;  // its index entry
constexpr std::size_t kStream = 24 + 2 * 8;

TEST(WordFrequencies, LoadsWhatTheWriterWrote) {
  testing::TempDir dir;
  std::string error;
  const auto frequencies = WordFrequencies::Load(dir.Write("sv_SE.freq", FixtureBytes()), error);
  ASSERT_NE(frequencies, nullptr) << error;
  for (const FrequencyEntry& e : FixtureEntries()) {
    // Compared with the stored form of the value, as the file need not keep the exact number.
    EXPECT_EQ(frequencies->Centibels(e.word), format::StoredCentibels(e.centibels)) << e.word;
  }
  // Near misses: another case, a bare prefix, one past the last "ord66", a trailing space. An
  // absent word gives 0, not an error.
  for (const char* absent : {"", "\xC4r", "ord", "ord67", "kommer "}) {
    EXPECT_EQ(frequencies->Centibels(absent), 0) << absent;
  }
  EXPECT_GE(frequencies->HeapBytes(), FixtureBytes().size() - 24);
}

TEST(WordFrequencies, AMissingFileIsNamed) {
  testing::TempDir dir;
  std::string error;
  EXPECT_EQ(WordFrequencies::Load(dir.PathOf("sv_SE.freq"), error), nullptr);
  EXPECT_EQ(error.rfind(dir.PathOf("sv_SE.freq") + ": cannot read", 0), 0u) << error;
}

struct DamageCase {
  const char* what;  // the fault the file shows
  std::function<void(std::string&)> damage;
  const char* error;  // after the file's name
};

TEST(WordFrequencies, DamagedFilesAreErrorsNamingTheFile) {
  // Each case must get past the checks before the one it aims at. A count of 128 still means two
  // blocks of 64, so the index fits and the stream runs out instead; 69 leaves the last of the 70
  // entries over.
  const DamageCase kCases[] = {
      {"an empty file", [](std::string& b) { b.clear(); }, "not a word frequency file"},
      {"another file's magic", [](std::string& b) { b[0] = 'W'; }, "not a word frequency file"},
      {"a later version", [](std::string& b) { PutLE32(b, 8, 2); },
       "a word frequency file of version 2, which this program cannot read"},
      {"the header cut in the middle", [](std::string& b) { b.resize(20); },
       "damaged at byte 20: the header is cut short"},
      {"the last byte lost", [](std::string& b) { b.pop_back(); }, "the file is cut short"},
      {"a byte more than the header says", [](std::string& b) { b.push_back('\0'); },
       "data after the end"},
      {"a remainder wider than a key", [](std::string& b) { b[12] = 40; }, "damaged at byte 12"},
      {"a reserved byte set", [](std::string& b) { b[14] = 1; }, "damaged at byte 13"},
      {"an entry count that would allocate gigabytes",
       [](std::string& b) { PutLE32(b, 16, 0xFFFFFFFF); }, "damaged at byte 16"},
      {"an entry count of two blocks that the stream lacks",
       [](std::string& b) { PutLE32(b, 16, 128); }, "the stream is cut short"},
      {"an entry count that leaves a block unread", [](std::string& b) { PutLE32(b, 16, 69); },
       "data after the last entry"},
      {"a stream byte count off by one", [](std::string& b) { PutLE32(b, 20, GetLE32(b, 20) + 1); },
       "the file is cut short"},
      {"a padding byte after the last entry",
       [](std::string& b) {
         b.push_back('\0');
         // The byte count rises with the added byte, so the size check passes and the fault shows
         // only after the last entry.
         PutLE32(b, 20, GetLE32(b, 20) + 1);
       },
       "data after the last entry"},
      {"a block starting one bit late",
       [](std::string& b) { PutLE32(b, kSecondBlock + 4, GetLE32(b, kSecondBlock + 4) + 1); },
       "damaged at byte 36: a block does not start where the last ended"},
      {"a block start beyond the stream",
       [](std::string& b) { PutLE32(b, kSecondBlock + 4, 0xFFFFFFF0); },
       "a block does not start where the last ended"},
      {"the blocks' first keys swapped",
       [](std::string& b) { PutLE32(b, kSecondBlock, GetLE32(b, 24)); },
       "the blocks are out of order"},
      {"a second block whose first key is below the first block's last",
       [](std::string& b) { PutLE32(b, kSecondBlock, GetLE32(b, 24) + 1); },
       "the keys are out of order"},
      {"a gap of more zero bits than any run",
       [](std::string& b) {
         // Clears 64 bits in a row but keeps the stream's first byte.
         for (std::size_t i = 1; i < 9; ++i) b[kStream + i] = '\0';
       },
       "a gap is overlong"},
  };
  testing::TempDir dir;
  const std::string path = dir.PathOf("sv_SE.freq");
  for (const DamageCase& c : kCases) {
    std::string bytes = FixtureBytes();
    c.damage(bytes);
    dir.Write("sv_SE.freq", bytes);
    std::string error;
    EXPECT_EQ(WordFrequencies::Load(path, error), nullptr) << c.what;
    // A match at position 0 means that the message begins with the path.
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
}  // namespace stavkoll::speller
