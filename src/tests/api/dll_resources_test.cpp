// Windows only: the DLL that hosts load carries the spelling rules as a real
// Swedish string table, readable through the module handle as the library
// itself reads it. (Elsewhere the strings are compiled-in bytes, which
// src/tests/platform/string_table_test.cpp covers on every target.)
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

// The strings' bytes are src/tests/platform/string_table_test.cpp's; here only
// that each is there and comes out as Windows-1252: no '?' for a character
// the conversion lost, and no UTF-8 pair (a lead byte 0xC2 to 0xDF and a
// continuation byte), which "å" would be if the table were read as bytes.
TEST(DllResources, LoadStringGivesWindows1252) {
  ASSERT_NE(Library(), nullptr);
  for (unsigned id = 2000; id <= 2011; ++id) {
    char buffer[1024] = {};
    const int n = ::LoadStringA(Library(), id, buffer, sizeof buffer);
    EXPECT_GT(n, 0) << "string " << id;
    const std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    EXPECT_EQ(text.find('?'), std::string::npos) << "string " << id;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      const auto lead = static_cast<unsigned char>(text[i]);
      const auto next = static_cast<unsigned char>(text[i + 1]);
      EXPECT_FALSE(lead >= 0xC2 && lead <= 0xDF && next >= 0x80 && next <= 0xBF)
          << "string " << id << " at byte " << i;
    }
  }
}

TEST(DllResources, ExportsHaveUndecoratedNames) {
  ASSERT_NE(Library(), nullptr);
  EXPECT_NE(::GetProcAddress(Library(), "TRVOpenDictionary"), nullptr);
  EXPECT_EQ(::GetProcAddress(Library(), "_TRVOpenDictionary"), nullptr);
  EXPECT_EQ(::GetProcAddress(Library(), "TRVOpenDictionary@4"), nullptr);
}

}  // namespace

#endif  // _WIN32
