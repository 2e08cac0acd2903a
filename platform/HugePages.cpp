#include "platform/HugePages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace plat {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
// Where malloc puts the memory of a block: after the two words of its header.
constexpr std::uintptr_t kChunkHeader = 2 * sizeof(std::size_t);

// The first 2 MB boundary at or above n.
std::uintptr_t boundaryFrom(std::uintptr_t n) { return (n + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

// A static program cannot set the C library's own huge-page setting for malloc (it is read from
// the environment before main), so this does what that setting does. The break is moved so that
// the next block malloc takes from it starts exactly on a 2 MB boundary (the C library accepts a
// break moved by someone else: the few bytes skipped are never touched), a block of the advised
// length is taken there and advised, and all of it but the zeroed block given back: the first
// write into the range then faults in a whole huge page, and the rest of the heap follows the
// zeroed block on the same pages. Blocks up to 32 MB come from the break and freed memory is not
// given back to the system, so the range stays mapped for the whole run; a run's memory is a few
// megabytes.
//
// The block is zero because it is fresh from the system and nothing wrote into it: malloc writes
// its bookkeeping before and after the blocks it hands out, never inside them, unless told to
// fill them with a pattern (turned off here); the calloc of the same C library counts on it too.
// Shrinking the block keeps its contents, so the zeroed block stays zero even if it moved.
void* startHeapOnHugePages(std::size_t zeroedBytes) {
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) != 1 || mallopt(M_TRIM_THRESHOLD, 1 << 30) != 1 || mallopt(M_PERTURB, 0) != 1)
    return nullptr;
  const auto brk = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t boundary = boundaryFrom(brk + kChunkHeader);
  if (sbrk(static_cast<std::intptr_t>(boundary - kChunkHeader - brk)) == reinterpret_cast<void*>(-1)) return nullptr;
  const std::size_t advised = boundaryFrom(zeroedBytes) + kHugePage;
  void* block = std::malloc(advised);
  if (reinterpret_cast<std::uintptr_t>(block) != boundary) {
    std::free(block);  // not fresh from the break: it may have been written
    return nullptr;
  }
  madvise(block, advised, MADV_HUGEPAGE);  // refused without huge pages: small pages then
  if (zeroedBytes > 0) return std::realloc(block, zeroedBytes);
  std::free(block);
  return nullptr;
}

}  // namespace plat
