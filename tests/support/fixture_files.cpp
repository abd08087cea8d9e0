/*
 * Builds dictionary files in memory and gives tests a temporary folder to keep them in.
 * DictionaryFileBytes joins a 126-byte header, the alphabet and the word data; LibraryFileBytes
 * goes through it with the case flag set. TempDir creates its folder on construction, and Write
 * puts such bytes there for ReadFileBytes to read back.
 */
#include "support/fixture_files.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>

namespace stavkoll::testing {
namespace {

// Overwrites four bytes that s must already have: 126 becomes 7E 00 00 00, or 00 00 00 7E when
// bigEndian.
void Put32(std::string& s, std::size_t offset, std::uint32_t v, bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = bigEndian ? 24 - 8 * i : 8 * i;
    s[offset + static_cast<std::size_t>(i)] = static_cast<char>((v >> shift) & 0xFF);
  }
}

}  // namespace

std::string PlainWordData(const std::vector<std::string>& words) {
  std::string data;
  for (const auto& w : words) {
    data += w;
    data.push_back('\0');
  }
  return data;
}

std::string DictionaryFileBytes(const std::string& wordData, const FixtureHeader& h) {
  std::string alphabet;
  if (h.alphabet) {
    alphabet = *h.alphabet;
  } else {
    // The set drops duplicates and sorts by unsigned value, so "apa\0bil\0" gives the alphabet
    // "abilp".
    std::set<unsigned char> bytes;
    for (char c : wordData) {
      if (c != '\0') bytes.insert(static_cast<unsigned char>(c));
    }
    for (unsigned char c : bytes) alphabet.push_back(static_cast<char>(c));
  }
  const bool big = h.magic == "WB";
  std::string header(126, '\0');
  for (std::size_t i = 0; i < h.magic.size() && i < 4; ++i) header[i] = h.magic[i];
  // A magic of four bytes fills this place itself and must not be overwritten.
  if (h.magic.size() < 4) header[3] = static_cast<char>(h.byte3);
  header[8] = 2;
  header[10] = static_cast<char>(h.compressed);
  header[11] = static_cast<char>(h.wordCoded);
  header[12] = static_cast<char>(h.withEndings);
  const auto alphabetLength = static_cast<std::uint32_t>(alphabet.size());
  // An override changes only the number stored; the parts stay where they are, so a test can make
  // a header that contradicts its file. With the alphabet "abilp" the default word data offset is
  // 126 + 5 = 131.
  Put32(header, 4, h.headerLength.value_or(126), big);
  Put32(header, 14, h.wordDataOffset.value_or(126 + alphabetLength), big);
  Put32(header, 18, h.wordDataLength.value_or(static_cast<std::uint32_t>(wordData.size())), big);
  for (std::size_t i = 0; i < h.label.size() && i < 64; ++i) header[26 + i] = h.label[i];
  Put32(header, 92, h.caseSensitive, big);
  Put32(header, 96, h.alphabetOffset.value_or(126), big);
  Put32(header, 100, h.alphabetLength.value_or(alphabetLength), big);
  return header + alphabet + wordData;
}

std::string LibraryFileBytes(const std::string& wordData, const std::string& label) {
  FixtureHeader h;
  h.caseSensitive = 1;
  h.label = label;
  return DictionaryFileBytes(wordData, h);
}

TempDir::TempDir() {
  // The counter separates folders made in one process at the same clock reading.
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = std::filesystem::temp_directory_path() /
          ("stavkoll-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error code keeps remove_all from throwing, which would end the program in a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::PathOf(const std::string& name) const { return (path_ / name).string(); }

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::string p = PathOf(name);
  // Binary mode keeps Windows from turning a 0x0A byte into two. Subfolders in name must already
  // exist.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace stavkoll::testing
