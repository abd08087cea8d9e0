/*
 * Tests which command lines ParseCommandLine accepts, what it stores for them and how it words a
 * refusal. The cases go through Parse, whose result is an empty optional when the line is refused,
 * so fields are read only from lines expected to pass.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stavkoll::cli {
namespace {

// Puts a program name first, as in the arguments of main. The error text lands in a throwaway
// string unless the caller asks for it.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string* error = nullptr) {
  args.insert(args.begin(), "stavkoll");
  std::string ignored;
  return ParseCommandLine(args, error ? *error : ignored);
}

TEST(CommandLine, AcceptsTheOptionsEditorsPass) {
  // What Emacs, Vim and scripts written for ispell or Hunspell give.
  const std::vector<std::vector<std::string>> kAccepted = {
      {"-a", "-m", "-B", "-C", "-S"},  {"-a", "-n"},         {"-a", "-w", "åäö"},
      {"-a", "-wåäö"},                 {"-a", "-W", "3"},    {"-a", "-W3"},
      {"-a", "-T", "utf-8"},           {"-a", "-Tlatin1"},   {"-a", "-Tplain"},
      {"-a", "-i", "utf-8"},           {"-a", "-i", "ISO-8859-1"}, {"-a", "-t"},
      {"-a", "-H"},                    {"-l", "--exit-zero", "-d", "sv_SE"},
  };
  for (const auto& args : kAccepted) {
    std::string error;
    EXPECT_TRUE(Parse(args, &error)) << args.back() << ": " << error;
  }
}

TEST(CommandLine, ChoosesEncodingAndMarkup) {
  EXPECT_EQ(Parse({"-a", "-i", "latin1"})->encoding, Encoding::kLatin1);
  EXPECT_EQ(Parse({"-a", "-Tiso-8859-1"})->encoding, Encoding::kLatin1);
  // A -T value need not name an encoding: "tex" is accepted and leaves the encoding at UTF-8.
  EXPECT_EQ(Parse({"-a", "-Ttex"})->encoding, Encoding::kUtf8);
  // Windows' ANSI code page, as Windows programs and iconv name it.
  for (const char* name : {"cp1252", "CP1252", "cp-1252", "windows-1252", "Windows1252"}) {
    EXPECT_EQ(Parse({"-l", "-i", name})->encoding, Encoding::kWindows1252) << name;
    EXPECT_EQ(Parse({"-a", std::string("-T") + name})->encoding, Encoding::kWindows1252) << name;
  }
  // An encoding that is not supported refuses the whole line instead of falling back to UTF-8.
  EXPECT_FALSE(Parse({"-l", "-i", "cp850"}));
  EXPECT_EQ(Parse({"-a", "-t"})->markup, markup::Format::kTex);
  EXPECT_EQ(Parse({"-l", "-H"})->markup, markup::Format::kHtml);
  EXPECT_EQ(Parse({"-l", "--markdown"})->markup, markup::Format::kMarkdown);
  EXPECT_EQ(Parse({"-a"})->markup, markup::Format::kPlainText);
}

TEST(CommandLine, OptionsTakeTheirValues) {
  // "-d a.dic" and "-db.dic" add to one list in the order given, "-p=egen.dic" loses its "=", and
  // after "--" even "-z" is a file name.
  const std::optional<CommandLine> cl =
      Parse({"-w", "-x", "-d", "a.dic", "-db.dic", "-p=egen.dic", "fil.txt", "--", "-z"});
  // Stops the test here on a refusal, since reading through an empty optional below would be
  // undefined.
  ASSERT_TRUE(cl);
  // "-w" takes "-x" as its value, so it is no option of its own.
  EXPECT_EQ(cl->dictionaries, (std::vector<std::string>{"a.dic", "b.dic"}));
  EXPECT_EQ(cl->personalDictionary, "egen.dic");
  EXPECT_EQ(cl->files, (std::vector<std::string>{"fil.txt", "-z"}));
}

TEST(CommandLine, RefusesWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } const kCases[] = {
      {{"-x"}, "unknown option '-x'"},
      {{"-a", "-i", "koi8-r"}, "unsupported encoding 'koi8-r'"},
      {{"-a", "-i"}, "'-i' needs a value"},
      {{"-a", "-W"}, "'-W' needs a value"},
      {{"-a", "fil.txt"}, "-a reads standard input only"},
      {{"-a", "-l"}, "cannot be combined"},
  };
  for (const Case& c : kCases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.message;
    // Looks for a fragment only, so the wording around it may change without breaking the case.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace stavkoll::cli
