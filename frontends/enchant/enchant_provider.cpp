// enchant_stavkoll.so: the Enchant 2 provider. It only translates Enchant's
// calls; what a word is and whether it is right is the speller layer's.
//
// Ownership follows Enchant's rules: the provider and its dictionaries are
// allocated here and given back through dispose and dispose_dict; the lists
// returned by list_dicts and suggest are NULL-terminated and allocated with
// GLib, since Enchant frees them with g_strfreev.
//
// Enchant is C and its hosts may be C, so no exception may leave an entry
// point: each is noexcept and runs its work through Answer, which gives the
// safe answer of that entry point when anything throws (a word whose check
// runs out of memory is misspelled and has no suggestions; a dictionary
// that cannot be made is not handed out).
#include <enchant-provider.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "provider_speller.h"
#include "word_boundaries.h"

namespace {

using stavkoll::enchant::ExtraWordCharacters;
using stavkoll::enchant::IsWordCharacterAt;
using stavkoll::enchant::TheProviderSpeller;

// The tags offered, the countries' first. Enchant falls back from another
// country's tag ("sv_AX") to "sv" by itself.
constexpr const char* kTags[] = {"sv_SE", "sv_FI", "sv"};

// work(), or failed when it throws.
template <typename Result, typename Work>
Result Answer(Result failed, Work work) noexcept {
  try {
    return work();
  } catch (...) {
    return failed;
  }
}

std::string_view WordOf(const char* word, size_t len) {
  return word == nullptr ? std::string_view() : std::string_view(word, len);
}

char** NewStringList(const std::vector<std::string>& strings, size_t* count) {
  *count = 0;
  if (strings.empty()) return nullptr;
  char** list = g_new0(char*, strings.size() + 1);
  for (const std::string& s : strings) list[(*count)++] = g_strdup(s.c_str());
  return list;
}

// Enchant: 0 for a correct word, a positive value for a misspelled one.
int Check(EnchantDict*, const char* const word, size_t len) noexcept {
  return Answer(1, [&] { return TheProviderSpeller().IsCorrect(WordOf(word, len)) ? 0 : 1; });
}

char** Suggest(EnchantDict*, const char* const word, size_t len, size_t* out_n_suggs) noexcept {
  *out_n_suggs = 0;
  return Answer<char**>(nullptr, [&] {
    return NewStringList(TheProviderSpeller().Suggest(WordOf(word, len)), out_n_suggs);
  });
}

// A word that cannot be taken stays unknown to the speller; Enchant has
// taken it into its own list all the same.
void Accept(EnchantDict*, const char* const word, size_t len) noexcept {
  Answer(0, [&] {
    TheProviderSpeller().Accept(WordOf(word, len));
    return 0;
  });
}

const char* GetExtraWordCharacters(EnchantDict*) noexcept {
  return Answer("", [] { return ExtraWordCharacters().c_str(); });
}

int IsWordCharacter(EnchantDict*, uint32_t uc_in, size_t n) noexcept {
  return Answer(0, [&] { return IsWordCharacterAt(uc_in, n) ? 1 : 0; });
}

// The personal word list Enchant keeps for a tag, <its config folder>/<tag>.dic.
std::string PersonalListOf(const char* tag) {
  // Given back also when making the path throws.
  const std::unique_ptr<char, decltype(&g_free)> folder(enchant_get_user_config_dir(), g_free);
  if (folder == nullptr) return {};
  return std::string(folder.get()) + "/" + tag + ".dic";
}

EnchantDict* Acquired(EnchantProvider* me, const char* const tag) {
  if (tag == nullptr || !TheProviderSpeller().Offers(tag)) return nullptr;
  std::string error;
  if (!TheProviderSpeller().Acquire(tag, error, PersonalListOf(tag))) {
    enchant_provider_set_error(me, error.c_str());
    return nullptr;
  }
  // GLib aborts when memory runs out instead of throwing: nothing below
  // can leave the count raised without a dictionary to give it back.
  EnchantDict* dict = g_new0(EnchantDict, 1);
  dict->check = Check;
  dict->suggest = Suggest;
  // Both only for this process: Enchant saves personal words itself.
  dict->add_to_personal = Accept;
  dict->add_to_session = Accept;
  dict->get_extra_word_characters = GetExtraWordCharacters;
  dict->is_word_character = IsWordCharacter;
  return dict;
}

EnchantDict* RequestDict(EnchantProvider* me, const char* const tag) noexcept {
  return Answer<EnchantDict*>(nullptr, [&] { return Acquired(me, tag); });
}

void DisposeDict(EnchantProvider*, EnchantDict* dict) noexcept {
  if (dict == nullptr) return;
  g_free(dict);
  Answer(0, [] {
    TheProviderSpeller().Release();
    return 0;
  });
}

int DictionaryExists(EnchantProvider*, const char* const tag) noexcept {
  return Answer(0, [&] { return tag != nullptr && TheProviderSpeller().Offers(tag) ? 1 : 0; });
}

char** ListDicts(EnchantProvider*, size_t* out_n_dicts) noexcept {
  *out_n_dicts = 0;
  return Answer<char**>(nullptr, [&] {
    std::vector<std::string> tags;
    for (const char* tag : kTags) {
      if (TheProviderSpeller().Offers(tag)) tags.emplace_back(tag);
    }
    return NewStringList(tags, out_n_dicts);
  });
}

const char* Identify(EnchantProvider*) noexcept { return "stavkoll"; }

const char* Describe(EnchantProvider*) noexcept { return "stavkoll Swedish spell checker"; }

void Dispose(EnchantProvider* me) noexcept { g_free(me); }

}  // namespace

extern "C" __attribute__((visibility("default"))) EnchantProvider* init_enchant_provider(
    void) noexcept {
  EnchantProvider* provider = g_new0(EnchantProvider, 1);
  provider->dispose = Dispose;
  provider->request_dict = RequestDict;
  provider->dispose_dict = DisposeDict;
  provider->dictionary_exists = DictionaryExists;
  provider->identify = Identify;
  provider->describe = Describe;
  provider->list_dicts = ListDicts;
  return provider;
}
