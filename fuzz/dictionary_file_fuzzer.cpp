// Property: opening any bytes as a dictionary file never crashes, never reads
// outside a buffer and never hangs, and every lookup in whatever loaded ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "stavkoll.h"

namespace {

const std::string& FuzzPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / "stavkoll-fuzz-dictionary.dic").string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = FuzzPath();
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  if (TRVOpenDictionary(path.c_str()) == TRV_OK) {
    // Words of every shape: taken from the input itself, and fixed ones.
    static const char* const kWords[] = {"", "a", "apa", "bil", "bilar", "\xF6", "zzzz",
                                         "\xFF\xFF\xFF", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
    std::uint32_t found = 0;
    for (const char* w : kWords) TRVFindWord(w, &found);
    std::string word;
    for (std::size_t i = 0; i < size && i < 4096; ++i) {
      const char c = static_cast<char>(data[i]);
      if (c == '\0' || c == '\x01' || word.size() > 40) {
        if (!word.empty()) TRVFindWord(word.c_str(), &found);
        word.clear();
      } else {
        word.push_back(c);
      }
    }
    DictionaryInfo info;
    TRVGetDictionaryInfo(0, &info);
  }
  TRVCloseDictionary(nullptr);
  return 0;
}
