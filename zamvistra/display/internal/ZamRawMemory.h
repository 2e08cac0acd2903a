// Raw memory of the C heap, for blocks the toolkit sizes itself.
#pragma once

#include <cstddef>

void* ZamRawMalloc(std::size_t size);
void* ZamRealloc(void* block, std::size_t size);
// Copies size bytes; the two blocks may overlap.
void* ZamMemMove(void* destination, const void* source, std::size_t size);
// Returns a block of ZamRawMalloc or ZamRealloc; none is accepted.
void ZamRawFree(void* block);
