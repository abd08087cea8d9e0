/*
 * Turns an .aff into an AffixFile in two passes over its lines. Read first collects the lines and
 * lets ReadHeader settle encoding and flag form, because text conversion and flag parsing depend
 * on them; ReadLine then sends each line by its keyword to the reader for flags, tables or affix
 * classes. Counts announced in the file are kept in tables_, openSuffixes_ and openPrefixes_,
 * counted down line by line and checked at the end. The first failure stops the reading, with its
 * reason in the shared error string.
 */
#include "affix_file.h"

#include <array>
#include <charconv>
#include <string_view>

#include "windows1252.h"

namespace stavkoll::expand {
namespace {

// The fields are views into line, so the text behind it must outlive them; Read holds its lines in
// a vector for the whole call. Runs of blanks count as one separator.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    if (pos > start) fields.push_back(line.substr(start, pos - start));
  }
  return fields;
}

std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field has to be a number from 0 up that fits an int: "12" passes, while "12x", "-1"
  // and a number too large are refused.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

// The options of the compound check that the compound data passes on as
// written; the flags that give roles are resolved by the expander instead.
constexpr std::array<std::string_view, 7> kPassedOptions = {
    "COMPOUNDMIN",      "COMPOUNDWORDMAX",  "CHECKCOMPOUNDTRIPLE", "SIMPLIFIEDTRIPLE",
    "CHECKCOMPOUNDDUP", "CHECKCOMPOUNDREP", "CHECKCOMPOUNDCASE"};

// Options that change which forms a word has in ways the expander does not
// model; refusing them beats writing a word list that silently differs from
// Hunspell's.
constexpr std::array<std::string_view, 5> kRefusedOptions = {"AF", "AM", "IGNORE", "CIRCUMFIX",
                                                            "COMPLEXPREFIXES"};

// A table whose first line gives the number of lines that follow it,
// "REP 59" before 59 "REP from to" lines.
struct CountedTable {
  std::string_view keyword;
  int remaining = -1;  // -1 until the count line is read
  std::size_t countLine = 0;
};

class Reader {
 public:
  Reader(AffixFile& aff, std::string& error) : aff_(aff), error_(error) {}

  bool Read(std::istream& in);

 private:
  bool Fail(std::size_t line, const std::string& what) {
    error_ = std::to_string(line) + ": " + what;
    return false;
  }
  // Converts a text field to UTF-8, which needs aff_.encoding already set by ReadHeader. out is
  // left alone on failure.
  bool Text(std::size_t line, std::string_view raw, std::string& out) {
    std::optional<std::string> utf8 = ToUtf8(raw, aff_.encoding);
    if (!utf8) return Fail(line, "not valid UTF-8");
    out = std::move(*utf8);
    return true;
  }
  bool ReadHeader(const std::vector<std::string>& lines);
  bool ReadLine(std::size_t line, const std::vector<std::string_view>& f);
  bool ReadFlagOption(std::size_t line, const std::vector<std::string_view>& f,
                      std::optional<Flag>& flag);
  bool ReadTableLine(std::size_t line, const std::vector<std::string_view>& f, CountedTable& table);
  bool ReadTableEntry(std::size_t line, const std::vector<std::string_view>& f);
  bool ReadAffixLine(std::size_t line, const std::vector<std::string_view>& f);
  bool ReadRule(std::size_t line, std::string_view raw);

  // How many rules a class still expects; 0 means that its next line is read as a header, as for a
  // flag not met before.
  struct OpenClass {
    int remaining = 0;
  };

  AffixFile& aff_;
  std::string& error_;
  std::array<CountedTable, 4> tables_ = {{{"REP"}, {"BREAK"}, {"COMPOUNDRULE"}, {"MAP"}}};
  // Kept apart by kind, so the same flag can name a suffix class and a prefix class, each with its
  // own count.
  std::map<Flag, OpenClass> openSuffixes_;
  std::map<Flag, OpenClass> openPrefixes_;
};

bool Reader::ReadHeader(const std::vector<std::string>& lines) {
  // SET and FLAG decide how every other line reads, wherever they stand.
  bool setSeen = false;
  bool flagSeen = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> f = SplitFields(lines[i]);
    if (f.size() < 2) continue;
    // The first SET with a value wins; later ones are skipped without a look at their value.
    // Without one the default encoding stays.
    if (f[0] == "SET" && !setSeen) {
      const std::optional<FileEncoding> encoding = EncodingNamed(f[1]);
      if (!encoding) return Fail(i + 1, "unsupported encoding " + std::string(f[1]));
      aff_.encoding = *encoding;
      setSeen = true;
    } else if (f[0] == "FLAG" && !flagSeen) {
      if (f[1] == "UTF-8") {
        aff_.flagMode = FlagMode::kUtf8;
      } else if (f[1] == "long") {
        aff_.flagMode = FlagMode::kLong;
      } else if (f[1] == "num") {
        aff_.flagMode = FlagMode::kNumber;
      } else {
        return Fail(i + 1, "unknown flag type " + std::string(f[1]));
      }
      flagSeen = true;
    }
  }
  return true;
}

bool Reader::Read(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // SplitFields cuts only at spaces and tabs, so a carriage return left here would stick to the
    // last field and "UTF-8" would no longer compare equal.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  if (in.bad()) return Fail(0, "cannot be read");
  // A byte order mark would become part of the first keyword, and a SET on the first line would go
  // unrecognised.
  if (!lines.empty() && lines[0].starts_with("\xEF\xBB\xBF")) lines[0].erase(0, 3);
  if (!ReadHeader(lines)) return false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> f = SplitFields(lines[i]);
    if (f.empty() || f[0].starts_with('#')) continue;
    if (!ReadLine(i + 1, f)) return false;
  }
  // A table still at -1 never appeared and one at 0 is complete, so only a positive rest is an
  // error. Surplus lines were already refused in ReadTableLine.
  for (const CountedTable& table : tables_) {
    if (table.remaining > 0) {
      return Fail(table.countLine, std::string(table.keyword) + " table has " +
                                       std::to_string(table.remaining) +
                                       " lines fewer than its count");
    }
  }
  for (const auto* open : {&openSuffixes_, &openPrefixes_}) {
    for (const auto& [flag, state] : *open) {
      if (state.remaining > 0) {
        return Fail(lines.size(), "an affix class has " + std::to_string(state.remaining) +
                                      " rules fewer than its count");
      }
    }
  }
  return true;
}

bool Reader::ReadLine(std::size_t line, const std::vector<std::string_view>& f) {
  const std::string_view key = f[0];
  if (key == "SET" || key == "FLAG") return true;  // read first
  for (std::string_view refused : kRefusedOptions) {
    if (key == refused) return Fail(line, std::string(key) + " is not supported");
  }
  if (key == "SFX" || key == "PFX") return ReadAffixLine(line, f);
  for (CountedTable& table : tables_) {
    if (key == table.keyword) return ReadTableLine(line, f, table);
  }
  if (key == "FORBIDDENWORD") return ReadFlagOption(line, f, aff_.forbiddenWord);
  if (key == "NEEDAFFIX" || key == "PSEUDOROOT") return ReadFlagOption(line, f, aff_.needAffix);
  if (key == "ONLYINCOMPOUND") return ReadFlagOption(line, f, aff_.onlyInCompound);
  if (key == "COMPOUNDFLAG") return ReadFlagOption(line, f, aff_.compoundFlag);
  if (key == "COMPOUNDBEGIN") return ReadFlagOption(line, f, aff_.compoundBegin);
  if (key == "COMPOUNDMIDDLE") return ReadFlagOption(line, f, aff_.compoundMiddle);
  if (key == "COMPOUNDEND" || key == "COMPOUNDLAST") {
    return ReadFlagOption(line, f, aff_.compoundEnd);
  }
  if (key == "COMPOUNDPERMITFLAG") return ReadFlagOption(line, f, aff_.compoundPermit);
  if (key == "COMPOUNDFORBIDFLAG") return ReadFlagOption(line, f, aff_.compoundForbid);
  if (key == "FORCEUCASE") return ReadFlagOption(line, f, aff_.forceUpperCase);
  if (key == "FULLSTRIP") {
    aff_.fullStrip = true;
  } else if (key == "COMPOUNDMORESUFFIXES") {
    aff_.compoundMoreSuffixes = true;
  }
  // FULLSTRIP and COMPOUNDMORESUFFIXES also get here but match no name. An option without a second
  // field keeps an empty value.
  for (std::string_view passed : kPassedOptions) {
    if (key != passed) continue;
    CompoundOption option{std::string(key), ""};
    if (f.size() > 1 && !Text(line, f[1], option.value)) return false;
    aff_.compoundOptions.push_back(std::move(option));
  }
  return true;  // everything else is for suggestions or morphology
}

bool Reader::ReadFlagOption(std::size_t line, const std::vector<std::string_view>& f,
                            std::optional<Flag>& flag) {
  if (f.size() < 2) return Fail(line, std::string(f[0]) + " needs a flag");
  // A repeated option overwrites the earlier flag. Parsing depends on the flag mode that
  // ReadHeader found.
  flag = ParseSingleFlag(f[1], aff_.flagMode);
  if (!flag) return Fail(line, std::string(f[0]) + " has a malformed flag");
  return true;
}

bool Reader::ReadTableLine(std::size_t line, const std::vector<std::string_view>& f,
                           CountedTable& table) {
  const std::string name(table.keyword);
  // The table's first line carries its count: after "REP 2" remaining is 2, two entries bring it
  // to 0, and a third fails. Each table has its own counter, so lines of different tables may be
  // mixed.
  if (table.remaining < 0) {
    const std::optional<int> count = f.size() > 1 ? ParseCount(f[1]) : std::nullopt;
    if (!count) return Fail(line, name + " table must start with a count line");
    table.remaining = *count;
    table.countLine = line;
    return true;
  }
  if (table.remaining == 0) {
    return Fail(line, name + " table has more lines than its count on line " +
                          std::to_string(table.countLine));
  }
  --table.remaining;
  return ReadTableEntry(line, f);
}

bool Reader::ReadTableEntry(std::size_t line, const std::vector<std::string_view>& f) {
  const std::string_view key = f[0];
  if (key == "REP") {
    if (f.size() < 3) return Fail(line, "REP needs two strings");
    Replacement rep;
    if (!Text(line, f[1], rep.from) || !Text(line, f[2], rep.to)) return false;
    aff_.replacements.push_back(std::move(rep));
    return true;
  }
  if (f.size() < 2) return Fail(line, std::string(key) + " needs a value");
  if (key == "BREAK") {
    std::string pattern;
    if (!Text(line, f[1], pattern)) return false;
    aff_.breaks.push_back(std::move(pattern));
    return true;
  }
  if (key == "COMPOUNDRULE") return ReadRule(line, f[1]);
  return true;  // MAP: counted, not used
}

bool Reader::ReadRule(std::size_t line, std::string_view raw) {
  // The loop below takes one character as one flag, which cannot work for the long and num forms
  // or for flags in parentheses, so these are refused up front.
  if (aff_.flagMode == FlagMode::kLong || aff_.flagMode == FlagMode::kNumber ||
      raw.find('(') != std::string_view::npos) {
    return Fail(line, "COMPOUNDRULE with flags of more than one character is not supported");
  }
  CompoundRule rule;
  if (!Text(line, raw, rule.text)) return false;
  // The rule as flags, each with the quantifier that follows it.
  struct Element {
    Flag flag;
    char quantifier;
  };
  std::vector<Element> elements;
  const std::optional<FlagSet> all = ParseFlags(raw, aff_.flagMode);
  if (!all) return Fail(line, "COMPOUNDRULE is not valid UTF-8");
  std::size_t pos = 0;
  while (pos < raw.size()) {
    Flag flag = 0;
    if (aff_.flagMode == FlagMode::kUtf8) {
      flag = text::DecodeUtf8(raw, pos);
    } else {
      flag = static_cast<unsigned char>(raw[pos++]);
      // In byte mode a flag is one byte. In a UTF-8 file a byte from 0x80 up is only a piece of a
      // character, and taking it alone would split that character into several flags.
      if (flag >= 0x80 && aff_.encoding == FileEncoding::kUtf8) {
        return Fail(line, "COMPOUNDRULE has a flag byte that is no character of its own");
      }
    }
    if (flag == '*' || flag == '?') {
      // A quantifier needs a flag just before it that has none yet: "*a" and "a*?" both fail.
      if (elements.empty() || elements.back().quantifier != 0) {
        return Fail(line, "COMPOUNDRULE has a quantifier without a flag");
      }
      elements.back().quantifier = static_cast<char>(flag);
    } else {
      elements.push_back({flag, 0});
    }
  }
  std::vector<Flag> flags;
  std::vector<Flag> last;
  for (const Element& e : elements) flags.push_back(e.flag);
  // Walks back to the nearest part that must be present. For "ab*c?" both c and b may be absent,
  // so c, b and a can each come last; for "ab" only b can.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    last.push_back(it->flag);
    if (it->quantifier == 0) break;
  }
  rule.flags = FlagSet(std::move(flags));
  rule.lastPartFlags = FlagSet(std::move(last));
  aff_.compoundRules.push_back(std::move(rule));
  return true;
}

bool Reader::ReadAffixLine(std::size_t line, const std::vector<std::string_view>& f) {
  const bool prefix = f[0] == "PFX";
  const std::string key(f[0]);
  if (f.size() < 4) return Fail(line, key + " line has too few fields");
  const std::optional<Flag> flag = ParseSingleFlag(f[1], aff_.flagMode);
  if (!flag) return Fail(line, key + " has a malformed flag");
  auto& open = prefix ? openPrefixes_ : openSuffixes_;
  AffixClass& affixClass = (prefix ? aff_.prefixes : aff_.suffixes)[*flag];
  OpenClass& state = open[*flag];
  // With no rules outstanding the line is a header. After "SFX v N 2" the next two v lines are
  // rules and a further one is a header again, whose rules join those already in the class.
  if (state.remaining == 0) {
    // The header of the class: "SFX v N 2".
    const std::optional<int> count = ParseCount(f[3]);
    if ((f[2] != "Y" && f[2] != "N") || !count) {
      return Fail(line, key + " class must start with a line \"" + key + " FLAG Y|N COUNT\"");
    }
    affixClass.crossProduct = f[2] == "Y";
    state.remaining = *count;
    return true;
  }
  --state.remaining;
  AffixRule rule;
  if (f[2] != "0" && !Text(line, f[2], rule.strip)) return false;
  std::string_view append = f[3];
  // The flags are cut off before the test for "0", so "0/WX" appends nothing but still carries W
  // and X. They are parsed from the raw bytes, before any conversion to UTF-8.
  const std::size_t slash = append.find('/');
  if (slash != std::string_view::npos) {
    const std::optional<FlagSet> continuation = ParseFlags(append.substr(slash + 1), aff_.flagMode);
    if (!continuation) return Fail(line, key + " has malformed continuation flags");
    rule.continuation = *continuation;
    append = append.substr(0, slash);
  }
  if (append != "0" && !Text(line, append, rule.append)) return false;
  // A rule without a fifth field gets the condition ".", which fits any stem.
  std::string conditionText = ".";
  if (f.size() > 4 && !Text(line, f[4], conditionText)) return false;
  std::optional<AffixCondition> condition = AffixCondition::Parse(conditionText);
  if (!condition) return Fail(line, key + " has a malformed condition " + conditionText);
  rule.condition = std::move(*condition);
  affixClass.rules.push_back(std::move(rule));
  return true;
}

}  // namespace

bool AffixFile::InAnyRuleLastPart(Flag flag) const {
  for (const CompoundRule& rule : compoundRules) {
    if (rule.lastPartFlags.Has(flag)) return true;
  }
  return false;
}

std::string AffixFile::FlagText(Flag flag) const {
  std::string out;
  // The flag's number is taken as a code point: 0xE5 becomes the two bytes of å.
  text::AppendUtf8(static_cast<char32_t>(flag), out);
  return out;
}

bool ReadAffixFile(std::istream& in, AffixFile& aff, std::string& error) {
  // Starts from the defaults, so nothing from an earlier read remains; after a failure aff holds
  // what was read up to that point.
  aff = AffixFile();
  Reader reader(aff, error);
  return reader.Read(in);
}

}  // namespace stavkoll::expand
