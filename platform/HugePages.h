#pragma once
// A short run of the kernel spends more of its time taking first-touch page faults than
// computing: every fresh 4 KB page of its heap costs a trap, and on a virtual machine a costly
// one. Backed by 2 MB pages, the memory of a whole link costs one or two faults.

#include <cstddef>

namespace plat {

// Starts the rest of the process's heap on a 2 MB boundary and advises the system to back its
// first 4 MB with huge pages. Call it first thing in main, before the program writes much to
// its heap. Returns false, having changed nothing but the allocator's thresholds, when the
// allocator in use does not take its memory from the program break (a sanitizer's) or the
// system refuses the advice; the program runs the same either way, only slower.
bool startHeapOnHugePages();

// Fresh zeroed memory for size bytes, in a mapping of its own that starts on a 2 MB boundary
// and is advised for huge pages: nothing is written to clear it. Null when the system refuses.
void* mapZeroedHugePages(std::size_t size);
// Gives back what mapZeroedHugePages(size) gave.
void unmapZeroedHugePages(void* pages, std::size_t size);

}  // namespace plat
