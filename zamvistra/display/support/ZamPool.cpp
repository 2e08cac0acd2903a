/*
 * Hands out reusable scratch blocks that grow and are not given back by their users. Each accessor
 * made by the macro at the end keeps its own static variables, registers a pool on its first call
 * and lets ZamAlloc grow the block. The registered pools are released together by freePools at
 * exit, which also resets the variables they point to.
 */
#include "zamvistra/display/support/ZamPool.h"

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/internal/ZamAtExit.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kFirstCapacity = 32;

// Null before the first pool and again after freePools; the accessors test it to see whether their
// pool still exists.
std::vector<ZamPool*>* pools = nullptr;

void freePools() {
  if (pools == nullptr) return;
  for (ZamPool* pool : *pools) {
    std::free(pool->handle);
    *pool->block = nullptr;
    *pool->capacity = 0;
    delete pool;
  }
  delete pools;
  pools = nullptr;
}

// The references matter: the pool stores the addresses of block and capacity, so these must be the
// accessor's statics and not copies.
template <typename Element>
Element* fromPool(ZamPool*& pool, void*& block, std::size_t& capacity, std::size_t n) {
  if (pool == nullptr) pool = ZamNewPool(&block, &capacity, sizeof(Element));
  return static_cast<Element*>(ZamAlloc(pool, n));
}

}  // namespace

// Both variables must outlive the pool, since ZamAlloc and freePools write through these pointers.
ZamPool* ZamNewPool(void** block, std::size_t* capacity, std::size_t elementSize) {
  if (pools == nullptr) {
    pools = new std::vector<ZamPool*>;
    ZamAtExit(freePools);
  }
  auto* pool = new ZamPool{block, capacity, nullptr, elementSize};
  *block = nullptr;
  *capacity = 0;
  pools->push_back(pool);
  return pool;
}

void* ZamAlloc(ZamPool* pool, std::size_t n) {
  // A request for 100 elements goes 32, 64, 128; a request for 0 still gives 32.
  std::size_t wanted = kFirstCapacity;
  while (wanted < n) wanted *= 2;
  if (pool->handle == nullptr || *pool->capacity < wanted) {
    void* grown = std::malloc(wanted * pool->elementSize);
    if (grown == nullptr) {
      // The old block, if any, stays in place and is handed out.
      ZamError("Reallocation failed in Alloc");
      return pool->handle;
    }
    if (pool->handle != nullptr) {
      // *pool->capacity still holds the old count here, which is the number of elements to carry
      // over; it is updated only after the copy.
      std::memcpy(grown, pool->handle, *pool->capacity * pool->elementSize);
      std::free(pool->handle);
    }
    pool->handle = grown;
    *pool->block = grown;
    *pool->capacity = wanted;
  }
  return *pool->block;
}

#define ZAM_SCRATCH_POOL(accessor, Element)                           \
  Element* accessor(std::size_t n) {                                  \
    static ZamPool* pool = nullptr;                                   \
    static void* block = nullptr;                                     \
    static std::size_t capacity = 0;                                  \
    if (pools == nullptr) pool = nullptr; /* freed at exit: remake */ \
    return fromPool<Element>(pool, block, capacity, n);               \
  }

ZAM_SCRATCH_POOL(ZamAllocPoints, ZamPoint)
ZAM_SCRATCH_POOL(ZamAllocArcPoints, ZamPoint)
ZAM_SCRATCH_POOL(ZamAllocChartPoints, ZamPoint)
ZAM_SCRATCH_POOL(ZamAllocPointers, void*)
ZAM_SCRATCH_POOL(ZamAllocObjectArray, void*)
ZAM_SCRATCH_POOL(ZamAllocChars, char)
