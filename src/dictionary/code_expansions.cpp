#include "dictionary/code_expansions.h"

#include <new>

#include "dictionary/pair_table.h"

namespace stavkoll::dictionary {
namespace {


// The length of every code's expansion; the table is acyclic, so the
// recursion is at most 256 deep. Lengths stay at or below
// pairs::kMaxExpansion for an accepted table.
std::uint32_t LengthOf(const unsigned char* table, unsigned char code, std::uint32_t* lengths) {
  if (lengths[code] != 0) return lengths[code];
  std::uint32_t n = 1;
  if (!pairs::IsLiteral(table, code)) {
    n = LengthOf(table, pairs::First(table, code), lengths) +
        LengthOf(table, pairs::Second(table, code), lengths);
  }
  lengths[code] = n;
  return n;
}

// Writes the expansion of code at out + offsets[code] from those of its two
// parts, which are written first.
void Fill(const unsigned char* table, unsigned char code, const std::uint16_t* offsets,
          unsigned char* out, bool* done) {
  if (done[code]) return;
  unsigned char* at = out + offsets[code];
  if (pairs::IsLiteral(table, code)) {
    *at = code;
  } else {
    const unsigned char a = pairs::First(table, code);
    const unsigned char b = pairs::Second(table, code);
    Fill(table, a, offsets, out, done);
    Fill(table, b, offsets, out, done);
    // Expansions are a few bytes long: a loop is cheaper than a call.
    const unsigned char* from = out + offsets[a];
    for (std::size_t i = 0, n = offsets[a + 1] - offsets[a]; i < n; ++i) *at++ = from[i];
    from = out + offsets[b];
    for (std::size_t i = 0, n = offsets[b + 1] - offsets[b]; i < n; ++i) *at++ = from[i];
  }
  done[code] = true;
}

// Whether every pair of table stands below the pairs it is made of, as the
// dictionary compiler numbers them: then going from code 255 down to 0
// meets every code after its parts, and no recursion is needed.
bool PartsAbove(const unsigned char* table) {
  for (unsigned c = 0; c < 256; ++c) {
    const auto code = static_cast<unsigned char>(c);
    if (pairs::IsLiteral(table, code)) continue;
    const unsigned char a = pairs::First(table, code);
    const unsigned char b = pairs::Second(table, code);
    if ((!pairs::IsLiteral(table, a) && a <= c) || (!pairs::IsLiteral(table, b) && b <= c)) {
      return false;
    }
  }
  return true;
}

void Lengths(const unsigned char* table, bool partsAbove, std::uint32_t* lengths) {
  if (!partsAbove) {
    for (unsigned c = 0; c < 256; ++c) LengthOf(table, static_cast<unsigned char>(c), lengths);
    return;
  }
  for (unsigned c = 0; c < 256; ++c) lengths[c] = 1;
  for (unsigned c = 256; c-- > 0;) {
    const auto code = static_cast<unsigned char>(c);
    if (!pairs::IsLiteral(table, code)) {
      lengths[c] = lengths[pairs::First(table, code)] + lengths[pairs::Second(table, code)];
    }
  }
}

void FillAll(const unsigned char* table, bool partsAbove, const std::uint16_t* offsets,
             unsigned char* out) {
  bool done[256] = {};
  if (!partsAbove) {
    for (unsigned c = 0; c < 256; ++c) Fill(table, static_cast<unsigned char>(c), offsets, out, done);
    return;
  }
  for (unsigned c = 0; c < 256; ++c) {
    if (pairs::IsLiteral(table, static_cast<unsigned char>(c))) out[offsets[c]] = static_cast<unsigned char>(c);
  }
  for (unsigned c = 256; c-- > 0;) {
    const auto code = static_cast<unsigned char>(c);
    if (pairs::IsLiteral(table, code)) continue;
    unsigned char* at = out + offsets[c];
    const unsigned char a = pairs::First(table, code);
    const unsigned char b = pairs::Second(table, code);
    const unsigned char* from = out + offsets[a];
    for (std::size_t i = 0, n = offsets[a + 1] - offsets[a]; i < n; ++i) *at++ = from[i];
    from = out + offsets[b];
    for (std::size_t i = 0, n = offsets[b + 1] - offsets[b]; i < n; ++i) *at++ = from[i];
  }
}

}  // namespace

void CodeExpansions::Clear() {
  arena_.reset();
  bases_.reset();
  offsets_.reset();
  arenaBytes_ = 0;
  count_ = 0;
}

bool CodeExpansions::Build(const unsigned char* const* tables, std::size_t count) {
  Clear();
  if (count == 0) return true;
  std::unique_ptr<std::uint32_t[]> bases(new (std::nothrow) std::uint32_t[count]);
  std::unique_ptr<std::uint16_t[]> offsets(
      new (std::nothrow) std::uint16_t[kOffsetsPerBlock * count]);
  if (bases == nullptr || offsets == nullptr) return false;

  // First the offsets and the arena's size, then the arena in one piece.
  std::size_t total = 0;
  std::unique_ptr<bool[]> partsAbove(new (std::nothrow) bool[count]);
  if (partsAbove == nullptr) return false;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t lengths[256] = {};
    partsAbove[i] = PartsAbove(tables[i]);
    Lengths(tables[i], partsAbove[i], lengths);
    std::uint16_t* o = offsets.get() + kOffsetsPerBlock * i;
    std::uint32_t sum = 0;
    bool flat = true;
    for (unsigned c = 0; c < 256; ++c) {
      o[c] = static_cast<std::uint16_t>(flat ? sum : 0);
      sum += lengths[c];
      if (sum > kMaxBlockBytes) flat = false;
    }
    o[256] = static_cast<std::uint16_t>(flat ? sum : 0);
    if (flat && total + sum < kNoBlock) {
      bases[i] = static_cast<std::uint32_t>(total);
      total += sum;
    } else {
      bases[i] = kNoBlock;
    }
  }
  std::unique_ptr<unsigned char[]> arena(new (std::nothrow) unsigned char[total == 0 ? 1 : total]);
  if (arena == nullptr) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (bases[i] == kNoBlock) continue;
    FillAll(tables[i], partsAbove[i], offsets.get() + kOffsetsPerBlock * i, arena.get() + bases[i]);
  }
  arena_ = std::move(arena);
  bases_ = std::move(bases);
  offsets_ = std::move(offsets);
  arenaBytes_ = total == 0 ? 1 : total;
  count_ = count;
  return true;
}

std::size_t CodeExpansions::Bytes() const {
  if (count_ == 0) return 0;
  return arenaBytes_ + count_ * (sizeof(std::uint32_t) + kOffsetsPerBlock * sizeof(std::uint16_t));
}

}  // namespace stavkoll::dictionary
