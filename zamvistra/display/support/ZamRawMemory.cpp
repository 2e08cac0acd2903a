/*
 * Wraps the C heap calls, raising a size of 0 to 1 so that a null from an allocating call means
 * failure and ZamRealloc never acts as a free.
 */
#include "zamvistra/display/internal/ZamRawMemory.h"

#include <cstdlib>
#include <cstring>

void* ZamRawMalloc(std::size_t size) { return std::malloc(size == 0 ? 1 : size); }

void* ZamRealloc(void* block, std::size_t size) { return std::realloc(block, size == 0 ? 1 : size); }

void* ZamMemMove(void* destination, const void* source, std::size_t size) {
  return std::memmove(destination, source, size);
}

void ZamRawFree(void* block) { std::free(block); }
