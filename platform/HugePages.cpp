#include "platform/HugePages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace plat {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
constexpr std::size_t kAdvised = 2 * kHugePage;
// Where malloc puts the memory of a block: after the two words of its header.
constexpr std::uintptr_t kChunkHeader = 2 * sizeof(std::size_t);

// The first 2 MB boundary at or above n.
std::uintptr_t boundaryFrom(std::uintptr_t n) { return (n + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

// A static program cannot set the C library's own huge-page setting for malloc (it is read from
// the environment before main), so this does what that setting does. The break is moved so that
// the next block malloc takes from it starts exactly on a 2 MB boundary (the C library accepts
// a break moved by someone else: the few bytes skipped are never touched), a 4 MB block is taken
// there, advised, and given back: the first write into it then faults in a whole huge page.
// Blocks up to 32 MB come from the break and freed memory is not given back to the system, so
// the advised range stays mapped for the whole run; a run's memory is a few megabytes.
bool startHeapOnHugePages() {
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) != 1 || mallopt(M_TRIM_THRESHOLD, 1 << 30) != 1) return false;
  const auto brk = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t boundary = boundaryFrom(brk + kChunkHeader);
  if (sbrk(static_cast<std::intptr_t>(boundary - kChunkHeader - brk)) == reinterpret_cast<void*>(-1)) return false;
  void* block = std::malloc(kAdvised);
  const bool placed = reinterpret_cast<std::uintptr_t>(block) == boundary;
  const bool advised = placed && madvise(block, kAdvised, MADV_HUGEPAGE) == 0;
  std::free(block);
  return advised;
}

// The mapping is made one huge page longer than needed and trimmed to the boundary at both ends.
void* mapZeroedHugePages(std::size_t size) {
  const std::size_t length = boundaryFrom(size);
  void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t boundary = boundaryFrom(start);
  if (boundary > start) munmap(raw, boundary - start);
  munmap(reinterpret_cast<void*>(boundary + length), start + kHugePage - boundary);
  void* pages = reinterpret_cast<void*>(boundary);
  madvise(pages, length, MADV_HUGEPAGE);  // refused without huge pages: small pages then
  return pages;
}

void unmapZeroedHugePages(void* pages, std::size_t size) { munmap(pages, boundaryFrom(size)); }

}  // namespace plat
