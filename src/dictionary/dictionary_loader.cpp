#include "dictionary/dictionary_loader.h"

#include <cstring>
#include <memory>
#include <new>

#include "dictionary/compressed_word_list.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/file_format.h"
#include "dictionary/plain_word_list.h"

namespace stavkoll::dictionary {

using format::Field;

ResultCode LoadDictionary(DictionaryRecord& rec, bool (*refreshAlphabet)()) {
  DictionaryFile file;
  if (!file.OpenForReading(rec.path)) return TRV_ERR_CANNOT_OPEN;

  unsigned char header[format::kHeaderLength];
  if (file.Read(header, sizeof header) != sizeof header) return TRV_ERR_FAILED;
  bool swapped = false;
  if (!format::CheckHeader(header, &swapped)) return TRV_ERR_FAILED;

  rec.macRoman = swapped ? 1 : 0;
  if (!file.Stamp(&rec.loadedStamp)) rec.loadedStamp = platform::FileStamp{};
  // At most 64 bytes: a full label has no NUL inside the field.
  std::memset(rec.label, 0, kLabelSize);
  for (std::size_t i = 0; i < kLabelSize && header[format::kLabel + i] != 0; ++i) {
    rec.label[i] = static_cast<char>(header[format::kLabel + i]);
  }

  const std::uint32_t fileSize = file.Size();
  const std::uint32_t dataOffset = Field(header, format::kWordDataOffset);
  if (fileSize == dataOffset) {
    // A file without word data: registered, but it holds no word.
    (void)file.Close();  // read only: nothing to lose
    if (refreshAlphabet != nullptr && !refreshAlphabet()) return TRV_ERR_NO_MEMORY;
    return TRV_OK;
  }
  if (fileSize < dataOffset) return TRV_ERR_FAILED;
  const std::uint32_t size = fileSize - dataOffset;
  if (!format::WordDataComplete(header, size)) return TRV_ERR_FAILED;

  const std::uint32_t alphabetOffset = Field(header, format::kAlphabetOffset);
  const std::uint32_t alphabetLength = Field(header, format::kAlphabetLength);
  // An alphabet reaching behind the file's end cannot be read in full; no
  // need to ask for memory a damaged header names.
  if (alphabetOffset > fileSize || alphabetLength > fileSize - alphabetOffset) {
    return TRV_ERR_FAILED;
  }
  std::unique_ptr<char[]> alphabet(new (std::nothrow) char[alphabetLength == 0 ? 1 : alphabetLength]);
  if (alphabet == nullptr) return TRV_ERR_NO_MEMORY;
  file.Seek(alphabetOffset);
  if (file.Read(alphabet.get(), alphabetLength) != alphabetLength) return TRV_ERR_FAILED;

  if (size > UINT32_MAX - 16) return TRV_ERR_NO_MEMORY;
  platform::MemoryBlock block(platform::GlobalAlloc(size + 16));
  if (!block) return TRV_ERR_NO_MEMORY;
  {
    const platform::BlockLock data(block.Get());
    file.Seek(dataOffset);
    if (file.Read(data.Bytes(), size) != size) return TRV_ERR_FAILED;
    data.Bytes()[size] = 0;
  }

  const bool compressed = header[format::kCompressed] != 0;
  std::unique_ptr<WordList> list;
  if (compressed) {
    list.reset(new (std::nothrow) CompressedWordList(header[format::kWordCoded],
                                                     header[format::kWithEndings]));
  } else {
    list.reset(new (std::nothrow) PlainWordList());
  }
  if (list == nullptr) return TRV_ERR_NO_MEMORY;
  std::uint32_t length = size;
  if (!compressed) {
    length = Field(header, format::kWordDataLength);
    if (length > size) length = size;
  }
  const LoadResult built = list->Load(std::move(block), length, swapped);
  if (built == LoadResult::Damaged) return TRV_ERR_FAILED;
  if (built == LoadResult::NoMemory) return TRV_ERR_NO_MEMORY;
  if (!list->SetAlphabet(alphabetLength, alphabet.get())) return TRV_ERR_NO_MEMORY;

  rec.wordList = std::move(list);
  // A "WB" file is editable as well: whatever takes its Mac Roman words into
  // a "WP" file converts them to Windows-1252 on the way (the save merge,
  // the data handed out).
  rec.editable = (header[format::kCompressed] == 0 && header[format::kWordCoded] == 0 &&
                  header[format::kWithEndings] == 0)
                     ? 1
                     : 0;
  rec.caseSensitive = Field(header, format::kCaseSensitive);
  rec.compressed = header[format::kCompressed];
  rec.withEndings = header[format::kWithEndings];
  (void)file.Close();  // read only: nothing to lose
  if (refreshAlphabet != nullptr && !refreshAlphabet()) return TRV_ERR_NO_MEMORY;
  return TRV_OK;
}

}  // namespace stavkoll::dictionary
