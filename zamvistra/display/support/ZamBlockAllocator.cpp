/*
 * Serves small blocks from free lists and from chunks that double in size, and larger ones from
 * the C heap through a doubly linked list. ZamMalloc and ZamFree reach one allocator for the whole
 * process, made on first use. A small request tries the free list of its size class, then the rest
 * of the current chunk, then a new chunk. Blocks do not record their size, so release must be
 * given the size asked for; a negative size is only for big blocks. Released small blocks return
 * to the C heap only in clear.
 */
#include "zamvistra/display/support/ZamBlockAllocator.h"

#include "zamvistra/display/internal/ZamAtExit.h"
#include "zamvistra/display/support/ZamSanitizer.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

// Under AddressSanitizer, blocks waiting on a free list and the unused rest of
// a chunk are poisoned, so that a read of a freed block is caught as it would
// be with the C heap.
#if ZAM_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#define ZAM_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define ZAM_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
// Uses both arguments without effect, so variables needed only for poisoning raise no unused
// warnings.
#define ZAM_POISON(address, size) ((void)(address), (void)(size))
#define ZAM_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

// Callers get the address of data, and releaseBig steps back by its offset to find the links. The
// alignment makes data fit for any ordinary type.
struct ZamBlockAllocator::BigBlock {
  BigBlock* previous;
  BigBlock* next;
  alignas(std::max_align_t) unsigned char data[1];
};

namespace {

ZamBlockAllocator* processAllocator = nullptr;

// Room for the pointer to the previous chunk, taking a whole alignment unit so that the blocks
// after it stay aligned.
constexpr std::size_t kHeaderSize = ZamBlockAllocator::kAlignment;

// Sizes 1 to kAlignment are class 0 and kAlignment + 1 starts class 1. A size of 0 would wrap
// round, so callers turn it into 1 first.
int sizeClass(std::size_t n) { return static_cast<int>((n - 1) / ZamBlockAllocator::kAlignment); }

}  // namespace

ZamBlockAllocator& ZamBlockAllocator::instance() {
  if (processAllocator == nullptr) {
    processAllocator = new ZamBlockAllocator;
    ZamRegisterExitRoutine();
  }
  return *processAllocator;
}

ZamBlockAllocator::ZamBlockAllocator() { newChunk(kFirstChunkSize); }

ZamBlockAllocator::~ZamBlockAllocator() { clear(); }

// The chunks form a chain through their first bytes, which clear follows. cursor_ and end_ are
// overwritten, so any rest of the old chunk has to be put on a free list before the call.
bool ZamBlockAllocator::newChunk(std::size_t size) {
  char* chunk = static_cast<char*>(std::malloc(size));
  if (chunk == nullptr) return false;
  std::memcpy(chunk, &chunk_, sizeof chunk_);
  ZAM_POISON(chunk + kHeaderSize, size - kHeaderSize);
  chunk_ = chunk;
  chunkSize_ = size;
  cursor_ = chunk + kHeaderSize;
  end_ = chunk + size;
  return true;
}

std::size_t ZamBlockAllocator::remaining() const { return static_cast<std::size_t>(end_ - cursor_); }

std::size_t ZamBlockAllocator::freeListLength(int k) const {
  std::size_t length = 0;
  for (void* block = freeLists_[k]; block != nullptr; ++length) {
    void* next;
    // The link lies in a poisoned block, so it is opened just for the read and closed again.
    ZAM_UNPOISON(block, sizeof next);
    std::memcpy(&next, block, sizeof next);
    ZAM_POISON(block, sizeof next);
    block = next;
  }
  return length;
}

// The link to the next free block is kept in the block's own first bytes, so the free lists need
// no memory of their own. The whole class size is poisoned, not just the size once asked for.
void ZamBlockAllocator::pushFree(int k, void* block) {
  ZAM_UNPOISON(block, sizeof(void*));
  std::memcpy(block, &freeLists_[k], sizeof(void*));
  ZAM_POISON(block, static_cast<std::size_t>(kAlignment * (k + 1)));
  freeLists_[k] = block;
}

void* ZamBlockAllocator::popFree(int k) {
  void* block = freeLists_[k];
  if (block == nullptr) return nullptr;
  // Opens only the link; alloc opens the bytes the caller asked for.
  ZAM_UNPOISON(block, sizeof(void*));
  std::memcpy(&freeLists_[k], block, sizeof(void*));
  return block;
}

void* ZamBlockAllocator::alloc(std::size_t n) {
  if (n == 0) n = 1;
  if (n > kLargestSmallBlock) return allocBig(n);
  int k = sizeClass(n);
  void* block = popFree(k);
  if (block == nullptr) {
    // The class size, not n, is cut from the chunk: kAlignment + 1 bytes take 2 * kAlignment, so
    // the block can later serve any request of its class.
    std::size_t rounded = static_cast<std::size_t>(kAlignment * (k + 1));
    if (chunk_ == nullptr || cursor_ + rounded > end_) {
      std::size_t left = chunk_ == nullptr ? 0 : remaining();
      assert(!(left % kAlignment));
      // The rest is too short for this request but still serves a smaller class. Being a multiple
      // of kAlignment, it fills its class exactly.
      if (left > 0) pushFree(sizeClass(left), cursor_);
      // clear relies on this doubling to work out the sizes of older chunks.
      if (!newChunk(chunkSize_ == 0 ? kFirstChunkSize : chunkSize_ * 2)) return nullptr;
    }
    assert(chunk_ != nullptr);
    block = cursor_;
    cursor_ += rounded;
  }
  // Only n bytes are opened, so under the sanitizer an overrun into the rounding can be caught.
  ZAM_UNPOISON(block, n);
  return block;
}

void ZamBlockAllocator::release(void* block, long n) {
  // After clear the chunks are gone, so a late release must not write a link into them.
  if (block == nullptr || cleared_) return;
  if (n < 0 || n > static_cast<long>(kLargestSmallBlock)) {
    releaseBig(block);
    return;
  }
  // 0 counts as 1, as in alloc, so both choose the same class.
  pushFree(sizeClass(n == 0 ? 1 : static_cast<std::size_t>(n)), block);
}

void* ZamBlockAllocator::allocBig(std::size_t n) {
  // data is declared with one element, so the size is the offset of data plus the n bytes wanted.
  auto* big = static_cast<BigBlock*>(std::malloc(offsetof(BigBlock, data) + n));
  if (big == nullptr) return nullptr;
  big->previous = nullptr;
  big->next = bigBlocks_;
  if (bigBlocks_ != nullptr) bigBlocks_->previous = big;
  bigBlocks_ = big;
  return big->data;
}

void ZamBlockAllocator::releaseBig(void* block) {
  auto* big = reinterpret_cast<BigBlock*>(static_cast<unsigned char*>(block) - offsetof(BigBlock, data));
  // No previous block means this one heads the list, so the head itself moves on.
  if (big->previous != nullptr)
    big->previous->next = big->next;
  else
    bigBlocks_ = big->next;
  if (big->next != nullptr) big->next->previous = big->previous;
  std::free(big);
}

void ZamBlockAllocator::clear() {
  while (bigBlocks_ != nullptr) {
    BigBlock* next = bigBlocks_->next;
    std::free(bigBlocks_);
    bigBlocks_ = next;
  }
  // Each chunk is twice the size of the one before it.
  for (std::size_t size = chunkSize_; chunk_ != nullptr; size /= 2) {
    // The link to the older chunk must be read before this one is freed. Its bytes were never
    // poisoned, so they can be read directly.
    char* previous;
    std::memcpy(&previous, chunk_, sizeof previous);
    // The C heap must get its memory back unpoisoned, which is why the size is tracked: with a
    // last chunk of 4F bytes, the loop uses 4F, 2F, then F.
    ZAM_UNPOISON(chunk_, size);
    std::free(chunk_);
    chunk_ = previous;
  }
  // The free blocks lay inside the chunks just freed, so the lists would point at memory that is
  // gone.
  for (void*& list : freeLists_) list = nullptr;
  cursor_ = end_ = nullptr;
  chunkSize_ = 0;
  cleared_ = true;
}

void* ZamMalloc(std::size_t n) { return ZamBlockAllocator::instance().alloc(n); }

void ZamFree(void* block, long n) { ZamBlockAllocator::instance().release(block, n); }
