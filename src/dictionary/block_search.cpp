#include "dictionary/block_search.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "dictionary/entry_comparison.h"
#include "dictionary/flat_entry_reader.h"
#include "dictionary/pair_table.h"
#include "dictionary/prefix_key.h"
#include "dictionary/stream_entry_reader.h"

namespace stavkoll::dictionary {
namespace {

// The comparison of the entry beginning at start with word, as
// CompareEntryAt gives it; *at is the code it stopped in.
int CompareEntryFrom(const BlockSearch& s, EntryIndex::Start start, const unsigned char* w,
                     std::uint32_t* at) {
  FlatEntryReader e(s.codes, s.last, s.nulPositions, s.expansions, start);
  const int r = CompareFlatEntry(e, w, s.withEndings);
  *at = e.At();
  return r;
}

// Where a block without flat expansions expands its codes: the walk of the
// pair table and the latest expansion. Made by the search that needs it, on
// its own stack.
struct ExpansionScratch {
  unsigned char stack[pairs::kStackSize];
  unsigned char bytes[pairs::kMaxExpansion];
};

// The next position CompareEntryAt gives for an entry that begins in the
// code at pos or behind it: from (at least the probed position, and no
// further than the entry's NUL), or the code holding the entry's NUL when
// that lies behind from (last when the block ends first).
std::uint32_t EntryEnd(const BlockSearch& s, std::uint32_t pos, std::uint32_t from) {
  // The entry's NUL is in the first code behind pos that holds one.
  std::uint32_t next = from;
  if (next > pos && s.nulPositions[s.codes[next]] != pairs::kNoNul) return next;
  for (std::uint32_t taken = 0; next < s.last && taken < kMaxEntry; ++taken) {
    ++next;
    if (s.nulPositions[s.codes[next]] != pairs::kNoNul) break;
  }
  return next;
}

// The comparison of the entry the code at pos belongs to with word. pos
// comes back as the code the entry begins in, next as where the bisection
// goes on when the entry sorts before the word.
int CompareEntryAt(const BlockSearch& s, ExpansionScratch& scratch, std::uint32_t& pos,
                   std::uint32_t& next, const unsigned char* word) {
  const unsigned char* nuls = s.nulPositions;
  const std::uint32_t p0 = pos;
  while (nuls[s.codes[pos]] == pairs::kNoNul && pos > s.first) --pos;
  const unsigned char nulAt = nuls[s.codes[pos]];
  const std::uint32_t k = nulAt == pairs::kNoNul ? 0 : std::uint32_t{nulAt} + 1;

  const CodeSource source(s.expansions, s.pairs, scratch.stack, scratch.bytes);
  StreamEntryReader e(source, s.codes, s.last, kMaxEntry);
  if (k >= e.StartAt(pos)) {
    // The NUL closed the code: the entry begins with the next one.
    if (pos >= s.last) {
      next = p0 + 1;
      return 1;
    }
    e.StartNextCode();
  } else {
    e.Skip(k);
  }
  next = p0 + 1;
  if (e.Byte() != word[0]) return e.Byte() < word[0] ? -1 : 1;

  const int r = s.withEndings ? CompareEntryWithEndings(e, word) : CompareEntryBytes(e, word);
  next = EntryEnd(s, pos, std::max(e.At(), p0));
  return r;
}

}  // namespace

bool FindIndexedWord(const BlockSearch& s, const EntryIndex::Block& entries,
                     const unsigned char* w, std::uint64_t key) {
  const std::uint64_t* keys = entries.Keys();
  const std::size_t count = entries.Count();
  // The kept entries whose stems are at most the word: by the keys, and
  // where a key equals the word's, by the entries' bytes.
  std::size_t n = CountKeysAtMost(keys, count, key);
  if (n > 0 && keys[n - 1] == key) {
    std::size_t lo = CountKeysBelow(keys, count, key);
    std::size_t hi = n;
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      std::uint32_t at = 0;
      const int r = CompareEntryFrom(s, entries.StartOf(mid), w, &at);
      if (r == 0) return true;
      if (r > 0) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    n = lo;
  }
  if (n == 0) return false;  // before the block's first entry

  // The word can only be in the last entry whose stem is at most the word:
  // the kept one, or one of the entries behind it up to the next kept one.
  EntryIndex::Start start = entries.StartOf(n - 1);
  const bool bounded = n < count;
  const EntryIndex::Start next = bounded ? entries.StartOf(n) : EntryIndex::Start{};
  for (;;) {
    std::uint32_t at = 0;
    const int r = CompareEntryFrom(s, start, w, &at);
    if (r >= 0) return r == 0;
    // The entry's NUL is in the code the comparison stopped in or behind it,
    // never in the code holding the NUL in front of the entry.
    const std::uint32_t from = at > start.pos || !start.afterNul ? at : start.pos + 1;
    if (!NextEntryStart(s.codes, from, s.last, s.nulPositions, s.expansions, &start)) {
      return false;
    }
    // In blocks out of order the next kept entry need not sort after the word.
    if (bounded && start.pos >= next.pos && (start.pos > next.pos || start.afterNul == next.afterNul)) {
      return false;
    }
  }
}

bool FindStreamWord(const BlockSearch& s, const unsigned char* word) {
  ExpansionScratch scratch;
  std::int64_t lo = s.first;
  std::int64_t hi = s.last;
  while (lo <= hi) {
    const auto mid = static_cast<std::uint32_t>((lo + hi) / 2);
    std::uint32_t pos = mid;
    std::uint32_t next = mid + 1;
    const int r = CompareEntryAt(s, scratch, pos, next, word);
    if (r == 0) return true;
    if (r > 0) {
      hi = static_cast<std::int64_t>(pos) - 1;
    } else {
      // Damaged data can leave next at mid; always move on.
      lo = std::max<std::int64_t>(next, static_cast<std::int64_t>(mid) + 1);
    }
  }
  return false;
}

bool FindCodedWord(const BlockSearch& s, const unsigned char* word) {
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(word)) + 1;
  for (std::size_t i = 0; i < n; ++i) {
    if (!pairs::IsLiteral(s.pairs, word[i])) return false;
  }
  if (n == 1) return false;
  unsigned char small[256];
  std::unique_ptr<unsigned char[]> large;
  unsigned char* coded = small;
  if (n > sizeof small) {
    large.reset(new (std::nothrow) unsigned char[n]);
    if (large == nullptr) return false;
    coded = large.get();
  }
  std::memcpy(coded, word, n);
  const std::size_t m = pairs::EncodeWord(s.pairs, coded, n);

  const std::int64_t first = s.first;
  const std::int64_t last = s.last;
  std::int64_t lo = first;
  std::int64_t hi = last;
  while (lo <= hi) {
    const std::int64_t mid = (lo + hi) / 2;
    std::int64_t p = mid;
    while (p >= first && s.nulPositions[s.codes[p]] == pairs::kNoNul) --p;
    // The entry's codes begin behind the code that closed the one before.
    int r = 1;
    for (std::int64_t q = p + 1, i = 0; q <= last; ++q, ++i) {
      if (static_cast<std::size_t>(i) == m) break;  // the entry is longer
      const unsigned char c = s.codes[q];
      if (c != coded[i]) {
        r = c > coded[i] ? 1 : -1;
        break;
      }
      if (s.nulPositions[c] != pairs::kNoNul) return true;
      if (q == last) r = -1;  // the block ended inside the entry
    }
    if (r > 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return false;
}

}  // namespace stavkoll::dictionary
