// enchant_stavkoll.so: the Enchant 2 provider. It only translates Enchant's
// calls; what a word is and whether it is right is the speller layer's.
//
// Ownership follows Enchant's rules: the provider and its dictionaries are
// allocated here and given back through dispose and dispose_dict; the lists
// returned by list_dicts and suggest are NULL-terminated and allocated with
// GLib, since Enchant frees them with g_strfreev.
#include <enchant-provider.h>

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
int Check(EnchantDict*, const char* const word, size_t len) {
  return TheProviderSpeller().IsCorrect(WordOf(word, len)) ? 0 : 1;
}

char** Suggest(EnchantDict*, const char* const word, size_t len, size_t* out_n_suggs) {
  return NewStringList(TheProviderSpeller().Suggest(WordOf(word, len)), out_n_suggs);
}

void Accept(EnchantDict*, const char* const word, size_t len) {
  TheProviderSpeller().Accept(WordOf(word, len));
}

const char* GetExtraWordCharacters(EnchantDict*) { return ExtraWordCharacters().c_str(); }

int IsWordCharacter(EnchantDict*, uint32_t uc_in, size_t n) {
  return IsWordCharacterAt(uc_in, n) ? 1 : 0;
}

EnchantDict* RequestDict(EnchantProvider* me, const char* const tag) {
  if (tag == nullptr || !TheProviderSpeller().Offers(tag)) return nullptr;
  std::string error;
  if (!TheProviderSpeller().Acquire(tag, error)) {
    enchant_provider_set_error(me, error.c_str());
    return nullptr;
  }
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

void DisposeDict(EnchantProvider*, EnchantDict* dict) {
  if (dict == nullptr) return;
  g_free(dict);
  TheProviderSpeller().Release();
}

int DictionaryExists(EnchantProvider*, const char* const tag) {
  return tag != nullptr && TheProviderSpeller().Offers(tag) ? 1 : 0;
}

char** ListDicts(EnchantProvider*, size_t* out_n_dicts) {
  std::vector<std::string> tags;
  for (const char* tag : kTags) {
    if (TheProviderSpeller().Offers(tag)) tags.emplace_back(tag);
  }
  return NewStringList(tags, out_n_dicts);
}

const char* Identify(EnchantProvider*) { return "stavkoll"; }

const char* Describe(EnchantProvider*) { return "stavkoll Swedish spell checker"; }

void Dispose(EnchantProvider* me) { g_free(me); }

}  // namespace

extern "C" __attribute__((visibility("default"))) EnchantProvider* init_enchant_provider(void) {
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
