#include "userdict/data_blocks.h"

#include <cstring>

#include "platform/memory_block.h"
#include "userdict/dictionary_writer.h"

namespace stavkoll::userdict {
namespace {

using dictionary::DictionaryRecord;

// Word data as it goes into a file: the bytes, and a NUL behind them when
// they do not end with one. A file with no word data at all would never load
// again, and one whose last word runs to the end of the data loses that
// word's last byte when the data is next handed out or saved.
class TerminatedData {
 public:
  TerminatedData(const unsigned char* bytes, std::uint32_t length) {
    if (length > 0 && bytes[length - 1] == 0) {
      data_ = bytes;
      length_ = length;
    } else if (length < UINT32_MAX) {
      owned_ = static_cast<unsigned char*>(platform::Allocate(length + std::size_t{1}));
      if (owned_ != nullptr) {
        if (length > 0) std::memcpy(owned_, bytes, length);
        owned_[length] = 0;
        data_ = owned_;
        length_ = length + 1;
      }
    }
  }
  TerminatedData(const TerminatedData&) = delete;
  TerminatedData& operator=(const TerminatedData&) = delete;
  ~TerminatedData() { platform::Release(owned_); }

  // Null when memory ran out.
  const unsigned char* data() const { return data_; }
  std::uint32_t length() const { return length_; }

 private:
  unsigned char* owned_ = nullptr;
  const unsigned char* data_ = nullptr;
  std::uint32_t length_ = 0;
};

}  // namespace

ResultCode CopyDictionaryData(const DictionaryRecord& rec, char** block, std::uint32_t* size) {
  platform::MemoryHandle data = nullptr;
  std::uint32_t length = 0;
  if (rec.wordList != nullptr) {
    data = rec.wordList->DataBlock();
    if (data != nullptr) length = rec.wordList->DataLength();
  }
  *size = length;
  *block = nullptr;
  if (length == UINT32_MAX) return TRV_ERR_NO_MEMORY;
  char* copy = static_cast<char*>(platform::Allocate(length + std::size_t{1}));
  if (copy == nullptr) return TRV_ERR_NO_MEMORY;
  if (length > 0) {
    std::memcpy(copy, platform::GlobalLock(data), length);
    platform::GlobalUnlock(data);
  }
  copy[length] = '\0';
  *block = copy;
  return TRV_OK;
}

ResultCode GetDictionaryDataByPath(const dictionary::DictionaryRegistry& registry,
                                   const char* path, char** block, std::uint32_t* size) {
  DictionaryRecord* rec = registry.FindByPath(path);
  if (rec == nullptr) return TRV_ERR_STATE;
  // Handing out no words for a dictionary that lost them in a failed reload
  // would invite the host to write the empty data back.
  const ResultCode loaded = EnsureLoaded(*rec, registry);
  if (loaded != TRV_OK) return loaded;
  return CopyDictionaryData(*rec, block, size);
}

ResultCode GetEditableDictionaryData(const UserDictionaryContext& user, char** block,
                                     std::uint32_t* size) {
  if (!user.state.initialised || !user.state.open) return TRV_ERR_STATE;
  const ResultCode saved = SaveUserDictionary(user);
  const DictionaryRecord* rec = user.registry.FindByPath(user.state.path);
  if (rec == nullptr) return TRV_ERR_CANNOT_CREATE;
  if (saved != TRV_OK) return saved;
  return CopyDictionaryData(*rec, block, size);
}

ResultCode SetEditableDictionaryData(const UserDictionaryContext& user, const char* bytes,
                                     std::uint32_t size) {
  if (!user.state.initialised || !user.state.open) return TRV_ERR_STATE;
  const ResultCode saved = SaveUserDictionary(user);
  DictionaryRecord* rec = user.registry.FindByPath(user.state.path);
  if (rec == nullptr) return TRV_ERR_CANNOT_CREATE;
  if (saved != TRV_OK) return saved;
  if (rec->wordList == nullptr || !rec->wordList->SetData(bytes, size)) return TRV_ERR_FAILED;
  return SaveUserDictionary(user);
}

ResultCode SetDictionaryDataByPath(const dictionary::DictionaryRegistry& registry,
                                   const char* path, const char* bytes, std::uint32_t size) {
  DictionaryRecord* rec = registry.FindByPath(path);
  if (rec == nullptr) return TRV_ERR_NOT_REGISTERED;
  if (rec->editable == 0) return TRV_ERR_ARGUMENT;
  const ResultCode loaded = EnsureLoaded(*rec, registry);
  if (loaded != TRV_OK) return loaded;
  if (rec->wordList == nullptr || !rec->wordList->SetData(bytes, size)) return TRV_ERR_FAILED;
  return WriteDictionaryData(*rec, registry);
}

ResultCode WriteDictionaryData(DictionaryRecord& rec, const dictionary::DictionaryRegistry& registry) {
  if (rec.wordList == nullptr) return TRV_ERR_ARGUMENT;
  const platform::MemoryHandle block = rec.wordList->DataBlock();
  if (block == nullptr) return TRV_ERR_ARGUMENT;
  ResultCode r;
  {
    const TerminatedData data(static_cast<const unsigned char*>(platform::GlobalLock(block)),
                              rec.wordList->DataLength());
    r = data.data() == nullptr
            ? ResultCode{TRV_ERR_NO_MEMORY}
            : ReplaceDictionaryFile(rec.path, data.data(), data.length(), rec.label);
    platform::GlobalUnlock(block);
  }
  // The file still holds the old words: load them again, so that lookups and
  // the next attempt see what the file holds.
  ReloadDictionary(rec, registry);
  return r;
}

}  // namespace stavkoll::userdict
