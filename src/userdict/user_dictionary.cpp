#include "userdict/user_dictionary.h"

#include <cstring>
#include <memory>

#include "platform/memory_block.h"
#include "userdict/dictionary_writer.h"
#include "userdict/file_replacement.h"
#include "userdict/file_word_merge.h"

namespace stavkoll::userdict {
namespace {

using dictionary::DictionaryRecord;

// Copies text into a field of size bytes, cut to size - 1 bytes so that the
// field always ends with a NUL, the rest of the field NUL-filled.
void CopyTerminated(char* field, std::size_t size, const char* text) {
  std::size_t n = 0;
  while (n + 1 < size && text[n] != '\0') ++n;
  std::memcpy(field, text, n);
  std::memset(field + n, 0, size - n);
}

// The user label into a record's 64-byte label field.
void LabelRecord(DictionaryRecord& rec, const UserDictionaryState& state) {
  CopyTerminated(rec.label, dictionary::kLabelSize, state.label);
}

// Given back on every way out, also when the replacement throws.
using WordData = platform::PlatformBuffer<unsigned char>;

// The save's word data: every word of the list followed by its NUL, or a
// single NUL for an empty list. Null when memory runs out or the data would
// not fit a 32-bit length.
WordData BuildWordData(const UserWordList& words, std::uint32_t* length) {
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < words.Size(); ++i) total += std::strlen(words.At(i)) + 1;
  if (total == 0) total = 1;
  if (total > UINT32_MAX) return nullptr;
  WordData data = platform::AllocateArray<unsigned char>(static_cast<std::size_t>(total));
  if (data == nullptr) return nullptr;
  std::size_t at = 0;
  for (std::size_t i = 0; i < words.Size(); ++i) {
    const std::size_t n = std::strlen(words.At(i)) + 1;
    std::memcpy(data.get() + at, words.At(i), n);
    at += n;
  }
  if (at == 0) data.get()[0] = 0;
  *length = static_cast<std::uint32_t>(total);
  return data;
}

}  // namespace

ResultCode InitEditableDictionary(const UserDictionaryContext& user, const char* path,
                                  const char* label) {
  if (path == nullptr) return TRV_ERR_ARGUMENT;
  if (std::strlen(path) >= dictionary::kPathSize) return TRV_ERR_CANNOT_CREATE;
  UserDictionaryState& state = user.state;
  dictionary::DictionaryRegistry& registry = user.registry;

  // The switch to another file goes on whether or not the old one saves.
  if (state.open) (void)SaveUserDictionary(user);
  CopyTerminated(state.path, dictionary::kPathSize, path);
  if (label != nullptr) CopyTerminated(state.label, dictionary::kLabelSize, label);

  if (DictionaryRecord* rec = registry.FindByPath(state.path)) {
    if (rec->editable == 0) return TRV_ERR_FAILED;
    state.open = true;
    LabelRecord(*rec, state);
    state.initialised = true;
    return TRV_OK;
  }

  // Editors starting together on one personal dictionary find it missing and
  // create it at the same moment, so "missing" and "there but unreadable" are
  // both asked again after each look: a file another process has just made
  // is opened, and only a file that stays unreadable is left alone.
  constexpr int kLooks = 3;
  ResultCode r = registry.Open(state.path);
  for (int look = 1; r == TRV_ERR_CANNOT_OPEN && look <= kLooks; ++look) {
    if (platform::FileIsMissing(state.path)) {
      // Written only if still missing under the folder's lock; a file that
      // appeared meanwhile is kept, and the host opens it when it wants it.
      const ResultCode written = WriteEmptyDictionary(state.path, state.label, ExistingFile::Keep);
      if (written == TRV_ERR_NO_MEMORY) return written;
      if (written != TRV_OK) return TRV_ERR_CANNOT_CREATE;
      state.initialised = true;
      return TRV_OK;
    }
    r = registry.Open(state.path);
  }
  if (r == TRV_OK) {
    DictionaryRecord* rec = registry.FindByPath(state.path);
    if (rec->editable == 0) {
      (void)registry.Close(state.path);
      return TRV_ERR_FAILED;
    }
    LabelRecord(*rec, state);
    // Refused while the user dictionary counts as open: the new file is then
    // the open user dictionary. Otherwise the host opens it when it wants it.
    (void)registry.Close(state.path);
    state.initialised = true;
    return TRV_OK;
  }
  // A file that exists but cannot be read holds somebody's words.
  if (r == TRV_ERR_CANNOT_OPEN) return TRV_ERR_CANNOT_CREATE;
  if (r == TRV_ERR_NO_MEMORY) return r;
  return TRV_ERR_FAILED;
}

ResultCode OpenUserDictionary(UserDictionaryState& state, dictionary::DictionaryRegistry& registry) {
  if (!state.initialised || state.open) return TRV_ERR_STATE;
  // Marked open only once the file is, so that a failed open can be tried
  // again and no word is taken for a list that is not there.
  if (registry.FindByPath(state.path) == nullptr) {
    const ResultCode r = registry.Open(state.path);
    if (r != TRV_OK) return r;
  }
  state.open = true;
  return TRV_OK;
}

ResultCode CloseUserDictionary(UserDictionaryState& state, dictionary::DictionaryRegistry& registry,
                               UserWordList& words) {
  if (!state.initialised || !state.open) return TRV_ERR_STATE;
  state.open = false;
  words.Clear();
  return registry.Close(state.path);
}

ResultCode SaveEditableDictionary(const UserDictionaryContext& user) {
  if (!user.state.initialised || !user.state.open) return TRV_ERR_STATE;
  return SaveUserDictionary(user);
}

ResultCode SaveUserDictionary(const UserDictionaryContext& user) {
  UserDictionaryState& state = user.state;
  dictionary::DictionaryRegistry& registry = user.registry;
  DictionaryRecord* rec = registry.FindByPath(state.path);
  if (rec == nullptr && !platform::FileIsMissing(state.path)) {
    // Writing the list alone over a file that is there would lose the file's
    // words: load it first, so that they take part in the merge, and leave
    // it alone when it cannot be loaded.
    const ResultCode r = registry.Open(state.path);
    if (r == TRV_ERR_TOO_MANY || r == TRV_ERR_NO_MEMORY) return r;
    if (r != TRV_OK) return TRV_ERR_FAILED;
    rec = registry.FindByPath(state.path);
  }
  if (rec != nullptr) {
    const ResultCode loaded = EnsureLoaded(*rec, registry);
    if (loaded != TRV_OK) return loaded;
  }
  // From here to the reload the file is this process's alone: another
  // process saving the same file waits, and then merges these words in turn.
  const ReplacementTarget target(state.path);
  ResultCode r = MergeFileWords(rec, user.words);
  if (r == TRV_OK) r = MergeWordsSavedElsewhere(rec, state.path, user.words);
  if (r != TRV_OK) return r;
  r = WriteUserDictionary(user, registry.FindByPath(state.path), target, state.label);
  if (r == TRV_OK) user.words.Clear();
  return r;
}

ResultCode WriteUserDictionary(const UserDictionaryContext& user, DictionaryRecord* record,
                               const ReplacementTarget& target, const char* label) {
  if (record != nullptr) label = record->label;
  std::uint32_t length = 0;
  const WordData data = BuildWordData(user.words, &length);
  if (data == nullptr) return TRV_ERR_NO_MEMORY;
  const ResultCode r = ReplaceDictionaryFile(target, data.get(), length, label);
  if (r != TRV_OK) return r;
  if (record != nullptr) return ReloadDictionary(*record, user.registry);
  return user.registry.Open(user.state.path);
}

}  // namespace stavkoll::userdict
