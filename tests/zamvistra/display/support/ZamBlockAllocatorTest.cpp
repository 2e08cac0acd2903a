/*
 * Checks an allocator that cuts small blocks from chunks and keeps released ones on a free list
 * per size class, and the pools that grow by doubling. A block is released with a size, which
 * picks its list, so that size must fall in the class it was allocated from.
 */
#include "zamvistra/display/support/ZamBlockAllocator.h"

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/support/ZamPool.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ZamBlockAllocatorTest, SizesShareTheirEightByteClass) {
  ZamBlockAllocator allocator;
  void* a = allocator.alloc(8);
  void* b = allocator.alloc(1);
  // One byte and eight bytes both take a whole 8-byte block, so the second starts 8 bytes after
  // the first.
  EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 8);
  allocator.release(a, 5);
  EXPECT_EQ(allocator.freeListLength(0), 1u);
  EXPECT_EQ(allocator.alloc(3), a);  // reused from class 0
  EXPECT_EQ(allocator.freeListLength(0), 0u);
}

TEST(ZamBlockAllocatorTest, BigBlocksComeFromTheHeap) {
  ZamBlockAllocator allocator;
  std::size_t before = allocator.remaining();
  void* big = allocator.alloc(65);
  ASSERT_NE(big, nullptr);
  std::memset(big, 0xAB, 65);
  EXPECT_EQ(allocator.remaining(), before);
  allocator.release(big, 65);
  void* other = allocator.alloc(1000);  // freed by clear() in the destructor
  ASSERT_NE(other, nullptr);
}

TEST(ZamBlockAllocatorTest, FillsTheFirstChunkThenDoubles) {
  ZamBlockAllocator allocator;
  EXPECT_EQ(allocator.chunkSize(), 4096u);
  // A chunk gives up 8 of its 4096 bytes, which leaves 4088, or 511 blocks of 8. The next request
  // needs a new chunk of twice the size.
  for (int i = 0; i < 4088 / 8; ++i) ASSERT_NE(allocator.alloc(8), nullptr);
  EXPECT_EQ(allocator.remaining(), 0u);
  EXPECT_EQ(allocator.chunkSize(), 4096u);
  allocator.alloc(8);
  EXPECT_EQ(allocator.chunkSize(), 8192u);
  EXPECT_EQ(allocator.remaining(), 8192u - 8 - 8);
}

TEST(ZamBlockAllocatorTest, ARemainderTooSmallGoesOnItsOwnList) {
  ZamBlockAllocator allocator;
  // Leave 24 bytes: 4088 - 24 = 4064 = 63 blocks of 64 and one of 32.
  for (int i = 0; i < 63; ++i) allocator.alloc(64);
  allocator.alloc(32);
  EXPECT_EQ(allocator.remaining(), 24u);
  // 40 bytes don't fit in the 24 left, so a new chunk is started. The remainder is filed under
  // class 24 / 8 - 1 = 2 and can still be used.
  allocator.alloc(40);
  EXPECT_EQ(allocator.freeListLength(2), 1u);  // the 24 bytes
  EXPECT_EQ(allocator.chunkSize(), 8192u);
}

TEST(ZamPoolTest, GrowsByDoublingAndKeepsItsContent) {
  ZamPoint* points = ZamAllocPoints(1);
  ASSERT_NE(points, nullptr);
  for (int i = 0; i < 32; ++i) points[i] = ZamPoint{i, -i};
  // 33 points pass the 32 there was room for, so the pool doubles to 64. Use the new pointer from
  // here on, as the content may have moved.
  ZamPoint* grown = ZamAllocPoints(33);
  for (int i = 0; i < 32; ++i) ASSERT_EQ(grown[i], (ZamPoint{i, -i}));
  grown[63] = ZamPoint{1, 2};            // room for 64 points
  EXPECT_EQ(ZamAllocPoints(10), grown);  // a pool never shrinks
  char* text = ZamAllocChars(100);
  text[127] = 'x';  // 128 characters
}

}  // namespace
