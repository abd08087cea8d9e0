/*
 * Turns the bytes of a dictionary file into entries. OpenWordData comes first: it checks the
 * header and fills a WordData that points into the caller's bytes. Depending on its compressed
 * flag, the entries then come from ReadPlainEntries in one go or from DecodeBlock, one block at a
 * time, with out.end telling where that block stops. A missing last NUL is no error here but is
 * passed on in closed, for the caller to judge.
 */
#include "word_data_reader.h"

#include <algorithm>

#include "dictionary/block_layout.h"
#include "dictionary/file_format.h"

namespace stavkoll::mkdict {
namespace {

namespace format = dictionary::format;
namespace pairs = dictionary::pairs;

// Splits text at its NULs; leading NULs give no entry, and the text behind
// the last NUL is an entry only when it is not empty.
void SplitEntries(const std::string& text, std::vector<std::string>& entries, bool& closed) {
  // "\0bil\0ko" gives "bil" and "ko" with closed false. Only leading NULs are skipped: two in a
  // row further on give an empty entry. Text of nothing but NULs gives no entry and counts as
  // closed.
  std::size_t start = text.find_first_not_of('\0');
  closed = true;
  while (start != std::string::npos && start < text.size()) {
    const std::size_t end = text.find('\0', start);
    if (end == std::string::npos) {
      entries.push_back(text.substr(start));
      closed = false;
      return;
    }
    entries.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

bool OpenWordData(const std::string& bytes, WordData& out, std::string& error) {
  // Must come before the copy and the magic test, which read these bytes without looking at the
  // size again.
  if (bytes.size() < format::kHeaderLength) {
    error = "shorter than a dictionary header";
    return false;
  }
  unsigned char header[format::kHeaderLength];
  std::copy_n(reinterpret_cast<const unsigned char*>(bytes.data()), sizeof header, header);
  // Tested ahead of CheckHeader so that a foreign file gets another message than a damaged
  // dictionary.
  const bool magic = (bytes[0] == 'W' && (bytes[1] == 'P' || bytes[1] == 'B') && bytes[2] == 0);
  if (!magic) {
    error = "not a dictionary file (no \"WP\" or \"WB\" magic)";
    return false;
  }
  if (!format::CheckHeader(header, &out.swapped)) {
    error = "damaged dictionary header";
    return false;
  }
  const std::uint32_t dataOffset = format::Field(header, format::kWordDataOffset);
  if (dataOffset > bytes.size()) {
    error = "the file ends before its word data";
    return false;
  }
  // Nothing is copied: out.data is valid only as long as bytes lives unchanged.
  out.data = reinterpret_cast<const unsigned char*>(bytes.data()) + dataOffset;
  out.size = static_cast<std::uint32_t>(bytes.size() - dataOffset);
  if (!format::WordDataComplete(header, out.size)) {
    error = "the file ends before the word data its header promises (" +
            std::to_string(format::Field(header, format::kWordDataLength)) + " bytes, " +
            std::to_string(out.size) + " there)";
    return false;
  }
  // Bytes behind the promised length are no plain entries: with 8 promised and 12 there, 8 are
  // read. DecodeBlock is bounded by size instead.
  out.plainLength = std::min(format::Field(header, format::kWordDataLength), out.size);
  out.compressed = header[format::kCompressed] != 0;
  out.wordCoded = header[format::kWordCoded] != 0;
  out.withEndings = header[format::kWithEndings] != 0;
  const std::uint32_t alphabetAt = format::Field(header, format::kAlphabetOffset);
  const std::uint32_t alphabetLength = format::Field(header, format::kAlphabetLength);
  out.alphabet.clear();
  // An alphabet that reaches outside the file does not fail the call; it is left empty, and the
  // caller has to notice.
  if (alphabetAt <= bytes.size() && alphabetLength <= bytes.size() - alphabetAt) {
    out.alphabet = bytes.substr(alphabetAt, alphabetLength);
  }
  return true;
}

PlainEntries ReadPlainEntries(const WordData& words) {
  PlainEntries plain;
  SplitEntries(std::string(reinterpret_cast<const char*>(words.data), words.plainLength),
               plain.entries, plain.closed);
  return plain;
}

bool DecodeBlock(const WordData& words, std::uint32_t at, DecodedBlock& out, std::string& error) {
  format::BlockLayout layout;
  const format::BlockFault fault = format::ReadBlockLayout(
      words.data, words.size, at, words.swapped, words.wordCoded, out.table, &layout);
  out.at = at;
  out.entries.clear();
  out.forms.clear();
  out.closed = true;
  // On a fault out.at is set and the lists are empty, but out.end keeps its former value and must
  // not be used.
  if (fault != format::BlockFault::kNone) {
    error = format::DescribeBlockFault(fault);
    return false;
  }
  out.end = layout.end;

  unsigned char stack[pairs::kStackSize];
  std::vector<unsigned char> expansion(pairs::kMaxExpansion);
  auto expand = [&](unsigned char code, std::string& text) {
    // Each call writes from the buffer's start again, so the text has to be appended before the
    // next code is expanded.
    const std::size_t n =
        pairs::ExpandCode(out.table, code, stack, expansion.data(), 0, expansion.size());
    text.append(reinterpret_cast<const char*>(expansion.data()), n);
  };
  const unsigned char* codes = words.data + layout.codesAt;

  if (!words.wordCoded) {
    std::string text;
    // All codes are expanded before the split, since an entry's end need not fall on a code's end:
    // one code may stand for "r\0bo".
    for (std::uint32_t i = 0; i < layout.codeCount; ++i) expand(codes[i], text);
    SplitEntries(text, out.entries, out.closed);
    return true;
  }

  // The first word is stored as text and has no form, so forms[i] belongs to entries[i + 1].
  out.entries.emplace_back(reinterpret_cast<const char*>(words.data + layout.firstWordAt),
                           layout.firstWordLength);
  // A form ends with the first code whose expansion holds a NUL.
  std::string form;
  std::string text;
  for (std::uint32_t i = 0; i < layout.codeCount; ++i) {
    form.push_back(static_cast<char>(codes[i]));
    expand(codes[i], text);
    // With codes for "bi" and "l\0", the first only adds to text and form; the second completes
    // "bil".
    if (pairs::NulPosition(out.table, codes[i]) == pairs::kNoNul) continue;
    // A well-formed form's NUL is the last byte of its text.
    text.resize(text.find('\0'));
    out.entries.push_back(std::move(text));
    out.forms.push_back(std::move(form));
    // A moved-from string has no specified content, so both are emptied before the next form
    // begins.
    text.clear();
    form.clear();
  }
  // Codes left without a NUL still become the last entry. The call returns true, and closed alone
  // tells of it.
  if (!form.empty()) {
    out.entries.push_back(std::move(text));
    out.forms.push_back(std::move(form));
    out.closed = false;
  }
  return true;
}

}  // namespace stavkoll::mkdict
