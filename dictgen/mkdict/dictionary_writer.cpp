/*
 * Builds a dictionary file in memory as header, alphabet and word data. BuildDictionary groups the
 * words into entries if asked, lays these out as a plain list or as pair-coded blocks, and
 * collects the alphabet. The header is made last because it records the lengths of the other two,
 * yet it stands first in the file. Character set and byte order go together: Mac Roman text means
 * big-endian numbers.
 */
#include "dictionary_writer.h"

#include <algorithm>
#include <stdexcept>

#include "dictionary/file_format.h"
#include "ending_grouper.h"

namespace stavkoll::mkdict {
namespace {

namespace format = dictionary::format;

// WriteLE32 puts the low byte first, so swapping the value beforehand gives big-endian bytes:
// 0x00000102 becomes 0x02010000 and is stored as 00 00 01 02.
void Append32(std::string& s, std::uint32_t v, bool bigEndian) {
  unsigned char bytes[4];
  format::WriteLE32(bytes, bigEndian ? format::SwapLong(v) : v);
  s.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Refuses sizes above 0xFFFFFFF0 instead of letting the cast cut them to their low 32 bits.
std::uint32_t Checked32(std::size_t n) {
  if (n > 0xFFFFFFF0u) throw std::length_error("dictionary larger than 4 GB");
  return static_cast<std::uint32_t>(n);
}

}  // namespace

std::string PlainWordData(const std::vector<std::string>& entries) {
  std::string data;
  for (const std::string& e : entries) {
    data += e;
    data.push_back('\0');
  }
  if (data.empty()) data.push_back('\0');
  return data;
}

std::string CompressedWordData(const std::vector<EncodedBlock>& blocks, Coding coding,
                               bool bigEndian) {
  std::string data;
  unsigned char description[dictionary::pairs::kMaxDescription];
  for (const EncodedBlock& b : blocks) {
    const std::size_t n = dictionary::pairs::WritePairDescription(b.table, description);
    data.append(reinterpret_cast<const char*>(description), n);
    Append32(data, Checked32(b.codes.size()), bigEndian);
    if (coding == Coding::Word) {
      data += b.firstWord;
      data.push_back('\0');
    }
    // No mark follows the codes; the length written above, which leaves out the first word, tells
    // where the next block begins.
    data += b.codes;
  }
  return data;
}

std::string BuildDictionary(const std::vector<std::string>& words, const DictionaryOptions& options,
                            const std::function<void(std::size_t, std::size_t)>& progress) {
  const bool bigEndian = options.charset == TextCharset::MacRoman;
  const bool wordCoded = options.compressed && options.coding == Coding::Word;
  if (wordCoded && options.withEndings) {
    throw std::invalid_argument("word-coded dictionaries cannot group endings");
  }
  std::vector<std::string> entries = options.withEndings ? GroupEndings(words) : words;

  std::string data;
  if (!options.compressed) {
    data = PlainWordData(entries);
  } else {
    if (entries.empty()) throw std::invalid_argument("a compressed dictionary needs words");
    // A block size of 0 is raised to 1.
    const auto blocks = SplitIntoBlocks(entries, std::max<std::size_t>(options.blockSize, 1));
    std::function<void(std::size_t)> report;
    if (progress) report = [&](std::size_t done) { progress(done, blocks.size()); };
    data = CompressedWordData(EncodeBlocks(entries, blocks, options.coding, report),
                              options.coding, bigEndian);
  }

  // Collected from the words, not the entries, so the ending mark 0x01 stays out of the alphabet.
  format::AlphabetCollector collector;
  for (const std::string& w : words) {
    collector.Add(reinterpret_cast<const unsigned char*>(w.data()), w.size());
  }
  const format::Alphabet alphabet = collector.Collected();

  format::HeaderValues values;
  values.bigEndian = bigEndian;
  values.compressed = options.compressed;
  values.wordCoded = wordCoded;
  values.withEndings = options.withEndings;
  values.caseSensitive = options.caseSensitive ? 1 : 0;
  values.label = options.label.data();
  values.labelLength = options.label.size();
  values.alphabetLength = alphabet.length;
  values.wordDataLength = Checked32(data.size());
  // The whole file has to stay within the limit too, not just its word data.
  Checked32(format::kHeaderLength + alphabet.length + data.size());
  unsigned char header[format::kHeaderLength];
  format::WriteHeader(values, header);

  std::string file(reinterpret_cast<const char*>(header), sizeof header);
  file.append(reinterpret_cast<const char*>(alphabet.bytes), alphabet.length);
  file += data;
  return file;
}
}  // namespace stavkoll::mkdict
