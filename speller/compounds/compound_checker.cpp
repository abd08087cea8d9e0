#include "compound_checker.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "compound_rules.h"

namespace stavkoll::compounds {
namespace {

using SplitScratch = CompoundChecker::SplitScratch;
// The longest form the compound file holds.
constexpr std::size_t kLongestForm = 255;
using RefusedPart = std::function<bool(std::string_view)>;

// One word's split: the forms beginning each position, found once, and the
// states known not to lead to a split, in the checker's scratch buffers.
class Split {
 public:
  // The followed value of a walk from the word's start that is not known.
  static constexpr std::size_t kNotWalked = static_cast<std::size_t>(-1);

  // overlap is misspelling's with word, when misspelling has walked a word
  // of lexicon (misspelling null otherwise).
  Split(const CompoundLexicon& lexicon, std::string_view word, WrittenCapital capital,
        const MisspellingWalks* misspelling, Overlap overlap, const RefusedPart* refused,
        SplitScratch& scratch, WalkPoint* points)
      : lexicon_(lexicon), word_(word), capital_(capital == WrittenCapital::kYes),
        options_(lexicon.Options()), s_(scratch), refused_(refused), misspelling_(misspelling),
        points_(points), overlap_(overlap) {
    s_.found.reset();
    if (s_.lists.size() < word.size()) s_.lists.resize(word.size());
    // Grown only: shrinking and growing again would clear it each time.
    const std::size_t forms = word.size() * CompoundLexicon::kMaxPrefixes;
    if (s_.forms.size() < forms) s_.forms.resize(forms);
    const std::size_t states = 2 * (word.size() + 1) * (word.size() + 1) * kMostPartsHere;
    if (s_.failed.size() < states) s_.failed.resize(states, false);
    s_.parts.clear();
  }
  ~Split() {
    for (const std::size_t index : s_.failedSet) s_.failed[index] = false;
    s_.failedSet.clear();
  }
  Split(const Split&) = delete;
  Split& operator=(const Split&) = delete;

  bool Run() { return From(0, {0, 0}, false); }
  // How many letters from the start the graph follows, with points set for
  // each; kNotWalked when the forms at 0 came from elsewhere or the walk
  // stopped at kMaxPrefixes forms.
  std::size_t FollowedFromStart() const { return followed_; }

  // The forms that begin the word at pos, found once: from the one walk
  // made there, or from the misspelling's walks.
  FormList FormsAt(std::size_t pos) {
    FormList& list = s_.lists[pos];
    if (!s_.found[pos]) {
      s_.found[pos] = true;
      FoundForm* at = s_.forms.data() + pos * CompoundLexicon::kMaxPrefixes;
      if (misspelling_ != nullptr) {
        list = misspelling_->FormsAt(word_, overlap_, pos, at);
      } else if (pos == 0) {
        // The walk from the start, kept: how far the graph goes along the
        // word tells the forbidden words and the REP guard what they need.
        std::size_t followed = 0;
        list = FormList{at, lexicon_.FormsBeginning(word_, at, points_, followed)};
        if (list.size < CompoundLexicon::kMaxPrefixes) followed_ = followed;
      } else {
        list = FormList{at, lexicon_.FormsBeginning(word_.substr(pos), at)};
      }
      if (refused_ != nullptr) list = WithoutRefused(pos, list, at);
    }
    return list;
  }

 private:
  std::string_view Text(Part p) const { return word_.substr(p.start, p.length); }

  // The forms of list that may be parts, in the position's own buffer (a
  // misspelling's list is shared and stays as it is).
  FormList WithoutRefused(std::size_t pos, FormList list, FoundForm* at) const {
    std::size_t kept = 0;
    for (const FoundForm& form : list) {
      if (!(*refused_)(word_.substr(pos, form.length))) at[kept++] = form;
    }
    return {at, kept};
  }

  // Three equal letters across the joint before pos.
  bool Triple(std::size_t pos) const {
    const std::string_view w = word_;
    if (pos == 0 || pos >= w.size() || w[pos - 1] != w[pos]) return false;
    return (pos >= 2 && w[pos - 2] == w[pos]) || (pos + 1 < w.size() && w[pos + 1] == w[pos]);
  }

  // Written together, two parts that the dictionary lists as a phrase.
  bool IsPhrase(Part previous, Part part) {
    if (!lexicon_.HasPhrases()) return false;
    pair_.assign(Text(previous)).push_back(' ');
    pair_.append(Text(part));
    return lexicon_.IsPhrase(pair_);
  }

  // Whether the rest of the word splits depends on where it starts, on
  // the part before it (for the duplicate and phrase rules) and on how
  // many parts are left to use.
  std::size_t FailedIndex(std::size_t pos, Part previous, bool simplified) const {
    const std::size_t n = word_.size() + 1;
    return ((pos * n + previous.start) * 2 + (simplified ? 1 : 0)) * kMostPartsHere +
           s_.parts.size();
  }

  // Whether the word from pos on is (middle)* end, or begin (middle)* end
  // at the start; previous is the part before pos.
  bool From(std::size_t pos, Part previous, bool simplified) {
    const std::size_t index = FailedIndex(pos, previous, simplified);
    if (s_.failed[index]) return false;
    const bool first = pos == 0;
    for (const FoundForm& form : FormsAt(pos)) {
      if (form.length < options_.minimumPart) continue;
      const Part part{pos, form.length};
      if (!first && options_.checkDuplicate && previous.length == part.length &&
          Text(previous) == Text(part)) {
        continue;
      }
      const std::size_t end = pos + form.length;
      const bool last = end == word_.size();
      const bool usable =
          last ? !first && (form.roles & kEnd) && ((form.roles & kForceCapital) == 0 || capital_)
               : (form.roles & (first ? kBegin : kMiddle)) && s_.parts.size() + 1 < kMostPartsHere;
      if (!usable || (!first && IsPhrase(previous, part))) continue;
      if (last) return true;
      s_.parts.push_back(part);
      if (!(options_.checkTriple && Triple(end)) && From(end, part, false)) return true;
      // "glas|skål" for glass + skål: the next part takes the last letter.
      if (options_.simplifiedTriple && form.length >= 2 && word_[end - 1] == word_[end - 2] &&
          From(end - 1, part, true)) {
        return true;
      }
      s_.parts.pop_back();
    }
    s_.failed[index] = true;
    s_.failedSet.push_back(index);
    return false;
  }

  static constexpr std::size_t kMostPartsHere = CompoundChecker::kMostParts;
  const CompoundLexicon& lexicon_;
  std::string_view word_;
  bool capital_;
  const CompoundOptions& options_;
  SplitScratch& s_;
  const RefusedPart* refused_;  // null when every form may be a part
  const MisspellingWalks* misspelling_;
  WalkPoint* points_;  // kLongestWord of them
  std::size_t followed_ = kNotWalked;
  Overlap overlap_;
  std::string pair_;
};

}  // namespace

CompoundChecker::CompoundChecker(const CompoundLexicon& lexicon,
                                 std::function<bool(std::string_view)> isListed)
    : lexicon_(lexicon), rules_(lexicon), isListed_(std::move(isListed)) {
  for (const RepPair& pair : lexicon_.Reps()) {
    std::string_view from = pair.from;
    const bool atStart = from.starts_with('^');
    if (atStart) from.remove_prefix(1);
    const bool atEnd = from.ends_with('$');
    if (atEnd) from.remove_suffix(1);
    if (from.empty()) continue;
    ByteSet bytes{};
    for (const char c : from) {
      const auto b = static_cast<unsigned char>(c);
      bytes[b >> 6] |= std::uint64_t{1} << (b & 63);
    }
    reps_.push_back({from, pair.to, atStart, atEnd, pair.to.find(' ') != std::string::npos, bytes});
  }
}

bool CompoundChecker::Accepts(std::string_view word, WrittenCapital capital,
                              const MisspellingWalks* misspelling) const {
  if (word.size() < 2 || word.size() > kLongestWord) return false;
  if (misspelling != nullptr && !misspelling->Walked(lexicon_)) misspelling = nullptr;
  const Overlap overlap = misspelling != nullptr ? misspelling->OverlapWith(word) : Overlap{};
  // Neither a split nor a rule has a first part then, and the split's
  // buffers are left as they are.
  if (misspelling != nullptr && misspelling->BeginsNoForm(overlap)) return false;
  bool joined = false;
  std::size_t followed = Split::kNotWalked;
  {
    Split split(lexicon_, word, capital, misspelling, overlap, refused_ ? &refused_ : nullptr,
                scratch_, points_.data());
    // No form begins the word (most candidates with a capital): neither a
    // split nor a rule has a first part.
    joined = split.FormsAt(0).size != 0 &&
             (split.Run() ||
              rules_.Matches(word, [&split](std::size_t pos) { return split.FormsAt(pos); }));
    followed = split.FollowedFromStart();
  }
  // The split's buffers grow with the square of the word (about 1 KB a
  // byte for its forms alone) and would otherwise stay as large as the
  // longest word ever checked needed; a longer word than kHeldSplitBytes,
  // rare in text, gives them back.
  if (word.size() > kHeldSplitBytes) scratch_ = SplitScratch{};
  if (!joined) return false;
  // A forbidden word is refused whatever its split; asked only of words
  // that split, which are few, and not of those the graph leaves before
  // their end (no word of it, forbidden or not, is as long).
  if ((followed == Split::kNotWalked || followed >= word.size()) && lexicon_.IsForbidden(word)) {
    return false;
  }
  return !(lexicon_.Options().checkRep && HasRepFault(word, followed));
}

bool CompoundChecker::GraphRulesOut(std::string_view word, std::size_t hit, const Rep& rep,
                                    GraphPath& path) const {
  if (!path.walked) {
    path.walked = true;
    // Phrases are not in the graph: a compound with a space is asked about.
    path.used = lexicon_.Options().holdsEveryWord && onlyItsDictionary_ &&
                word.find(' ') == std::string_view::npos && onlyItsDictionary_();
    // The split's walk from the start set the points already, when it ran.
    if (path.used && path.followed == Split::kNotWalked) {
      path.followed = lexicon_.PathOf(word, points_.data());
    }
  }
  if (!path.used || rep.toHasSpace ||
      word.size() - rep.from.size() + rep.to.size() > kLongestForm) {
    return false;
  }
  // The first hit letters are the compound's: past where its walk ended,
  // no form begins with them.
  if (hit > path.followed) return true;
  const std::string_view rest = word.substr(hit + rep.from.size());
  if (hit > 0) return !lexicon_.EndsForm(points_[hit - 1], rep.to, rest);
  candidate_.assign(rep.to).append(rest);
  return !lexicon_.EndsForm(lexicon_.Root(), candidate_, {});
}

bool CompoundChecker::MakesListed(std::string_view word, std::size_t hit, const Rep& rep,
                                  GraphPath& path) const {
  if (GraphRulesOut(word, hit, rep, path)) return false;
  ++listedChecks_;
  // In place, without the checks of assign and append: the guard made
  // about ten candidates for each compound it accepted before the graph
  // ruled most of them out.
  const std::size_t rest = word.size() - hit - rep.from.size();
  candidate_.resize(hit + rep.to.size() + rest);
  char* out = candidate_.data();
  std::memcpy(out, word.data(), hit);
  std::memcpy(out + hit, rep.to.data(), rep.to.size());
  std::memcpy(out + hit + rep.to.size(), word.data() + hit + rep.from.size(), rest);
  if (isListed_(candidate_)) return true;
  return candidate_.find(' ') != std::string::npos && lexicon_.IsPhrase(candidate_);
}

bool CompoundChecker::HasRepFault(std::string_view word, std::size_t followed) const {
  ByteSet present{};
  for (const char c : word) {
    const auto b = static_cast<unsigned char>(c);
    present[b >> 6] |= std::uint64_t{1} << (b & 63);
  }
  // The pairs are tried in their order and every match counts towards
  // kMostRepChecks; a pair skipped below has no match in the word, so a
  // word past the bound stops at the same match as a plain search would.
  std::size_t checks = 0;
  GraphPath path;
  path.followed = followed;
  for (const Rep& rep : reps_) {
    // Every byte of from must be in the word; most pairs have one missing.
    if ((present[0] & rep.bytes[0]) != rep.bytes[0] || (present[1] & rep.bytes[1]) != rep.bytes[1] ||
        (present[2] & rep.bytes[2]) != rep.bytes[2] || (present[3] & rep.bytes[3]) != rep.bytes[3]) {
      continue;
    }
    if (rep.atStart || rep.atEnd) {
      // An anchored pair matches once at most: at the start (a later hit
      // ends the search), or where from ends the word.
      const std::size_t hit = rep.atStart ? 0 : word.size() - std::min(word.size(), rep.from.size());
      if (word.substr(hit, rep.from.size()) != rep.from ||
          (rep.atStart && rep.atEnd && rep.from.size() != word.size())) {
        continue;
      }
      if (++checks > kMostRepChecks) return false;
      if (MakesListed(word, hit, rep, path)) return true;
      continue;
    }
    if (rep.from.size() == 1) {
      // Most pairs replace one letter: its places in a short word are
      // found without a call each.
      const char letter = rep.from.front();
      for (std::size_t hit = 0; hit < word.size(); ++hit) {
        if (word[hit] != letter) continue;
        if (++checks > kMostRepChecks) return false;
        if (MakesListed(word, hit, rep, path)) return true;
      }
      continue;
    }
    for (std::size_t hit = word.find(rep.from); hit != std::string_view::npos;
         hit = word.find(rep.from, hit + 1)) {
      if (++checks > kMostRepChecks) return false;
      if (MakesListed(word, hit, rep, path)) return true;
    }
  }
  return false;
}

}  // namespace stavkoll::compounds
