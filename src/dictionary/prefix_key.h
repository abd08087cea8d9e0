// The first eight bytes of a string as one number, so that a search can
// order most pairs of strings with one comparison of two integers instead of
// a walk over their bytes. The bytes stand big-endian, the first one
// highest, and a string shorter than eight bytes is filled up with zeros;
// since no byte of a word is 0, a shorter string gets the smaller key, as
// it sorts first. So for strings a and b:
//   PrefixKey(a) < PrefixKey(b)  implies  a sorts before b (unsigned bytes),
//   PrefixKey(a) == PrefixKey(b) says only that their first bytes agree.
#pragma once

#include <cstddef>
#include <cstdint>

namespace stavkoll::dictionary {

inline constexpr unsigned kPrefixKeyBytes = 8;

// The key of s up to its NUL, or up to the first byte equal to stop as well
// (an entry's stem ends at its first ending mark); stop 0 reads to the NUL.
inline std::uint64_t PrefixKey(const unsigned char* s, unsigned char stop = 0) {
  std::uint64_t key = 0;
  unsigned i = 0;
  for (; i < kPrefixKeyBytes && s[i] != 0 && s[i] != stop; ++i) key = key << 8 | s[i];
  if (i == 0) return 0;
  return i == kPrefixKeyBytes ? key : key << (8 * (kPrefixKeyBytes - i));
}

// The key of a string whose first eight bytes (zeros behind its NUL) are
// bytes, byte i in bits 8 i: the same number as PrefixKey of the string.
inline std::uint64_t PrefixKeyOfBytes(std::uint64_t bytes) {
#if defined(__GNUC__)
  return __builtin_bswap64(bytes);
#else
  std::uint64_t key = 0;
  for (unsigned i = 0; i < kPrefixKeyBytes; ++i) key = key << 8 | ((bytes >> (8 * i)) & 0xFF);
  return key;
#endif
}

// The number of keys[0..n-1], in ascending order, that are at most key (or
// below it): the bisection moves by a conditional move instead of a branch,
// which a processor could not predict on the keys of a new word.
inline std::size_t CountKeysAtMost(const std::uint64_t* keys, std::size_t n, std::uint64_t key) {
  if (n == 0) return 0;
  const std::uint64_t* base = keys;
  while (n > 1) {
    const std::size_t half = n / 2;
    base = base[half] <= key ? base + half : base;
    n -= half;
  }
  return static_cast<std::size_t>(base - keys) + (*base <= key ? 1 : 0);
}

inline std::size_t CountKeysBelow(const std::uint64_t* keys, std::size_t n, std::uint64_t key) {
  if (n == 0) return 0;
  const std::uint64_t* base = keys;
  while (n > 1) {
    const std::size_t half = n / 2;
    base = base[half] < key ? base + half : base;
    n -= half;
  }
  return static_cast<std::size_t>(base - keys) + (*base < key ? 1 : 0);
}

}  // namespace stavkoll::dictionary
