#include "compound_file_loader.h"

#include <filesystem>
#include <fstream>

#include "compound_file_reader.h"

namespace stavkoll::compounds {
namespace {

// Far above sv_SE's file; a larger file is not ours.
constexpr std::uintmax_t kLargestFile = 64u << 20;

}  // namespace

// Only the directory of the argument counts: "dicts/sv_SE.dic" gives "dicts/sv_SE.compounds", a
// bare file name just "sv_SE.compounds".
std::string CompoundFileBeside(const std::string& dictionaryPath) {
  const std::filesystem::path path(dictionaryPath);
  return (path.parent_path() / "sv_SE.compounds").string();
}

bool CompoundFileExists(const std::string& path) {
  // With an error_code the query does not throw, so a path that cannot be examined counts as
  // absent.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::optional<CompoundLexicon> LoadCompoundFile(const std::string& path, std::string& error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = path + ": cannot read the compound data: " + ec.message();
    return std::nullopt;
  }
  if (size > kLargestFile) {
    error = path + ": damaged compound data: the file is too large";
    return std::nullopt;
  }
  // One read of the size asked for: a stream iterator's byte at a time was a
  // tenth of the command line's start.
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad() || (!in && !in.eof())) {
    error = path + ": cannot read the compound data";
    return std::nullopt;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  std::string why;
  std::optional<CompoundLexicon> lexicon = DecodeCompoundFile(std::move(bytes), why);
  if (!lexicon) error = path + ": damaged compound data: " + why;
  return lexicon;
}

}  // namespace stavkoll::compounds
