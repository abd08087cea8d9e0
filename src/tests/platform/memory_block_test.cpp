// The owners of platform memory: a MemoryBlock hands its block over on a
// move and keeps it through a resize that fails; a BlockLock of no block
// gives no bytes. The sanitizer stage sees any block freed twice or never.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "platform/fault_injection.h"
#include "platform/memory_block.h"

namespace {

namespace platform = stavkoll::platform;
using platform::BlockLock;
using platform::MemoryBlock;

MemoryBlock BlockHolding(const char* text) {
  MemoryBlock block(platform::GlobalAlloc(static_cast<std::uint32_t>(std::strlen(text) + 1)));
  if (block) std::strcpy(BlockLock(block.Get()).Chars(), text);
  return block;
}

TEST(MemoryBlock, MovesHandTheBlockOver) {
  MemoryBlock first = BlockHolding("apa");
  ASSERT_TRUE(first);
  const platform::MemoryHandle handle = first.Get();

  MemoryBlock second(std::move(first));
  EXPECT_FALSE(first);  // the moved-from state is the point
  EXPECT_EQ(second.Get(), handle);

  // Assignment frees what the target held and takes the source's block.
  MemoryBlock third = BlockHolding("bil");
  third = std::move(second);
  EXPECT_FALSE(second);
  EXPECT_EQ(third.Get(), handle);
  EXPECT_STREQ(BlockLock(third.Get()).Chars(), "apa");

  MemoryBlock& alias = third;
  third = std::move(alias);
  EXPECT_EQ(third.Get(), handle) << "a move onto itself keeps the block";

  platform::MemoryHandle released = third.Release();
  EXPECT_FALSE(third);
  platform::GlobalFree(released);
}

TEST(MemoryBlock, FailedResizeKeepsTheBlock) {
  MemoryBlock block = BlockHolding("ord");
  ASSERT_TRUE(block);
  const platform::MemoryHandle handle = block.Get();
  platform::FailNthOperation(platform::FaultKind::Allocation, 1);
  EXPECT_FALSE(block.Resize(4096));
  platform::ClearFaults();
  EXPECT_EQ(block.Get(), handle);
  EXPECT_STREQ(BlockLock(block.Get()).Chars(), "ord");

  ASSERT_TRUE(block.Resize(4096));
  EXPECT_GE(platform::GlobalSize(block.Get()), 4096u);
  EXPECT_STREQ(BlockLock(block.Get()).Chars(), "ord");
}

TEST(BlockLock, OfNoBlockGivesNoBytes) {
  const BlockLock lock(nullptr);
  EXPECT_EQ(lock.Bytes(), nullptr);
}

}  // namespace
