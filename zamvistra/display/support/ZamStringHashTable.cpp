/*
 * Hashes and compares keys as pointers to zero-ended text, so equal texts at different addresses
 * match. A null key goes to bucket 0 and matches only another null.
 */
#include "zamvistra/display/internal/ZamStringHashTable.h"

#include <cstring>

std::uint32_t ZamStringHashTable::hashText(const char* text) {
  std::uint32_t h = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    // The cast to signed char gives the same hash whether plain char is signed or not.
    h = (h << 4) + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*p)));
    // Folds the top four bits back in and clears them, so the next shift drops nothing.
    std::uint32_t g = h & 0xF0000000u;
    if (g != 0) h = h ^ (g >> 24) ^ g;
  }
  return h;
}

std::uint32_t ZamStringHashTable::hash(ZamWord key) {
  const char* text = ZamFromWord<const char>(key);
  if (text == nullptr) return 0;
  return hashText(text) % bucketCount();
}

bool ZamStringHashTable::match(ZamWord key1, ZamWord key2) {
  const char* a = ZamFromWord<const char>(key1);
  const char* b = ZamFromWord<const char>(key2);
  if (a == nullptr || b == nullptr) return a == b;
  return std::strcmp(a, b) == 0;
}
