#include "dictionary/entry_comparison.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "dictionary/match_endings.h"
#include "dictionary/stream_entry_reader.h"

namespace stavkoll::dictionary {
namespace {

constexpr std::size_t kInlineEntry = 16384;
constexpr std::size_t kGrowMargin = 256;

// The ending list being collected. One byte is always kept free for a
// closing NUL.
class EntryBuffer {
 public:
  EntryBuffer() = default;
  EntryBuffer(const EntryBuffer&) = delete;
  EntryBuffer& operator=(const EntryBuffer&) = delete;

  // Appends bytes[0..n-1]; when memory runs out the buffer keeps what fits.
  void Append(const unsigned char* bytes, std::size_t n) {
    while (n > 0) {
      if (capacity_ - size_ < kGrowMargin && !Grow()) {
        const std::size_t room = capacity_ - size_;
        std::memcpy(data_ + size_, bytes, std::min(n, room));
        size_ += std::min(n, room);
        return;
      }
      const std::size_t take = std::min(n, capacity_ - size_);
      std::memcpy(data_ + size_, bytes, take);
      size_ += take;
      bytes += take;
      n -= take;
    }
  }
  // The bytes with a NUL behind them (the byte kept free).
  const unsigned char* Terminated() {
    data_[size_] = 0;
    return data_;
  }

 private:
  bool Grow() {
    if (full_) return false;
    const std::size_t wanted = std::max(2 * size_, kInlineEntry);
    std::unique_ptr<unsigned char[]> larger(new (std::nothrow) unsigned char[wanted + 1]);
    if (larger == nullptr) {
      full_ = true;
      return false;
    }
    std::memcpy(larger.get(), data_, size_);
    heap_ = std::move(larger);  // frees the previous heap buffer only now
    data_ = heap_.get();
    capacity_ = wanted;
    return true;
  }

  unsigned char inline_[kInlineEntry];
  std::unique_ptr<unsigned char[]> heap_;
  unsigned char* data_ = inline_;
  std::size_t size_ = 0;
  std::size_t capacity_ = kInlineEntry - 1;
  bool full_ = false;
};

}  // namespace

int MatchRestOfEntry(StreamEntryReader& e, const unsigned char* rest) {
  EntryBuffer endings;
  e.TakeRest([&endings](const unsigned char* bytes, std::size_t n) { endings.Append(bytes, n); });
  return MatchEndings(endings.Terminated(), rest);
}

}  // namespace stavkoll::dictionary
