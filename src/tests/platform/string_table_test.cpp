// The spelling-rule strings as the library reads them: on Windows from the
// real string table (stored as UTF-16 and converted by LoadStringA to the
// ANSI code page), elsewhere from the compiled-in bytes. Both must give the
// same Windows-1252 bytes.
//
// This is the one test that holds the shipped strings (src/resources/
// rule_strings.txt) byte for byte: an edit there is made here too, and
// nowhere else. Other tests load the strings or parse literal ones.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/string_table.h"

namespace {

using stavkoll::platform::LibraryModule;
using stavkoll::platform::LoadStringA;

struct RuleString {
  unsigned id;
  int length;
  const char* bytes;  // Windows-1252
};

constexpr RuleString kRuleStrings[] = {
    {2000, 43,
     "a\xE1\xE0\xE2\xE6;c\xE7;e\xE9\xE8\xEA\xE6\xEB;i\xEE\xED;o\xF2\xF3\xF4\xF5\xF8;u\xFB\xFC\xFA;"
     "y\xFF;n\xF1;\xF6\xF8;\xE4\xE6"},
    {2001, 109,
     "ch,,;g+,,ie;sc^,,;sch,,;sh,,;si,on,;ssi,on,;sj,,;ssj,,;sk,,eiy\xE4\xF6;skj,,;stj,,;ti,on,;"
     "ch,,;k+,,eiy\xE4\xF6;kj,,;tj,,;"},
    {2002, 28, "c,,;ch,,;k,,eiy\xE4\xF6;kj,,;tj,,;"},
    {2003, 37, "j,,;j,,;g,,eiy\xE4\xF6;dj,,;gj,,;hj,,;lj,,;"},
    {2004, 28, "ng,,;nk,,;gn,,;ngn,,;ngk*,,;"},
    {2005, 20, "u,y;o,u;u,\xF6;e,\xE4;i,e;"},
    {2006, 12, "b,d;k,g;p,b;"},
    {2007, 12, "skt;mnd;stn;"},
    {2008, 9, "aeiouy\xE5\xE4\xF6"},
    {2009, 10, "m,mm;n,nn;"},
    {2010, 60, "b,bb;d,dd;f,ff;g,gg;k,ck;k,kk;l,ll;p,pp;r,rr;s,ss;t,tt;v,vv;"},
    {2011, 29, "abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6"},
};

TEST(StringTable, LoadsEveryRuleStringAsWindows1252) {
  for (const RuleString& rule : kRuleStrings) {
    std::array<char, 1024> buffer{};
    buffer.fill('#');
    const int n = LoadStringA(LibraryModule(), rule.id, buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(n, rule.length) << "string " << rule.id;
    EXPECT_EQ(std::string(buffer.data()), std::string(rule.bytes)) << "string " << rule.id;
    EXPECT_EQ(static_cast<int>(std::string(rule.bytes).size()), rule.length) << "string " << rule.id;
  }
}

TEST(StringTable, CutsToTheBufferAndTerminates) {
  // The vowels (2008, "aeiouyåäö") into 5 bytes: four characters and the NUL.
  const std::string vowels = kRuleStrings[8].bytes;
  ASSERT_EQ(kRuleStrings[8].id, 2008u);
  std::array<char, 8> buffer{};
  buffer.fill('#');
  EXPECT_EQ(LoadStringA(LibraryModule(), 2008, buffer.data(), 5), 4);
  EXPECT_EQ(std::string(buffer.data()), vowels.substr(0, 4));
  EXPECT_EQ(buffer[5], '#');
  // Cut inside the non-ASCII letters: one byte each.
  EXPECT_EQ(LoadStringA(LibraryModule(), 2008, buffer.data(), 8), 7);
  EXPECT_EQ(std::string(buffer.data()), vowels.substr(0, 7));
}

TEST(StringTable, UnknownIdsGiveNothing) {
  for (unsigned id : {0u, 1999u, 2012u, 65535u}) {
    std::array<char, 16> buffer{};
    buffer.fill('#');
    EXPECT_EQ(LoadStringA(LibraryModule(), id, buffer.data(), static_cast<int>(buffer.size())), 0)
        << "id " << id;
    EXPECT_EQ(buffer[0], '\0') << "id " << id;
  }
}

}  // namespace
