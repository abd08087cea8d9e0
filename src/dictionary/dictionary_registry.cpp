#include "dictionary/dictionary_registry.h"

#include <cstring>
#include <new>

#include "dictionary/dictionary_loader.h"
#include "platform/memory_shortage.h"

namespace stavkoll::dictionary {
namespace {

// Equal when the letters A to Z are compared without regard to case and every
// other byte matches exactly; reads at most kLabelSize bytes of the label.
bool LabelEquals(const char* label, const char* query) {
  for (std::size_t i = 0; i < kLabelSize; ++i) {
    auto a = static_cast<unsigned char>(label[i]);
    auto b = static_cast<unsigned char>(query[i]);
    if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
    if (a != b) return false;
    if (a == 0) return true;
  }
  // Reached after 64 equal bytes without a NUL, so the label is full and the query must end here;
  // a query of 65 bytes with the same start does not match.
  return query[kLabelSize] == '\0';
}

}  // namespace

DictionaryRegistry::DictionaryRegistry(RegistryHooks hooks) : hooks_(hooks) {}

DictionaryRegistry::~DictionaryRegistry() { (void)CloseAll(); }

bool DictionaryRegistry::RefreshAlphabet() const {
  return hooks_.refreshAlphabet == nullptr || hooks_.refreshAlphabet();
}

ResultCode DictionaryRegistry::Open(const char* path) {
  if (path == nullptr) return TRV_ERR_NOT_REGISTERED;
  if (FindByPath(path) != nullptr) return TRV_ERR_ALREADY_OPEN;
  std::unique_ptr<DictionaryRecord> rec(new (std::nothrow) DictionaryRecord());
  if (rec == nullptr) return TRV_ERR_NO_MEMORY;
  if (Count() >= kMaxDictionaries) return TRV_ERR_TOO_MANY;
  // A longer path does not fit the record; cutting it could name another file.
  const std::size_t length = std::strlen(path);
  if (length >= kPathSize) return TRV_ERR_CANNOT_OPEN;
  std::memcpy(rec->path, path, length + 1);
  DictionaryRecord* added = rec.get();
  if (!platform::Grows([&] { records_.push_back(std::move(rec)); })) return TRV_ERR_NO_MEMORY;
  const ResultCode r = LoadDictionary(*added, hooks_.refreshAlphabet);
  if (r != TRV_OK) {
    records_.pop_back();
    return r;
  }
  return TRV_OK;
}

ResultCode DictionaryRegistry::Close(const char* path) {
  if (path == nullptr) return CloseAll();
  for (auto it = records_.begin(); it != records_.end(); ++it) {
    if (std::strcmp((*it)->path, path) != 0) continue;
    if (hooks_.isOpenUserDictionary != nullptr && hooks_.isOpenUserDictionary(**it)) {
      return TRV_ERR_FAILED;
    }
    records_.erase(it);
    // Rules that could not be rebuilt stay as they were, for a superset of
    // the remaining alphabet: they only try a few letters in vain.
    (void)RefreshAlphabet();
    return TRV_OK;
  }
  return TRV_ERR_NOT_REGISTERED;
}

ResultCode DictionaryRegistry::CloseAll() {
  records_.clear();
  (void)RefreshAlphabet();  // as in Close
  return TRV_OK;
}

DictionaryRecord* DictionaryRegistry::FindByPath(const char* path) const {
  if (path == nullptr) return nullptr;
  for (const auto& rec : records_) {
    if (std::strcmp(rec->path, path) == 0) return rec.get();
  }
  return nullptr;
}

DictionaryRecord* DictionaryRegistry::FindByLabel(const char* label) const {
  if (label == nullptr) return nullptr;
  for (const auto& rec : records_) {
    if (LabelEquals(rec->label, label)) return rec.get();
  }
  return nullptr;
}

}  // namespace stavkoll::dictionary
