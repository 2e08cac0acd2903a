// The small-block allocator: blocks of up to 64 bytes come from large chunks,
// with one free list per 8-byte size class; larger blocks come from the C heap.
// Callers give the size back when they free.
#pragma once

#include <cstddef>

class ZamBlockAllocator {
 public:
  static constexpr int kAlignment = 8;
  static constexpr int kClassCount = 8;
  static constexpr std::size_t kLargestSmallBlock = 64;
  static constexpr std::size_t kFirstChunkSize = 4096;

  // The allocator of the process, made on first use.
  static ZamBlockAllocator& instance();

  ZamBlockAllocator();
  ~ZamBlockAllocator();
  ZamBlockAllocator(const ZamBlockAllocator&) = delete;
  ZamBlockAllocator& operator=(const ZamBlockAllocator&) = delete;

  // A block of at least n bytes (n from 1 up), or none when memory runs out.
  void* alloc(std::size_t n);
  // Gives back a block with the size it was asked with; none is ignored.
  void release(void* block, long n);
  // Frees every big block and every chunk.
  void clear();

  // Inspection: size of the current chunk, bytes not yet handed out in it,
  // and the number of blocks waiting on the free list of size class k.
  std::size_t chunkSize() const { return chunkSize_; }
  std::size_t remaining() const;
  std::size_t freeListLength(int k) const;

 private:
  struct BigBlock;
  bool newChunk(std::size_t size);
  void* allocBig(std::size_t n);
  void releaseBig(void* block);
  void pushFree(int k, void* block);
  void* popFree(int k);

  void* freeLists_[kClassCount] = {};
  char* cursor_ = nullptr;
  char* end_ = nullptr;
  std::size_t chunkSize_ = 0;
  char* chunk_ = nullptr;  // current chunk; its first word links to the previous
  BigBlock* bigBlocks_ = nullptr;
  bool cleared_ = false;
};

// The toolkit-wide entry points on the process allocator.
void* ZamMalloc(std::size_t n);
void ZamFree(void* block, long n);
