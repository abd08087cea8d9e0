// Property: any bytes read as a user's word list (a plain list as Enchant,
// Hunspell and Aspell write it, or LibreOffice's word book) give words that
// a personal dictionary could hold, and agree with a model: every word is
// non-empty UTF-8 without a blank, a "/" or a control character, and is
// what WordOfLine makes of one of the input's lines; a list read anew after
// a word was added and another removed holds the added one and not the
// removed one, whatever the new contents.
//
// Input: the bytes of a list file; its first line also names the words
// added and removed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "personal_word.h"
#include "plain_word_file.h"
#include "watched_word_list.h"

namespace {

using stavkoll::speller::PersonalWordOf;
using stavkoll::speller::PersonalWordProblem;
using stavkoll::speller::PlainWordFile;
using stavkoll::speller::WordOfLine;
using stavkoll::speller::WordsOfList;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "word_list: %s\n", what);
  std::abort();
}

std::set<std::string, std::less<>> LineWords(std::string_view bytes) {
  std::set<std::string, std::less<>> words;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (std::string word = WordOfLine(line); !word.empty()) words.insert(std::move(word));
    start = end + 1;
  }
  return words;
}

void CheckWord(const std::string& word) {
  std::string again;
  if (word.empty()) Fail("an empty word");
  if (PersonalWordOf(word, again) != PersonalWordProblem::kNone || again != word) {
    Fail("a word a personal dictionary cannot hold");
  }
  if (word.find('/') != std::string::npos) Fail("a word with Hunspell's flags");
  for (const char c : word) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Fail("a control character in a word");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto words = WordsOfList(bytes);
  const auto lines = LineWords(bytes);
  for (const std::string& word : words) {
    CheckWord(word);
    if (!lines.contains(word)) Fail("a word that is no line's word");
  }
  if (!bytes.starts_with("OOoUserDict1") && words != lines) Fail("a plain list lost a word");

  PlainWordFile list("unused.txt", bytes);
  if (list.Words() != lines) Fail("the list and its lines disagree");
  const std::string_view first = bytes.substr(0, bytes.find('\n'));
  const std::string added = WordOfLine(first.substr(0, first.size() / 2));
  const std::string removed = WordOfLine(first.substr(first.size() / 2));
  if (!added.empty() && added != removed) {
    // A word the list holds already is not added, nor one it lacks removed.
    const bool isAdded = list.Add(added);
    const bool isRemoved = list.Remove(removed);
    list.Reload(bytes.substr(bytes.size() / 2));
    if (isAdded && !list.Words().contains(added)) Fail("an unsaved added word lost at a reload");
    if (isRemoved && list.Words().contains(removed)) Fail("an unsaved removed word back at a reload");
    if ((isAdded || isRemoved) != list.HasUnsaved()) Fail("the unsaved words miscounted");
  }
  return 0;
}
