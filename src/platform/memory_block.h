// Resizable memory blocks with the semantics of Win32 fixed global memory:
// the handle is the block's address, the size may exceed the request, and a
// resize may move the block (the new address becomes the new handle).
//
// Outside this folder a block is held by a MemoryBlock and its bytes are
// reached through a BlockLock, and memory from Allocate is held by a
// PlatformBuffer: every way out of a function gives them back, so no
// failure path frees by hand. How a shortage of memory is reported is
// platform/memory_shortage.h's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace stavkoll::platform {

using MemoryHandle = void*;

// A fixed block of at least bytes bytes, or null.
[[nodiscard]] MemoryHandle GlobalAlloc(std::uint32_t bytes);
void* GlobalLock(MemoryHandle block);
// True always: a fixed block stays where it is after its last unlock.
bool GlobalUnlock(MemoryHandle block);
// The usable size of the block, at least what was asked for.
std::uint32_t GlobalSize(MemoryHandle block);
// The resized block (possibly moved), or null with the old block intact.
[[nodiscard]] MemoryHandle GlobalReAlloc(MemoryHandle block, std::uint32_t bytes);
// Accepts null.
void GlobalFree(MemoryHandle block);

// The general-purpose allocator, for memory handed to the host and buffers of
// a call. Allocate gives null on failure; Release accepts null.
[[nodiscard]] void* Allocate(std::size_t bytes);
void Release(void* memory);

// The deleter of memory from Allocate.
struct ReleaseMemory {
  void operator()(void* memory) const noexcept { Release(memory); }
};
// Owns memory from Allocate: PlatformBuffer<char> copy(AllocateArray<char>(n)).
template <typename T>
using PlatformBuffer = std::unique_ptr<T, ReleaseMemory>;

// n elements of T from Allocate, uninitialised, or null. Only for types
// without constructors (bytes, integers).
template <typename T>
PlatformBuffer<T> AllocateArray(std::size_t n) {
  return PlatformBuffer<T>(static_cast<T*>(Allocate(n * sizeof(T))));
}

// Owns one block from GlobalAlloc and frees it when it goes. Moving hands the
// block over and leaves the source empty.
class MemoryBlock {
 public:
  MemoryBlock() = default;
  // Takes over handle (null allowed).
  explicit MemoryBlock(MemoryHandle handle) noexcept : handle_(handle) {}
  MemoryBlock(MemoryBlock&& other) noexcept : handle_(other.Release()) {}
  MemoryBlock& operator=(MemoryBlock&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  MemoryBlock(const MemoryBlock&) = delete;
  MemoryBlock& operator=(const MemoryBlock&) = delete;
  ~MemoryBlock() { GlobalFree(handle_); }

  MemoryHandle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Frees the block held and takes over handle.
  void Reset(MemoryHandle handle = nullptr) noexcept {
    if (handle != handle_) GlobalFree(handle_);
    handle_ = handle;
  }
  // Hands the block to the caller, who frees it.
  [[nodiscard]] MemoryHandle Release() noexcept {
    MemoryHandle handle = handle_;
    handle_ = nullptr;
    return handle;
  }
  // GlobalReAlloc: the block held is then the resized one. False when memory
  // runs out; the old block is then held still, unchanged.
  [[nodiscard]] bool Resize(std::uint32_t bytes) noexcept {
    MemoryHandle resized = GlobalReAlloc(handle_, bytes);
    if (resized == nullptr) return false;
    handle_ = resized;
    return true;
  }

 private:
  MemoryHandle handle_ = nullptr;
};

// The bytes of a block, locked while the guard lives. A null block gives
// null bytes and nothing to unlock.
class BlockLock {
 public:
  explicit BlockLock(MemoryHandle block) noexcept
      : block_(block), bytes_(block != nullptr ? static_cast<unsigned char*>(GlobalLock(block)) : nullptr) {}
  BlockLock(const BlockLock&) = delete;
  BlockLock& operator=(const BlockLock&) = delete;
  ~BlockLock() {
    if (block_ != nullptr) GlobalUnlock(block_);
  }

  unsigned char* Bytes() const { return bytes_; }
  char* Chars() const { return reinterpret_cast<char*>(bytes_); }

 private:
  MemoryHandle block_;
  unsigned char* bytes_;
};

}  // namespace stavkoll::platform
