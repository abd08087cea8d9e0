#include "provider_speller.h"

#include <fstream>

#include "default_dictionary.h"
#include "dictionary_location.h"
#include "finland_swedish.h"
#include "windows1252.h"
#include "word_policy.h"

namespace stavkoll::enchant {

using speller::FindDefaultDictionary;

namespace {

// Enchant's hosts cut the words at the characters is_word_character
// names, and so drop a final period.
const speller::WordPolicy kHost{speller::HostKind::kCutsWords};

}  // namespace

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

void ProviderSpeller::AcceptListedWords(const std::string& path) {
  if (path.empty()) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  // Read whole up to the bound, so that a list without line breaks costs
  // no more than that.
  std::string list(kLongestPersonalList, '\0');
  in.read(list.data(), static_cast<std::streamsize>(list.size()));
  list.resize(static_cast<std::size_t>(in.gcount()));
  // A list cut at the bound ends with its last whole line.
  if (list.size() == kLongestPersonalList) list.resize(list.rfind('\n') + 1);
  std::string_view rest(list);
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Enchant's lists may hold comments.
    if (line.starts_with('#') || !IsWordText(line)) continue;
    speller_->AcceptForSession(line);
  }
}

bool ProviderSpeller::Acquire(std::string_view tag, std::string& error,
                              const std::string& personalList) {
  const bool finlandSwedish = speller::NamesFinlandSwedish(tag);
  const std::lock_guard<std::mutex> lock(mutex_);
  if (handedOut_ > 0) {
    if (finlandSwedish != finlandSwedish_) {
      error = "stavkoll: one Swedish variant at a time; " +
              std::string(finlandSwedish_ ? "sv_FI" : "sv_SE") + " is in use";
      return false;
    }
    ++handedOut_;
    AcceptListedWords(personalList);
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
  AcceptListedWords(personalList);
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

bool ProviderSpeller::Accepts(std::string_view text) const {
  if (!IsWordText(text)) return false;
  return speller::IsCorrectText(*speller_, text, kHost);
}

bool ProviderSpeller::IsCorrect(std::string_view text) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return speller_ && Accepts(text);
}

std::vector<std::string> ProviderSpeller::Suggest(std::string_view word) const {
  if (!IsWordText(word)) return {};
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!speller_) return {};
  std::vector<std::string> out = speller::SuggestForWord(*speller_, word, kHost);
  // A host may take a suggestion in and check it again: one this provider
  // would reject (too long, or known only in another form) would be
  // marked misspelled at once.
  std::erase_if(out, [this](const std::string& s) { return !Accepts(s); });
  return out;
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
