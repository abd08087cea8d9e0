// Finland-Swedish, for every front end alike: the default Swedish
// dictionary with what the variant changes beside it, sv_FI.dic (the forms
// only Finland-Swedish has: "Esbo", "Ekenäs", "Alko") and sv_FI.withdrawn
// (the forms only Sweden's list has), which together take a small fraction
// of a second dictionary.
#pragma once

#include <string>
#include <string_view>

#include "default_dictionary.h"
#include "speller.h"

namespace stavkoll::speller {

// True for the names that stand for Finland-Swedish: "sv_FI", "sv-FI".
bool NamesFinlandSwedish(std::string_view name);

// The variant's two files beside a dictionary (UTF-8 paths).
std::string FinlandSwedishBeside(const std::string& dictionaryPath);
std::string WithdrawnBeside(const std::string& dictionaryPath);

// Whether the default dictionary has Finland-Swedish beside it.
bool HasFinlandSwedish();

// Opens Finland-Swedish into speller: the default dictionary as
// OpenDefaultDictionary does (compounds too, with kLoad), then sv_FI.dic
// and the withdrawn forms beside it. Gives the default dictionary's path,
// or an empty string with error set: OpenDefaultDictionary's errors, or
// "PATH: cannot open the dictionary: <result code>" and the withdrawn
// list's error, naming the file.
std::string OpenFinlandSwedish(Speller& speller, CompoundData compounds, std::string_view hint,
                               std::string& error);

}  // namespace stavkoll::speller
