// A small compound data text, written as the expander writes sv_SE's, with
// one or two forms for each rule the compound check follows, and the
// lexicon compiled from it through the compact file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "compound_lexicon.h"

namespace stavkoll::testing {

// Standalone words of the fixture (for the REP guard and the speller
// tests): "bälte" is what the REP pair e -> ä makes of "belte".
inline constexpr std::string_view kFixtureListedWords[] = {
    "alla", "alla fall", "bil", "bälte", "data", "fall", "glass", "hus", "nätverk", "sfären",
    "skål", "villkor", "spelare", "cd", "tv"};

inline constexpr std::string_view kFixtureCompoundText =
    "# Compound data of the tests.\n"
    "option\tCOMPOUNDMIN\t1\n"
    "option\tCHECKCOMPOUNDTRIPLE\n"
    "option\tSIMPLIFIEDTRIPLE\n"
    "option\tCHECKCOMPOUNDDUP\n"
    "option\tCHECKCOMPOUNDREP\n"
    "option\tCOMPOUNDWORDMAX\t9\n"  // not used by the check: ignored
    "rep\te\tä\n"
    "rep\t^iakt$\ti_akt\n"
    "break\t-\n"
    "break\t:\n"
    "rule\t1*-3Y\n"
    "rule\t4?6\n"
    "phrase\talla fall\n"
    "forbidden\tbilhus\n"
    "\n"
    "form\t-\tsbe\t-\n"
    "form\t0\ts\t1\n"
    "form\t6\ts\t1\n"
    "form\tafrika\teu\t\n"
    "form\talla\tsbe\t\n"
    "form\tarbets\tb\t\n"
    "form\tbel\tb\t\n"
    "form\tbil\tsbme\t\n"
    "form\tdata\tsbe\t\n"
    "form\tfall\tsbe\t\n"
    "form\tfyra\ts\t4\n"
    "form\tgivare\tse\t\n"
    "form\tglass\tsbe\t\n"
    "form\thus\tsbe\t\n"
    "form\tinredning\tse\tY\n"
    "form\tkaffe\tsb\t\n"       // may begin, not end
    "form\tnätverk\tse\t\n"
    "form\tproduktions\tb\t\n"
    "form\trätts\tm\t\n"
    "form\tsfären\tse\t\n"
    "form\tsiffriga\tr\t6\n"  // only a rule may use it
    "form\tskål\tse\t\n"
    "form\tspelare\tse\t\n"
    "form\tsyd\tsb\t\n"
    "form\ttals\tb\t3\n"
    "form\tte\te\t\n"
    "form\tupphovs\tb\t\n"
    "form\tvillkor\tse\t\n"
    "form\tŁódź\tsbe\t\n"  // no Windows-1252 form: skipped
    "form\tövrigt\ts\t\n";  // standalone only: no part of a compound

// The lexicon of kFixtureCompoundText (or of text), compiled and loaded
// again; fails the test and gives nothing on an error. holdsEveryWord marks
// the file as stavkoll-mkcompounds does when the forms hold every word of
// the dictionary's list.
std::optional<compounds::CompoundLexicon> FixtureLexicon(
    std::string_view text = kFixtureCompoundText, bool holdsEveryWord = false);

// The compact file's bytes of text.
std::string FixtureCompoundFile(std::string_view text = kFixtureCompoundText,
                                bool holdsEveryWord = false);

// A Windows-1252 word from UTF-8 test text.
std::string Cp1252(std::string_view utf8);

}  // namespace stavkoll::testing
