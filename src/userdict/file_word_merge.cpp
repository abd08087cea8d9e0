#include "userdict/file_word_merge.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "check/mac_roman_table.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_loader.h"
#include "platform/file.h"
#include "platform/memory_block.h"
#include "platform/memory_shortage.h"
#include "userdict/dictionary_writer.h"

namespace stavkoll::userdict {
namespace {

using dictionary::DictionaryRecord;

enum class Charset { Windows1252, MacRoman };

// The owned copies of every run of non-NUL bytes among the first size bytes
// of bytes, in block order and in Windows-1252: 0; 1 when memory runs out, 2
// when a Mac Roman byte has no Windows-1252 counterpart (words is then empty).
[[nodiscard]] ResultCode CopyWords(const unsigned char* bytes, std::uint32_t size, Charset charset,
                             std::vector<OwnedWord>& words) {
  std::uint32_t i = 0;
  while (i < size) {
    if (bytes[i] == 0) {
      ++i;
      continue;
    }
    const std::uint32_t start = i;
    while (i < size && bytes[i] != 0) ++i;
    const std::uint32_t length = i - start;
    OwnedWord copy(new (std::nothrow) char[length + 1]);
    ResultCode r = copy != nullptr ? TRV_OK : TRV_ERR_NO_MEMORY;
    for (std::uint32_t k = 0; r == TRV_OK && k < length; ++k) {
      unsigned char c = bytes[start + k];
      if (charset == Charset::MacRoman) c = check::WindowsFromMacRoman(c);
      copy[k] = static_cast<char>(c);
      if (c == 0) r = TRV_ERR_FAILED;
    }
    if (r == TRV_OK) {
      copy[length] = '\0';
      if (!platform::Grows([&] { words.push_back(std::move(copy)); })) r = TRV_ERR_NO_MEMORY;
    }
    if (r != TRV_OK) {
      words.clear();
      return r;
    }
  }
  return TRV_OK;
}

}  // namespace

ResultCode MergeFileWords(const DictionaryRecord* record, UserWordList& words) {
  std::vector<OwnedWord> copies;
  if (record != nullptr) {
    if (record->wordList == nullptr) return TRV_ERR_FAILED;
    const platform::MemoryHandle block = record->wordList->DataBlock();
    if (block == nullptr) return TRV_ERR_FAILED;
    const platform::BlockLock bytes(block);
    const ResultCode copied =
        CopyWords(bytes.Bytes(), record->wordList->DataLength(),
                  record->macRoman != 0 ? Charset::MacRoman : Charset::Windows1252, copies);
    if (copied != TRV_OK) return copied;
    // Equal words are equal bytes, so stability does not matter.
    std::sort(copies.begin(), copies.end(),
              [](const OwnedWord& a, const OwnedWord& b) { return WordBefore(a.get(), b.get()); });
  }
  return words.MergeOwned(copies) ? TRV_OK : TRV_ERR_NO_MEMORY;
}

ResultCode MergeWordsSavedElsewhere(const DictionaryRecord* record, const char* path,
                                    UserWordList& words) {
  platform::FileStamp now;
  {
    dictionary::DictionaryFile file;
    if (!file.OpenForReading(path)) {
      // Nothing there has nothing to lose; a file that cannot be read might.
      return platform::GetLastError() == platform::FileError::NotFound ? TRV_OK : TRV_ERR_FAILED;
    }
    if (!file.Stamp(&now)) return TRV_ERR_FAILED;
  }
  if (record != nullptr && record->wordList != nullptr && now == record->loadedStamp) {
    return TRV_OK;
  }
  DictionaryRecord disk;
  const std::size_t length = std::strlen(path);
  if (length >= sizeof disk.path) return TRV_ERR_FAILED;
  std::memcpy(disk.path, path, length + 1);
  const ResultCode loaded = dictionary::LoadDictionary(disk, nullptr);
  if (loaded == TRV_ERR_CANNOT_OPEN && platform::FileIsMissing(path)) return TRV_OK;
  if (loaded == TRV_ERR_NO_MEMORY) return TRV_ERR_NO_MEMORY;
  if (loaded != TRV_OK) return TRV_ERR_FAILED;
  if (disk.wordList == nullptr) return TRV_OK;  // no word data: no words
  if (disk.editable == 0) return TRV_ERR_FAILED;
  return MergeFileWords(&disk, words);
}

}  // namespace stavkoll::userdict
