// Suggestions for compounds that the engine's rules never make: it edits a
// word as a whole, one letter or sound at a time, so a compound with a
// misspelled part far from its edits, or a spelling by ear of a Swedish
// sound it has no rule for, gets no candidate. These come behind the
// engine's list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "compound_lexicon.h"

namespace stavkoll::speller {

// Whether a Windows-1252 word is known (dictionaries and compounds).
using KnownCheck = std::function<bool(std::string_view)>;
// The engine's suggestions for a Windows-1252 word among the forms that
// have the given compound role.
using PartSuggester = std::function<std::vector<std::string>(std::string_view, std::uint8_t)>;

// Candidates for a lower-case Windows-1252 word that known accepts, in
// this order, each once:
// - "x" written "ks", "cks" or "gs" and the reverse ("kompleks" ->
//   "komplex", "taxi" <- "taksi");
// - the ending "-tion" written as it sounds: "-sjon", "-schon", "-chon",
//   "-tjon", "-shon" ("informasjon" -> "information"), "-ksjon" ->
//   "-ktion";
// - a compound whose first part is right and whose last part is
//   misspelled, or the other way round, with that part corrected on its
//   own ("arbetsgivre" -> "arbetsgivare").
// At most kMostCandidates.
std::vector<std::string> CompoundCandidates(std::string_view word,
                                            const compounds::CompoundLexicon& lexicon,
                                            const KnownCheck& known,
                                            const PartSuggester& suggestPart);

inline constexpr std::size_t kMostCandidates = 8;

}  // namespace stavkoll::speller
