// The suggestion exports: run one request through the engine and hand its
// suggestions to the host as one block.
#include <new>

#include "api/export_guard.h"
#include "api/library_state.h"
#include "platform/memory_block.h"
#include "stavkoll.h"

namespace stavkoll {
namespace {

enum class ListFormat {
  NulSeparated,   // "apa\0bil\0\0"
  HashSeparated,  // "apa#bil#\0"
};

// Copies the engine's suggestions into one block for the host. 0, 1 when the
// block cannot be had, 2 when there is nothing to list.
ResultCode BuildList(suggest::SuggestionEngine& engine, ListFormat format, char** list) {
  const std::int32_t count = engine.GetSuggestionCount();
  if (count <= 0) return TRV_ERR_FAILED;
  std::size_t total = 1;
  for (std::int32_t i = 0; i < count; ++i) {
    total += static_cast<std::size_t>(engine.GetSuggestion(nullptr, i));
  }
  if (format == ListFormat::HashSeparated) ++total;
  auto* block = static_cast<char*>(platform::Allocate(total));
  if (block == nullptr) return TRV_ERR_NO_MEMORY;
  char* p = block;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t size = engine.GetSuggestion(p, i);
    if (format == ListFormat::HashSeparated) p[size - 1] = '#';
    p += size;
  }
  *p = '\0';
  *list = block;
  return TRV_OK;
}

// The steps both exports share once the engine has answered.
ResultCode HandOut(suggest::SuggestionEngine& engine, suggest::SuggestStatus s, ListFormat format,
                   std::uint32_t* status, char** list) {
  if (s == suggest::kNoMemory) {
    *status = TRV_SUGGEST_NONE;
    return TRV_ERR_NO_MEMORY;
  }
  *status = s;
  if (s != suggest::kSuggestionsFound) return TRV_OK;
  return BuildList(engine, format, list);
}

// The checks both exports make before the request, in their order; the
// engine, or null with the result in *result.
suggest::SuggestionEngine* CheckArguments(const char* word, const std::uint32_t* status,
                                          char** list, ResultCode* result) {
  *result = TRV_ERR_ARGUMENT;
  if (list == nullptr) return nullptr;
  *list = nullptr;
  if (word == nullptr || status == nullptr) return nullptr;
  LibraryState& lib = Library();
  if (!lib.dictionaryOpenedOnce) {
    *result = TRV_ERR_FAILED;
    return nullptr;
  }
  return &lib.engine;
}

}  // namespace
}  // namespace stavkoll

using stavkoll::ListFormat;
using stavkoll::api::Guarded;

STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetSuggestions(const char* word, uint32_t* status,
                                                       char** list) {
  return Guarded([&] {
    ResultCode result;
    stavkoll::suggest::SuggestionEngine* engine =
        stavkoll::CheckArguments(word, status, list, &result);
    if (engine == nullptr) return result;
    return stavkoll::HandOut(*engine, engine->Suggest(word), ListFormat::NulSeparated, status,
                             list);
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetSuggestionsCB(const char* word, uint32_t* status,
                                                         char** list, CheckCallback callback,
                                                         int32_t capitals) {
  return Guarded([&] {
    ResultCode result;
    stavkoll::suggest::SuggestionEngine* engine =
        stavkoll::CheckArguments(word, status, list, &result);
    if (engine == nullptr) return result;
    return stavkoll::HandOut(*engine, engine->SuggestWithCallback(word, callback, capitals),
                             ListFormat::HashSeparated, status, list);
  });
}

STAVKOLL_API ResultCode STAVKOLL_CALL TRVFreeSuggestions(char** list) {
  return Guarded([&]() -> ResultCode {
    if (list == nullptr) return TRV_ERR_ARGUMENT;
    stavkoll::platform::Release(*list);
    *list = nullptr;
    return TRV_OK;
  });
}
