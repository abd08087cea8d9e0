#include "provider_speller.h"

#include "default_dictionary.h"
#include "dictionary_location.h"
#include "finland_swedish.h"
#include "tokenizer.h"
#include "windows1252.h"

namespace stavkoll::enchant {

using speller::FindDefaultDictionary;
using speller::IsKnown;
using speller::Token;
using speller::Tokenizer;

bool IsWordText(std::string_view text) {
  if (text.empty() || text.size() > kLongestWord) return false;
  if (text.find('\0') != std::string_view::npos) return false;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text::DecodeUtf8(text, pos) == text::kInvalidUtf8) return false;
  }
  return true;
}

bool ProviderSpeller::Offers(std::string_view tag) const {
  if (speller::NamesFinlandSwedish(tag)) return speller::HasFinlandSwedish();
  return speller::NamesDefaultDictionary(tag) && !FindDefaultDictionary().empty();
}

bool ProviderSpeller::Acquire(std::string_view tag, std::string& error) {
  const bool finlandSwedish = speller::NamesFinlandSwedish(tag);
  const std::lock_guard<std::mutex> lock(mutex_);
  if (handedOut_ > 0) {
    if (finlandSwedish != finlandSwedish_) {
      error = "stavkoll: one Swedish variant at a time; " +
              std::string(finlandSwedish_ ? "sv_FI" : "sv_SE") + " is in use";
      return false;
    }
    ++handedOut_;
    return true;
  }
  speller_.emplace();
  // Until the count is raised, every way out (a throw as well) drops the
  // speller: a later Acquire must not find a half-opened one.
  struct DropUnlessKept {
    std::optional<speller::Speller>& speller;
    bool kept = false;
    ~DropUnlessKept() {
      if (!kept) speller.reset();
    }
  } drop{speller_};
  // Compound words come with the default dictionary's compound data, as
  // the checker loads it; a damaged file is an error there too.
  const std::string opened =
      finlandSwedish ? OpenFinlandSwedish(*speller_, speller::CompoundData::kLoad, "", error)
                     : OpenDefaultDictionary(*speller_, speller::CompoundData::kLoad, "", error);
  finlandSwedish_ = finlandSwedish;
  if (opened.empty()) {
    error = "stavkoll: " + error;
    return false;
  }
  // The words of the user's lists that the other front ends write (and
  // Enchant's own, which hyphenated forms and compounds of a personal word
  // need as well), read again when they change. Enchant saves its personal
  // words itself, so nothing is written from here; a list that cannot be
  // read only leaves its words unknown.
  static_cast<void>(speller_->UseUsersWordLists());
  drop.kept = true;
  handedOut_ = 1;
  return true;
}

void ProviderSpeller::Release() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (handedOut_ == 0) return;
  if (--handedOut_ == 0) speller_.reset();
}

bool ProviderSpeller::IsCorrect(std::string_view text) const {
  if (!IsWordText(text)) return false;
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!speller_) return false;
  for (const Token& token : Tokenizer::Split(text)) {
    if (!IsKnown(speller_->CheckToken(token).verdict)) return false;
  }
  return true;
}

std::vector<std::string> ProviderSpeller::Suggest(std::string_view word) const {
  if (!IsWordText(word)) return {};
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!speller_) return {};
  return speller_->Suggest(word);
}

void ProviderSpeller::Accept(std::string_view word) {
  if (!IsWordText(word)) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  if (speller_) speller_->AcceptForSession(word);
}

ProviderSpeller& TheProviderSpeller() {
  static ProviderSpeller instance;
  return instance;
}

}  // namespace stavkoll::enchant
