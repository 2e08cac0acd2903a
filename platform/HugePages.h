#pragma once
// A short run of the kernel spends more of its time taking first-touch page faults than
// computing: every fresh 4 KB page of its heap costs a trap, and on a virtual machine a costly
// one. Backed by 2 MB pages, the memory of a whole link costs one or two faults.

#include <cstddef>

namespace plat {

// Starts the rest of the process's heap on a 2 MB boundary and advises the system to back it
// with huge pages: the pages of zeroedBytes, then 2 MB more. The heap starts with a block of
// zeroedBytes that nothing has written: fresh from the system, it is zero without being cleared,
// and it shares its huge pages with the rest of the heap instead of costing pages of its own.
// Returns that block (malloc'd: free gives it back), or null when zeroedBytes is 0, when the
// allocator in use does not take its memory from the program break (a sanitizer's: then only
// the allocator's settings changed) or when the break cannot be moved; the program runs the same
// either way, only slower. Call it first thing in main, before the program writes much to its
// heap, and once.
void* startHeapOnHugePages(std::size_t zeroedBytes);

}  // namespace plat
