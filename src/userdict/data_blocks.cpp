#include "userdict/data_blocks.h"

#include <cstring>

#include "check/mac_roman_table.h"
#include "platform/memory_block.h"
#include "userdict/dictionary_writer.h"
#include "userdict/file_replacement.h"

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
      owned_ = platform::AllocateArray<unsigned char>(length + std::size_t{1});
      if (owned_ != nullptr) {
        if (length > 0) std::memcpy(owned_.get(), bytes, length);
        owned_.get()[length] = 0;
        data_ = owned_.get();
        length_ = length + 1;
      }
    }
  }
  TerminatedData(const TerminatedData&) = delete;
  TerminatedData& operator=(const TerminatedData&) = delete;

  // Null when memory ran out.
  const unsigned char* data() const { return data_; }
  std::uint32_t length() const { return length_; }

 private:
  platform::PlatformBuffer<unsigned char> owned_;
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
  platform::PlatformBuffer<char> copy = platform::AllocateArray<char>(length + std::size_t{1});
  if (copy == nullptr) return TRV_ERR_NO_MEMORY;
  if (length > 0) std::memcpy(copy.get(), platform::BlockLock(data).Bytes(), length);
  copy.get()[length] = '\0';
  // Host text is Windows-1252. Handed out as Mac Roman, a "WB" file's words
  // would come back through a Set export as Windows-1252 bytes and read å
  // as Œ.
  if (rec.macRoman != 0) {
    for (std::uint32_t i = 0; i < length; ++i) {
      const auto c = static_cast<unsigned char>(copy.get()[i]);
      const unsigned char w = check::WindowsFromMacRoman(c);
      if (w == 0 && c != 0) return TRV_ERR_FAILED;
      copy.get()[i] = static_cast<char>(w);
    }
  }
  *block = copy.release();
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
  const ReplacementTarget target(rec.path);
  ResultCode r;
  {
    const platform::BlockLock bytes(block);
    const TerminatedData data(bytes.Bytes(), rec.wordList->DataLength());
    r = data.data() == nullptr
            ? ResultCode{TRV_ERR_NO_MEMORY}
            : ReplaceDictionaryFile(target, data.data(), data.length(), rec.label);
  }
  // After a failure the file still holds the old words: load them again, so
  // that lookups and the next attempt see what the file holds. Under the
  // lock, so that the load reads the file this call left.
  (void)ReloadDictionary(rec, registry);
  return r;
}

}  // namespace stavkoll::userdict
