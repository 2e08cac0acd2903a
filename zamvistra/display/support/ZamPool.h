// Scratch pools: one reusable, growing block per purpose. A request gives the
// pool's block with room for at least n elements; its content stays valid only
// until the next request on the same pool (a grown block keeps the old content).
#pragma once

#include <cstddef>

struct ZamPoint;

struct ZamPool {
  void** block;             // the variable holding the pool's block
  std::size_t* capacity;    // the variable holding its capacity, in elements
  void* handle;             // the memory behind the block, none until first use
  std::size_t elementSize;  // bytes
};

// Registers a pool (the pool list is made with the first one; every pool's
// block is freed at exit).
ZamPool* ZamNewPool(void** block, std::size_t* capacity, std::size_t elementSize);

// The common worker: capacity 32, doubled until it holds n elements.
void* ZamAlloc(ZamPool* pool, std::size_t n);

// The toolkit's pools.
ZamPoint* ZamAllocPoints(std::size_t n);       // polygons, polylines
ZamPoint* ZamAllocArcPoints(std::size_t n);    // arc and ellipse geometry
ZamPoint* ZamAllocChartPoints(std::size_t n);  // chart data sets
void** ZamAllocPointers(std::size_t n);        // pointer and word arrays
void** ZamAllocObjectArray(std::size_t n);     // a container's temporary object array
char* ZamAllocChars(std::size_t n);            // text buffers
