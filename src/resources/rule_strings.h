// Ids of the spelling-rule strings in the library's string table.
#pragma once

namespace stavkoll::resources {

enum RuleStringId : unsigned {
  kAccentGroups = 2000,
  kSjSounds = 2001,
  kTjSounds = 2002,  // carried, but no rule reads it
  kJSounds = 2003,
  kNgSounds = 2004,
  kVowelSwaps = 2005,
  kConsonantSwaps = 2006,
  kClusterRules = 2007,
  kVowels = 2008,
  kNasalDoubling = 2009,
  kConsonantDoubling = 2010,
  kLetters = 2011,
};

// The Windows-1252 text of a rule string, or null for an unknown id. Only the
// POSIX string table uses this; on Windows the strings are real resources.
const char* FindRuleString(unsigned id);

}  // namespace stavkoll::resources
