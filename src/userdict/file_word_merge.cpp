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
#include "userdict/dictionary_writer.h"

namespace stavkoll::userdict {
namespace {

using dictionary::DictionaryRecord;

enum class Charset { Windows1252, MacRoman };

void FreeWords(std::vector<char*>& words) {
  for (char* word : words) delete[] word;
  words.clear();
}

// The owned copies of every run of non-NUL bytes among the first size bytes
// of bytes, in block order and in Windows-1252; false when memory runs out or
// a Mac Roman byte has no Windows-1252 counterpart (words is then empty).
bool CopyWords(const unsigned char* bytes, std::uint32_t size, Charset charset,
               std::vector<char*>& words) {
  std::uint32_t i = 0;
  while (i < size) {
    if (bytes[i] == 0) {
      ++i;
      continue;
    }
    const std::uint32_t start = i;
    while (i < size && bytes[i] != 0) ++i;
    const std::uint32_t length = i - start;
    char* copy = new (std::nothrow) char[length + 1];
    if (copy == nullptr) {
      FreeWords(words);
      return false;
    }
    for (std::uint32_t k = 0; k < length; ++k) {
      unsigned char c = bytes[start + k];
      if (charset == Charset::MacRoman) c = check::WindowsFromMacRoman(c);
      if (c == 0) {
        delete[] copy;
        FreeWords(words);
        return false;
      }
      copy[k] = static_cast<char>(c);
    }
    copy[length] = '\0';
    try {
      words.push_back(copy);
    } catch (const std::bad_alloc&) {
      delete[] copy;
      FreeWords(words);
      return false;
    }
  }
  return true;
}

}  // namespace

ResultCode MergeFileWords(const DictionaryRecord* record, UserWordList& words) {
  std::vector<char*> copies;
  if (record != nullptr) {
    if (record->wordList == nullptr) return TRV_ERR_FAILED;
    const platform::MemoryHandle block = record->wordList->DataBlock();
    if (block == nullptr) return TRV_ERR_FAILED;
    const auto* bytes = static_cast<const unsigned char*>(platform::GlobalLock(block));
    const bool copied =
        CopyWords(bytes, record->wordList->DataLength(),
                  record->macRoman != 0 ? Charset::MacRoman : Charset::Windows1252, copies);
    platform::GlobalUnlock(block);
    if (!copied) return TRV_ERR_FAILED;
    // Equal words are equal bytes, so stability does not matter.
    std::sort(copies.begin(), copies.end(), WordBefore);
  }
  if (!words.MergeOwned(copies)) {
    FreeWords(copies);
    return TRV_ERR_FAILED;
  }
  return TRV_OK;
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
  if (loaded != TRV_OK) return TRV_ERR_FAILED;
  if (disk.wordList == nullptr) return TRV_OK;  // no word data: no words
  if (disk.editable == 0) return TRV_ERR_FAILED;
  return MergeFileWords(&disk, words);
}

}  // namespace stavkoll::userdict
