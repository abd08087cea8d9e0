/*
 * Turns the bytes of a dictionary file back into its word list. OpenWordData settles the character
 * set and layout, then the entries of the plain list or of each block pass through AddEntries into
 * one vector, which is sorted at the end.
 */
#include "dictionary_dump.h"

#include <algorithm>

#include "ending_grouper.h"
#include "word_data_reader.h"

namespace stavkoll::mkdict {
namespace {

void AddEntries(const std::vector<std::string>& entries, bool endings,
                std::vector<std::string>& words) {
  for (const std::string& entry : entries) {
    if (entry.empty()) continue;
    if (endings) {
      for (std::string& w : ExpandEntry(entry)) words.push_back(std::move(w));
    } else {
      words.push_back(entry);
    }
  }
}

}  // namespace

bool ReadDictionaryWords(const std::string& bytes, DumpedWords& out, std::string& error) {
  WordData words;
  if (!OpenWordData(bytes, words, error)) return false;
  out.charset = words.swapped ? TextCharset::MacRoman : TextCharset::Windows1252;
  out.words.clear();
  if (!words.compressed) {
    // Plain lists always read 0x01 as the start of an ending.
    AddEntries(ReadPlainEntries(words).entries, true, out.words);
  } else {
    DecodedBlock block;
    for (std::uint32_t at = 0, b = 0; at < words.size; at = block.end, ++b) {
      std::string fault;
      // A block that fails ends the reading; out.words then still holds the words of the blocks
      // before it.
      if (!DecodeBlock(words, at, block, fault)) {
        error = "block " + std::to_string(b) + ": " + fault;
        return false;
      }
      // Word-coded entries are whole words, so they are not expanded even if withEndings is set.
      AddEntries(block.entries, words.withEndings && !words.wordCoded, out.words);
    }
  }
  std::sort(out.words.begin(), out.words.end());
  // unique drops only equal neighbours, so the sort has to come first.
  out.words.erase(std::unique(out.words.begin(), out.words.end()), out.words.end());
  return true;
}

}  // namespace stavkoll::mkdict
