// Windows only: the DLL that hosts load carries the spelling rules as a real
// Swedish string table, readable through the module handle as the library
// itself reads it. (Elsewhere the strings are compiled-in bytes, which
// tests/platform/string_table_test.cpp covers on every target.)
#if defined(_WIN32)

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "stavkoll.h"

namespace {

HMODULE Library() {
  // The test program imports stavkoll.dll, so it is loaded already.
  return ::GetModuleHandleA("stavkoll.dll");
}

TEST(DllResources, HoldsASwedishStringTable) {
  ASSERT_NE(Library(), nullptr);
  // Strings 2000 to 2015 share one block, numbered 2000 / 16 + 1.
  const HRSRC block = ::FindResourceExA(Library(), RT_STRING, MAKEINTRESOURCEA(2000 / 16 + 1),
                                        MAKELANGID(LANG_SWEDISH, SUBLANG_SWEDISH));
  EXPECT_NE(block, nullptr);
}

TEST(DllResources, LoadStringGivesWindows1252) {
  ASSERT_NE(Library(), nullptr);
  char buffer[128] = {};
  EXPECT_EQ(::LoadStringA(Library(), 2011, buffer, sizeof buffer), 29);
  EXPECT_EQ(std::string(buffer), "abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6");
  EXPECT_EQ(::LoadStringA(Library(), 2000, buffer, sizeof buffer), 43);
  EXPECT_EQ(std::string(buffer, 6), "a\xE1\xE0\xE2\xE6;");
}

TEST(DllResources, ExportsHaveUndecoratedNames) {
  ASSERT_NE(Library(), nullptr);
  EXPECT_NE(::GetProcAddress(Library(), "TRVOpenDictionary"), nullptr);
  EXPECT_EQ(::GetProcAddress(Library(), "_TRVOpenDictionary"), nullptr);
  EXPECT_EQ(::GetProcAddress(Library(), "TRVOpenDictionary@4"), nullptr);
}

}  // namespace

#endif  // _WIN32
