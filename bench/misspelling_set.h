// A fixed set of single-edit misspellings of words that the default
// dictionary knows, made from the benchmark text with a fixed seed, so that
// every run and every checker asks for the same words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "message_text.h"

namespace bench {

enum class EditKind { Insertion, Deletion, Substitution, Transposition };

const char* EditKindName(EditKind kind);

struct Misspelling {
  BenchWord intended;
  BenchWord typed;
  EditKind kind;
};

struct MisspellingOptions {
  std::size_t count = 500;
  std::uint32_t seed = 20261222;
  // Length of the intended word in letters. A deletion must leave at least 3
  // and an insertion at most 30, stavkoll's limits for a request.
  std::size_t minLetters = 4;
  std::size_t maxLetters = 29;
};

class MisspellingSet {
 public:
  // Makes up to options.count misspellings, each of a different word. The
  // intended words are the distinct all-lower-case words of text whose length
  // fits and for which isKnown is true; each edit is drawn with a std::mt19937
  // seeded with options.seed, the kinds in turn (insertion, deletion,
  // substitution, transposition of two different neighbours), the letters
  // from a-z, å, ä, ö and é. A typed word that isUnknown rejects (it is a word
  // after all) is drawn again, a bounded number of times.
  void Make(const MessageText& text, const MisspellingOptions& options,
            const std::function<bool(const BenchWord&)>& isKnown,
            const std::function<bool(const BenchWord&)>& isUnknown);

  const std::vector<Misspelling>& Items() const { return items_; }
  // The number of distinct words the misspellings were drawn from.
  std::size_t PoolSize() const { return poolSize_; }

 private:
  std::vector<Misspelling> items_;
  std::size_t poolSize_ = 0;
};

}  // namespace bench
