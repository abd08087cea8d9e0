// What the compound check knows of a dictionary, as plain data: the form
// roles and the rules of the affix file that govern how parts join. It is
// read from the expander's compound data text (compound_text.h), written to
// and read from the compact file (compound_file_format.h). Every text here is in
// Windows-1252, the library's code page; what that code page cannot hold is
// left out when the text is read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stavkoll::compounds {

// The roles a form may take in a compound; a bit set.
enum Role : std::uint8_t {
  kBegin = 1,        // "data" in "datanätverk"
  kMiddle = 2,       // COMPOUNDMIDDLE: a part between the first and the last
  kEnd = 4,          // "nätverk"
  kForceCapital = 8,  // FORCEUCASE: a compound that ends in it needs a capital
  // A word that only stands alone, with no role in compounds: kept for the
  // suggestions' search of every word, never a part of a compound.
  kStandalone = 16
};
inline constexpr std::uint8_t kAllRoles = kBegin | kMiddle | kEnd | kForceCapital;

struct CompoundForm {
  std::string word;
  std::uint8_t roles = 0;  // Role bits; "may stand alone" is the dictionary's
  std::string ruleFlags;   // the flags of the form that COMPOUNDRULEs name
  bool operator==(const CompoundForm&) const = default;
};

struct RepPair {
  std::string from;  // '^' and '$' anchors kept as written
  std::string to;    // '_' already turned into a space
  bool operator==(const RepPair&) const = default;
};

struct CompoundOptions {
  bool checkTriple = false;      // CHECKCOMPOUNDTRIPLE: "glass|skål" not as "glassskål"
  bool simplifiedTriple = false; // SIMPLIFIEDTRIPLE: ... but as "glasskål"
  bool checkDuplicate = false;   // CHECKCOMPOUNDDUP: no "husshus"
  bool checkRep = false;         // CHECKCOMPOUNDREP: a REP fault of a listed word is no compound
  std::uint32_t minimumPart = 1; // COMPOUNDMIN: the shortest part, in bytes
  // Every word of the word list the dictionary was compiled from, but the
  // phrases, is a form here (kStandalone or with a role): while that
  // dictionary is the only one open, a word the form graph does not hold is
  // not listed, and the REP guard need not ask the dictionaries about it.
  // No .aff option: stavkoll-mkcompounds sets it when it has checked that
  // list.
  bool holdsEveryWord = false;
  bool operator==(const CompoundOptions&) const = default;
};

struct CompoundData {
  CompoundOptions options;
  std::vector<RepPair> reps;
  std::vector<std::string> breaks;    // BREAK patterns, anchors kept
  std::vector<std::string> rules;     // COMPOUNDRULEs: one-character flags, '*' and '?'
  std::vector<std::string> phrases;   // multi-word entries, "alla fall"
  std::vector<std::string> forbidden; // whole words refused before any split
  std::vector<CompoundForm> forms;    // forms with a role or rule flags, and kStandalone words
  bool operator==(const CompoundData&) const = default;
};

}  // namespace stavkoll::compounds
