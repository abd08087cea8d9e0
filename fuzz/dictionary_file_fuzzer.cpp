// Property: opening any bytes as a dictionary file never crashes, never reads
// outside a buffer and never hangs, and every lookup in whatever loaded ends.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "stavkoll.h"

namespace {

// The file every input is written to: one per process, since parallel fuzz
// jobs and test runs share the temporary folder; removed at exit.
class FuzzFile {
 public:
  FuzzFile() {
    std::random_device random;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = (std::filesystem::temp_directory_path() /
             ("stavkoll-fuzz-" + std::to_string(stamp) + "-" + std::to_string(random()) + ".dic"))
                .string();
  }
  FuzzFile(const FuzzFile&) = delete;
  FuzzFile& operator=(const FuzzFile&) = delete;
  ~FuzzFile() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& FuzzPath() {
  static const FuzzFile file;
  return file.path();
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
