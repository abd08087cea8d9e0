/*
 * Builds a complete dictionary file in memory: header, alphabet, then word data. BuildDictionary
 * groups endings if asked, gets the data from PlainWordData or, by way of the block encoder, from
 * CompressedWordData, and fills the header last, when the sizes are known. Charset Mac Roman makes
 * every 32-bit number big-endian, in the header and in the blocks alike. Options that do not fit
 * together and sizes beyond 32 bits end in exceptions.
 */
#include "dictionary_writer.h"

#include <algorithm>
#include <stdexcept>

#include "dictionary/file_format.h"
#include "ending_grouper.h"

namespace stavkoll::mkdict {
namespace {

namespace format = dictionary::format;

// Overwrites four bytes that must already exist in s. Swapping before a little-endian write gives
// big-endian: 100 is stored as 64 00 00 00, or as 00 00 00 64 for a "WB" file.
void Put32(std::string& s, std::size_t at, std::uint32_t v, bool bigEndian) {
  unsigned char bytes[4];
  format::WriteLE32(bytes, bigEndian ? format::SwapLong(v) : v);
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(bytes[i]);
}

void Append32(std::string& s, std::uint32_t v, bool bigEndian) {
  s.append(4, '\0');
  Put32(s, s.size() - 4, v, bigEndian);
}

// Every distinct non-zero byte of the words, ascending.
std::string Alphabet(const std::vector<std::string>& words) {
  bool used[256] = {};
  for (const std::string& w : words) {
    // The cast keeps letters above 0x7F from becoming negative indexes where char is signed.
    for (char c : w) used[static_cast<unsigned char>(c)] = true;
  }
  std::string alphabet;
  // Starts at 1 to leave out NUL, the end mark of entries. "apa" and "bil" give "abilp".
  for (unsigned b = 1; b < 256; ++b) {
    if (used[b]) alphabet.push_back(static_cast<char>(b));
  }
  return alphabet;
}

std::uint32_t Checked32(std::size_t n) {
  // Without this a larger size would be cut to its low 32 bits and the header would describe a
  // different file.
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
  // An empty list still gets one NUL, because ReadDictionaryWords refuses a word data length of 0;
  // it skips the empty entry when reading.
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
    // Counts the codes alone; the first word that follows with word coding is not included, and
    // ReadCompressed relies on that.
    Append32(data, Checked32(b.codes.size()), bigEndian);
    if (coding == Coding::Word) {
      data += b.firstWord;
      data.push_back('\0');
    }
    data += b.codes;
  }
  return data;
}

std::string BuildDictionary(const std::vector<std::string>& words, const DictionaryOptions& options,
                            const std::function<void(std::size_t, std::size_t)>& progress) {
  const bool bigEndian = options.charset == TextCharset::MacRoman;
  // The coding matters only for compressed files, so a plain one may group endings even when
  // options.coding says Word.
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
    // Holds references to progress and to the local blocks, so it must not be kept beyond the
    // EncodeBlocks call. Without a progress function report stays empty.
    if (progress) report = [&](std::size_t done) { progress(done, blocks.size()); };
    data = CompressedWordData(EncodeBlocks(entries, blocks, options.coding, report),
                              options.coding, bigEndian);
  }

  // Taken from the words and not from the grouped entries, so that bytes added by the grouping,
  // such as the 0x01 before an ending, stay out of it.
  const std::string alphabet = Alphabet(words);
  std::string file(format::kHeaderLength, '\0');
  file[0] = 'W';
  file[1] = bigEndian ? 'B' : 'P';
  file[format::kVersionByte] = 2;
  file[format::kCompressed] = options.compressed ? 1 : 0;
  file[format::kWordCoded] = wordCoded ? 1 : 0;
  file[format::kWithEndings] = options.withEndings ? 1 : 0;
  Put32(file, format::kHeaderLengthField, format::kHeaderLength, bigEndian);
  // The alphabet sits right behind the header, so its size moves the word data: "abilp" puts it 5
  // bytes after the header's end.
  Put32(file, format::kWordDataOffset, Checked32(format::kHeaderLength + alphabet.size()), bigEndian);
  Put32(file, format::kWordDataLength, Checked32(data.size()), bigEndian);
  // A longer label is cut. A shorter one keeps the NULs the header was filled with, and one of
  // full length has no NUL behind it.
  const std::size_t label = std::min<std::size_t>(options.label.size(), format::kLabelLength);
  std::copy_n(options.label.begin(), label, file.begin() + format::kLabel);
  Put32(file, format::kCaseSensitive, options.caseSensitive ? 1 : 0, bigEndian);
  Put32(file, format::kAlphabetOffset, format::kHeaderLength, bigEndian);
  Put32(file, format::kAlphabetLength, Checked32(alphabet.size()), bigEndian);
  // The order must match the offsets written above.
  file += alphabet;
  file += data;
  return file;
}

}  // namespace stavkoll::mkdict
