#include "foreign_passages.h"

namespace stavkoll::speller {

void ForeignPassages::Known(std::string_view word) {
  if (!held_ && !inPassage_) return;  // nothing to carry on: no lookup
  if (!english_->Contains(word)) EndRun();
}

void ForeignPassages::Rejected(TextWord word) {
  const bool english = english_ != nullptr && word.result.verdict == Verdict::kUnknown &&
                       english_->Contains(word.token.text);
  if (!english) {
    EndRun();
    report_(word);
    return;
  }
  if (inPassage_) return;
  if (held_) {
    held_.reset();
    inPassage_ = true;
    ++passages_;
    return;
  }
  held_ = std::move(word);
}

void ForeignPassages::Boundary() { EndRun(); }

void ForeignPassages::EndRun() {
  if (held_) {
    const TextWord word = std::move(*held_);
    held_.reset();
    report_(word);
  }
  inPassage_ = false;
}

}  // namespace stavkoll::speller
