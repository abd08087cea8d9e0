// The open dictionaries, in opening order, at most 255.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dictionary/dictionary_record.h"
#include "stavkoll.h"

namespace stavkoll::dictionary {

// What the registry asks of the rest of the library.
struct RegistryHooks {
  // Runs after every successful load and every close; false when the
  // spelling rules could not be rebuilt for the new set of dictionaries.
  bool (*refreshAlphabet)() = nullptr;
  // True when Close must refuse rec: it is the open user dictionary.
  bool (*isOpenUserDictionary)(const DictionaryRecord& rec) = nullptr;
};

class DictionaryRegistry {
 public:
  static constexpr int kMaxDictionaries = 255;

  explicit DictionaryRegistry(RegistryHooks hooks);
  DictionaryRegistry(const DictionaryRegistry&) = delete;
  DictionaryRegistry& operator=(const DictionaryRegistry&) = delete;
  // Closes every dictionary, as CloseAll.
  ~DictionaryRegistry();

  // 0, or 1, 2, 3, 4, 5, 6 (see stavkoll.h).
  [[nodiscard]] ResultCode Open(const char* path);
  // 0, 2 for the open user dictionary, 3 when not open; null closes all.
  [[nodiscard]] ResultCode Close(const char* path);
  [[nodiscard]] ResultCode CloseAll();

  DictionaryRecord* FindByPath(const char* path) const;
  // Ignores the case of A to Z only.
  DictionaryRecord* FindByLabel(const char* label) const;
  DictionaryRecord* At(std::int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return records_[static_cast<std::size_t>(index)].get();
  }
  int Count() const { return static_cast<int>(records_.size()); }

  // False when the rules could not be rebuilt (see RegistryHooks).
  [[nodiscard]] bool RefreshAlphabet() const;

 private:
  RegistryHooks hooks_;
  std::vector<std::unique_ptr<DictionaryRecord>> records_;
};

}  // namespace stavkoll::dictionary
