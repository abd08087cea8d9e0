#include "dictionary_check.h"

#include <vector>

#include "dictionary/file_format.h"
#include "dictionary/pair_table.h"
#include "ending_grouper.h"
#include "word_data_reader.h"

namespace stavkoll::mkdict {
namespace {

namespace pairs = dictionary::pairs;

std::string Ordinal(std::size_t i) { return "entry " + std::to_string(i + 1); }

// Whether every byte of the entries but the ending marks is a letter of the
// file's alphabet, as every writer of this system makes it.
class AlphabetCheck {
 public:
  explicit AlphabetCheck(const std::string& alphabet) {
    for (char c : alphabet) known_[static_cast<unsigned char>(c)] = true;
    known_[dictionary::format::kEndingMark] = true;
  }
  // An empty string, or what is wrong with entry i.
  std::string Fault(const std::vector<std::string>& entries) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      for (char c : entries[i]) {
        if (!known_[static_cast<unsigned char>(c)]) {
          return Ordinal(i) + " holds the byte " + std::to_string(static_cast<unsigned char>(c)) +
                 ", which the file's alphabet does not list";
        }
      }
    }
    return "";
  }

 private:
  bool known_[256] = {};
};

// The greatest word an entry stands for: the entry itself, or with endings
// the greatest of its stem and the stem with each ending.
std::string GreatestWord(const std::string& entry, bool endings) {
  if (!endings || entry.find(static_cast<char>(dictionary::format::kEndingMark)) ==
                      std::string::npos) {
    return entry;
  }
  std::string greatest;
  for (std::string& w : ExpandEntry(entry)) {
    if (greatest < w) greatest = std::move(w);
  }
  return greatest;
}

// The entries of a plain file or a stream-coded block, in the order stored:
// none empty, and each behind every word of the entry before (previous: the
// greatest word of the block before, or null) in the library's order
// (std::string compares as unsigned bytes, a prefix before its extensions).
// A word of an entry's ending list that sorted behind the next entry would
// never be found: the search looks for it only in the last entry before it.
// Sets *previous to the greatest word of the entries. An empty string when
// they are in order.
std::string EntriesFault(const std::vector<std::string>& entries, bool closed, bool endings,
                         std::string* previous, bool first) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) return Ordinal(i) + " is empty (two NULs in a row)";
    if (!(i == 0 && first) && !(*previous < entries[i])) {
      return i == 0 ? "the first entry does not sort behind the words of the block before"
                    : Ordinal(i) + " does not sort behind the words of the entry before it";
    }
    *previous = GreatestWord(entries[i], endings);
  }
  if (!closed) return "the last entry has no NUL";
  return "";
}

// A word-coded block: the stored first word, then the forms in ascending
// code order, each the search's own coding of its word, no word before the
// first one (which the forms may repeat); all of them behind *previous, the
// block before's greatest word, which becomes this block's.
std::string WordCodedFault(DecodedBlock& block, std::string* previous, bool first) {
  const std::string& firstWord = block.entries[0];
  if (firstWord.empty()) return "the first word is empty";
  if (!first && !(*previous < firstWord)) {
    return "the first word does not sort behind every word of the block before";
  }
  std::string greatest = firstWord;
  for (std::size_t i = 0; i < block.forms.size(); ++i) {
    const std::string& word = block.entries[i + 1];
    std::string coded = word + '\0';
    auto* bytes = reinterpret_cast<unsigned char*>(coded.data());
    coded.resize(pairs::EncodeWord(block.table, bytes, coded.size()));
    if (coded != block.forms[i]) {
      return "form " + std::to_string(i + 1) + " is not the coding the search makes of its word";
    }
    if (i > 0 && !(block.forms[i - 1] < block.forms[i])) {
      return "form " + std::to_string(i + 1) + " does not sort behind the form before it";
    }
    if (word < firstWord) {
      return "form " + std::to_string(i + 1) + " sorts before the first word";
    }
    if (greatest < word) greatest = word;
  }
  if (!block.closed) return "the last form has no NUL";
  *previous = greatest;
  return "";
}

}  // namespace

CheckResult CheckDictionary(const std::string& bytes) {
  CheckResult result;
  WordData words;
  if (!OpenWordData(bytes, words, result.fault)) {
    result.where = "header";
    return result;
  }
  if (!words.compressed) {
    const PlainEntries plain = ReadPlainEntries(words);
    result.entries = plain.entries.size();
    std::string previous;
    result.fault = EntriesFault(plain.entries, plain.closed, true, &previous, true);
    if (result.fault.empty()) result.fault = AlphabetCheck(words.alphabet).Fault(plain.entries);
    result.where = "word data";
    result.ok = result.fault.empty();
    return result;
  }

  const AlphabetCheck alphabet(words.alphabet);
  DecodedBlock block;
  std::string previous;
  for (std::uint32_t at = 0; at < words.size; at = block.end) {
    const std::size_t b = result.blocks++;
    result.where = "block " + std::to_string(b + 1) + ", at byte " + std::to_string(at) +
                   " of the word data";
    if (!DecodeBlock(words, at, block, result.fault)) return result;
    if (block.entries.empty()) {
      result.fault = "the block holds no entry";
      return result;
    }
    if (words.wordCoded) {
      result.fault = WordCodedFault(block, &previous, b == 0);
    } else {
      result.fault =
          EntriesFault(block.entries, block.closed, words.withEndings, &previous, b == 0);
    }
    if (result.fault.empty()) result.fault = alphabet.Fault(block.entries);
    if (!result.fault.empty()) return result;
    result.entries += block.entries.size();
  }
  result.where.clear();
  result.ok = true;
  return result;
}

}  // namespace stavkoll::mkdict
