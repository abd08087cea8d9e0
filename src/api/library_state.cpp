#include "api/library_state.h"

#include <cstring>

#include "check/mac_roman_table.h"
#include "check/word_lookup.h"
#include "platform/ansi_case.h"

namespace stavkoll {
namespace {

std::uint32_t LibraryWordCheck(const char* text);

bool IsOpenUserDictionary(const dictionary::DictionaryRecord& rec) {
  const auto& user = Library().userDictionary;
  return user.open && std::strncmp(rec.label, user.label, dictionary::kLabelSize) == 0 &&
         std::strncmp(rec.path, user.path, dictionary::kPathSize) == 0;
}

LibraryState library;

std::uint32_t LibraryWordCheck(const char* text) {
  std::uint32_t found = 0;
  // A lookup that fails leaves found at 0: the candidate is not a word.
  (void)check::FindWord(library.registry, library.userWords, text, &found);
  return found;
}

}  // namespace

LibraryState::LibraryState()
    : engine(&LibraryWordCheck), registry(dictionary::RegistryHooks{&RefreshAlphabet,
                                                                    &IsOpenUserDictionary}) {}

LibraryState& Library() { return library; }

bool RefreshAlphabet() {
  LibraryState& lib = Library();
  // A fixed set, so that no allocation can fail under the registry.
  bool seen[256] = {};
  char set[256] = {};
  std::size_t setLength = 0;
  for (std::int32_t i = 0;; ++i) {
    const dictionary::DictionaryRecord* rec = lib.registry.At(i);
    if (rec == nullptr) break;
    if (rec->wordList == nullptr) continue;
    const char* alphabet = rec->wordList->Alphabet();
    const std::uint32_t n = rec->wordList->AlphabetLength();
    for (std::uint32_t k = 0; k < n; ++k) {
      auto c = static_cast<unsigned char>(alphabet[k]);
      // A "WB" dictionary carries its alphabet in Mac OS Roman, while the
      // spelling rules are Windows-1252: its å (0x8C) would otherwise pass
      // for Œ and be dropped. Mac bytes without a counterpart are skipped.
      if (rec->macRoman != 0) c = check::WindowsFromMacRoman(c);
      if (c == 0 || seen[c] || platform::CharLowerA(c) != c) continue;
      seen[c] = true;
      set[setLength++] = static_cast<char>(c);
    }
  }
  if (lib.engine.Initialize(set) == 0) return false;
  lib.dictionaryOpenedOnce = true;
  return true;
}

}  // namespace stavkoll
