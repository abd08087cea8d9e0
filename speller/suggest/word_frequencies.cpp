/*
 * Reads a word frequency file whole, within a size bound, and decodes it into the table that later
 * lookups go to; a failed step returns nullptr with the path leading the error.
 */
#include "word_frequencies.h"

#include <filesystem>
#include <fstream>

namespace stavkoll::speller {
namespace {

// Far above sv_SE's file; a larger file is not ours, and is not read into
// memory to find that out.
constexpr std::uintmax_t kLargestFile = 32u << 20;

}  // namespace

std::unique_ptr<WordFrequencies> WordFrequencies::Load(const std::string& path,
                                                       std::string& error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = path + ": cannot read the word frequencies: " + ec.message();
    return nullptr;
  }
  if (size > kLargestFile) {
    error = path + ": not a word frequency file: it is too large";
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened fails without eof and is refused. One that shrank since its
  // size was asked, say from 100 bytes to 60, ends in eof and goes on.
  if (in.bad() || (!in && !in.eof())) {
    error = path + ": cannot read the word frequencies";
    return nullptr;
  }
  // Drops the zero bytes that a short read left at the end.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  std::string why;
  std::optional<format::FrequencyTable> table = format::FrequencyTable::Decode(bytes, why);
  if (!table) {
    error = path + ": " + why;
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<WordFrequencies>(new WordFrequencies(std::move(*table)));
}

int WordFrequencies::Centibels(std::string_view lowerWindows1252) const {
  return table_.Centibels(lowerWindows1252);
}

// Load puts the object itself on the heap, so its own size counts too.
std::size_t WordFrequencies::HeapBytes() const { return sizeof(*this) + table_.HeapBytes(); }

}  // namespace stavkoll::speller
