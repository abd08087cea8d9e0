/*
 * Unpacks a gzip file into memory and parses the result, giving each word the index of the array
 * that holds it as its centibels. ReadWordfreqList does the unpacking and hands the bytes to
 * ParseWordfreqList, which takes the outer array, the header and the bins in order through one
 * MessagePackReader. Any failure gives no list at all, not the words read so far.
 */
#include "wordfreq_list.h"

#include <zlib.h>

#include <memory>

#include "message_pack_reader.h"

namespace stavkoll::dictgen {
namespace {

// wordfreq's lists stop at 10^-8.
constexpr std::uint32_t kMostBins = 801;
// The large Swedish list unpacks to 3.6 MB; a file that unpacks to far
// more is not a word list.
constexpr std::size_t kLargestUnpacked = 256u << 20;

// Closes the file on every return path; unique_ptr does not call it for the null of a failed
// gzopen.
struct GzCloser {
  void operator()(gzFile f) const { gzclose(f); }
};

// The two fields may come in either order, but both must be there with the expected values, and
// any other field is refused.
bool ReadHeader(MessagePackReader& in, std::string& error) {
  std::uint32_t fields = 0;
  if (!in.ReadMap(fields, error)) return false;
  bool format = false;
  bool version = false;
  for (std::uint32_t i = 0; i < fields; ++i) {
    // Noted before the key is read, since the read moves the position past it.
    const std::size_t at = in.Position();
    std::string_view key;
    if (!in.ReadString(key, error)) return false;
    if (key == "format") {
      std::string_view value;
      if (!in.ReadString(value, error)) return false;
      format = value == "cB";
    } else if (key == "version") {
      std::uint64_t value = 0;
      if (!in.ReadUnsigned(value, error)) return false;
      version = value == 1;
    } else {
      error = "byte " + std::to_string(at) + ": an unknown header field";
      return false;
    }
  }
  if (!format || !version) error = "not a wordfreq list of format cB, version 1";
  return format && version;
}

}  // namespace

std::optional<std::vector<WordfreqWord>> ParseWordfreqList(std::string_view messagePack,
                                                           std::string& error) {
  MessagePackReader in(messagePack);
  std::uint32_t bins = 0;
  if (!in.ReadArray(bins, error)) return std::nullopt;
  // Element 0 is the header, so 801 elements hold bins 1 to 800, and a single element is a list
  // without words.
  if (bins == 0 || bins > kMostBins) {
    error = "a list of " + std::to_string(bins) + " elements, not a header and up to 800 bins";
    return std::nullopt;
  }
  if (!ReadHeader(in, error)) return std::nullopt;
  std::vector<WordfreqWord> words;
  for (std::uint32_t bin = 1; bin < bins; ++bin) {
    std::uint32_t count = 0;
    if (!in.ReadArray(count, error)) return std::nullopt;
    // Each word takes at least a byte, so count is bounded by what is left.
    for (std::uint32_t i = 0; i < count; ++i) {
      std::string_view word;
      if (!in.ReadString(word, error)) return std::nullopt;
      // Copied, because the view points into messagePack, which ReadWordfreqList frees when it
      // returns.
      words.push_back({std::string(word), static_cast<int>(bin)});
    }
  }
  if (!in.AtEnd()) {
    error = "byte " + std::to_string(in.Position()) + ": data after the list";
    return std::nullopt;
  }
  return words;
}

std::optional<std::vector<WordfreqWord>> ReadWordfreqList(const std::string& path,
                                                          std::string& error) {
  // zlib passes a file without a gzip header through unchanged, so an already unpacked list is
  // read too.
  const std::unique_ptr<gzFile_s, GzCloser> file(gzopen(path.c_str(), "rb"));
  if (!file) {
    error = path + ": cannot open the wordfreq list";
    return std::nullopt;
  }
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const int got = gzread(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      int code = 0;
      error = path + ": cannot unpack the wordfreq list: " + gzerror(file.get(), &code);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // Checked after each piece of at most 64 KB, so a small file that unpacks to a huge one is
    // given up soon after the limit.
    if (bytes.size() > kLargestUnpacked) {
      error = path + ": not a wordfreq list: it unpacks to more than 256 MB";
      return std::nullopt;
    }
  }
  std::optional<std::vector<WordfreqWord>> words = ParseWordfreqList(bytes, error);
  // The parser knows only byte positions, so the path is put in front here.
  if (!words) error = path + ": " + error;
  return words;
}

}  // namespace stavkoll::dictgen
