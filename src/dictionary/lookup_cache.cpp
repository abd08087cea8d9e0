#include "dictionary/lookup_cache.h"

#include <bit>
#include <cstring>
#include <new>
#include <utility>

namespace stavkoll::dictionary {
namespace {

// The bits of a slot's last number that hold the word and its length.
constexpr std::uint64_t kCompareMask = (std::uint64_t{1} << 56) - 1;
constexpr std::uint64_t kAbsent = 1;
constexpr std::uint64_t kPresent = 2;

// n bytes at p (n at most 8) as a number, byte i in bits 8 i.
template <std::size_t N>
std::uint64_t Load(const unsigned char* p) {
  static_assert(N == 4 || N == 8);
  if constexpr (std::endian::native == std::endian::little) {
    std::conditional_t<N == 8, std::uint64_t, std::uint32_t> v;
    std::memcpy(&v, p, N);
    return v;
  } else {
    std::uint64_t v = 0;
    for (std::size_t i = N; i-- > 0;) v = v << 8 | p[i];
    return v;
  }
}

// word[n - rest .. n - 1] (rest below 8, n at least rest) as a number,
// byte n - rest lowest, by loads that stay inside word[0 .. n - 1].
std::uint64_t Tail(const unsigned char* word, std::size_t n, std::size_t rest) {
  const unsigned char* p = word + n - rest;
  if (n >= 8) return Load<8>(word + n - 8) >> (8 * (8 - rest));
  if (rest >= 4) return Load<4>(p) | Load<4>(p + rest - 4) << (8 * (rest - 4));
  std::uint64_t v = 0;
  for (std::size_t i = rest; i-- > 0;) v = v << 8 | p[i];
  return v;
}

}  // namespace

bool LookupCache::Reset(std::size_t wanted) {
  Clear();
  std::size_t n = kMinSlots;
  while (n < wanted && n < kMaxSlots) n *= 2;
  // A set of four is one cache line.
  constexpr std::size_t kLine = 64;
  storage_.reset(new (std::nothrow) unsigned char[n * sizeof(Slot) + kLine]);
  if (storage_ == nullptr) return false;
  void* at = storage_.get();
  std::size_t space = n * sizeof(Slot) + kLine;
  slots_ = static_cast<Slot*>(std::align(kLine, n * sizeof(Slot), at, space));
  for (std::size_t i = 0; i < n; ++i) slots_[i] = Slot{{0, kEmpty << kLengthShift}};
  count_ = n;
  return true;
}

LookupCache::Answer LookupCache::Find(const unsigned char* word, Probe* probe) {
  probe->set = kNoSet;
  const std::size_t n = strnlen(reinterpret_cast<const char*>(word), kMaxWord + 1);
  if (n > kMaxWord || count_ == 0) return Answer::Unknown;
  std::uint64_t image[2] = {0, 0};
  if (n >= 8) {
    image[0] = Load<8>(word);
    if (n > 8) image[1] = Tail(word, n, n - 8);
  } else if (n > 0) {
    image[0] = Tail(word, n, n);
  }
  image[1] |= std::uint64_t{n} << kLengthShift;

  // Two independent products, mixed once: a few cycles for any length.
  std::uint64_t h = image[0] * 0x9E3779B97F4A7C15u ^ image[1] * 0xC2B2AE3D27D4EB4Fu;
  h ^= h >> 32;
  h *= 0x9E3779B97F4A7C15u;
  const std::size_t set = (static_cast<std::size_t>(h >> 32) & (count_ / kWays - 1)) * kWays;

  // The image in registers: the slots' stores cannot change it.
  const std::uint64_t a0 = image[0], a1 = image[1];
  auto holds = [a0, a1](const Slot& slot) {
    return ((slot.image[0] ^ a0) | ((slot.image[1] ^ a1) & kCompareMask)) == 0;
  };
  auto answer = [](const Slot& slot) {
    return slot.image[1] >> kAnswerShift == kPresent ? Answer::Present : Answer::Absent;
  };
  Slot* s = slots_ + set;
  if (holds(s[0])) return answer(s[0]);
  for (std::size_t way = 1; way < kWays; ++way) {
    if (!holds(s[way])) continue;
    const Answer a = answer(s[way]);
    std::swap(s[way], s[way - 1]);
    return a;
  }
  std::memcpy(probe->image, image, sizeof image);
  probe->set = set;
  return Answer::Unknown;
}

void LookupCache::Keep(const Probe& probe, bool present) {
  if (probe.set == kNoSet || count_ == 0) return;
  Slot& s = slots_[probe.set + kWays - 1];
  std::memcpy(s.image, probe.image, sizeof s.image);
  s.image[1] |= (present ? kPresent : kAbsent) << kAnswerShift;
}

}  // namespace stavkoll::dictionary
