// Property: CompressedWordList::Load of any bytes, in either coding, with or
// without endings, in either byte order, never crashes, never reads outside
// its block and never hangs, and every lookup in a list it built ends:
// through what the list builds for speed (at load the keys of the first
// words, the entry index and the cache; on a block's first lookup its word
// filter) and through the bisection alone.
//
// Input: one byte of flags (bit 0 word-coded, bit 1 with endings, bit 2 a
// big-endian file), then the word data.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "dictionary/compressed_word_list.h"
#include "platform/memory_block.h"

namespace {

using stavkoll::dictionary::CompressedWordList;
using stavkoll::dictionary::LoadResult;
using stavkoll::dictionary::Speedups;
namespace platform = stavkoll::platform;

bool Load(CompressedWordList& list, const std::uint8_t* data, std::uint32_t length, bool swapped) {
  // As the loader hands it over: 16 bytes more than the data, a NUL behind it.
  platform::MemoryBlock block(platform::GlobalAlloc(length + 16));
  if (!block) return false;
  {
    const platform::BlockLock bytes(block.Get());
    std::memcpy(bytes.Bytes(), data, length);
    bytes.Bytes()[length] = 0;
  }
  return list.Load(std::move(block), length, swapped) == LoadResult::Built;
}

void LookUp(CompressedWordList& list, const std::uint8_t* data, std::size_t size) {
  static const char* const kWords[] = {"", "a", "apa", "bil", "bilar", "bilen", "\xF6l", "zzzz",
                                       "\xFF\xFF\xFF", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
  for (const char* w : kWords) list.Contains(w);
  for (std::size_t i = 0; i < list.BlockCount(); ++i) {
    const std::string first = list.FirstWord(i);
    list.Contains(first.c_str());
    list.Contains((first + "s").c_str());
    if (!first.empty()) list.Contains(first.substr(0, first.size() - 1).c_str());
  }
  // Words cut from the input itself.
  std::string word;
  for (std::size_t i = 1; i < size && i < 4096; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\0' || c == '\x01' || word.size() > 40) {
      if (!word.empty()) list.Contains(word.c_str());
      word.clear();
    } else {
      word.push_back(c);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > (1u << 20)) return 0;
  const std::uint8_t flags = data[0];
  const auto length = static_cast<std::uint32_t>(size - 1);
  for (Speedups speedups : {Speedups::Built, Speedups::None}) {
    CompressedWordList list((flags & 1) != 0 ? 1 : 0, (flags & 2) != 0 ? 1 : 0, speedups);
    if (!Load(list, data + 1, length, (flags & 4) != 0)) return 0;
    LookUp(list, data, size);
  }
  return 0;
}
