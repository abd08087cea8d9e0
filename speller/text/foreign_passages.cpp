#include "foreign_passages.h"

namespace stavkoll::speller {

void ForeignPassages::Known(std::string_view word) {
  if (inPassage_) {
    if (!english_->Contains(word)) EndRun();
    return;
  }
  if (!held_) return;  // nothing to carry on: no lookup
  if (bridges_.size() == kMaxBridges) {
    EndRun();
    return;
  }
  bridges_.emplace_back(word);
}

void ForeignPassages::Rejected(TextWord word) {
  const bool candidate = english_ != nullptr && word.result.verdict == Verdict::kUnknown &&
                         EnglishWords::MayContain(word.token.text);
  if (!candidate) {
    EndRun();
    report_(word);
    return;
  }
  if (inPassage_) {
    if (english_->Contains(word.token.text)) return;
    EndRun();
    report_(word);
    return;
  }
  if (!held_) {
    // Held without a lookup: most texts never have a second unknown word
    // close behind, and then the English list is never read.
    held_ = std::move(word);
    return;
  }
  // Two unknown words in a row: now English decides, for this one first
  // (when English does not know it, the held word and those between are
  // not asked about: the run ends whatever they are), then for the held
  // word and the words between them.
  const bool english = english_->Contains(word.token.text);
  bool run = english && english_->Contains(held_->token.text);
  for (const std::string& bridge : bridges_) run = run && english_->Contains(bridge);
  if (run) {
    held_.reset();
    bridges_.clear();
    inPassage_ = true;
    ++passages_;
    return;
  }
  EndRun();
  if (english) {
    held_ = std::move(word);  // it may start a passage of its own
  } else {
    report_(word);
  }
}

void ForeignPassages::Boundary() { EndRun(); }

void ForeignPassages::EndRun() {
  if (held_) {
    const TextWord word = std::move(*held_);
    held_.reset();
    report_(word);
  }
  bridges_.clear();
  inPassage_ = false;
}

}  // namespace stavkoll::speller
