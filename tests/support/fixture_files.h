// Small dictionary files for tests, written from a word list and header
// values, and a temporary folder that cleans up after itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stavkoll::testing {

// Header values of a fixture; unset numbers are what a well-formed file has.
struct FixtureHeader {
  std::string magic = "WP";  // up to 4 bytes, NUL-padded ("WB" makes a big-endian file)
  unsigned char byte3 = 0;
  unsigned char compressed = 0;
  unsigned char wordCoded = 0;
  unsigned char withEndings = 0;
  std::uint32_t caseSensitive = 0;
  std::string label = "test";  // at most 64 bytes are written
  std::optional<std::string> alphabet;  // default: the distinct bytes of the data
  std::optional<std::uint32_t> headerLength;
  std::optional<std::uint32_t> wordDataOffset;
  std::optional<std::uint32_t> wordDataLength;
  std::optional<std::uint32_t> alphabetOffset;
  std::optional<std::uint32_t> alphabetLength;
};

// Every word followed by a NUL: {"apa", "bil"} gives "apa\0bil\0".
std::string PlainWordData(const std::vector<std::string>& words);

// The bytes of a dictionary file: header, alphabet, word data. For a "WB"
// magic the eight 32-bit header fields are stored big-endian.
std::string DictionaryFileBytes(const std::string& wordData, const FixtureHeader& header = {});

// A file as the library writes it: "WP", the words stored as typed (the case
// flag set), with the given label.
std::string LibraryFileBytes(const std::string& wordData, const std::string& label);

// A folder under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  // The path of name inside the folder, as a narrow string for the exports.
  std::string PathOf(const std::string& name) const;
  // Writes bytes to name and gives its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadFileBytes(const std::string& path);

}  // namespace stavkoll::testing
