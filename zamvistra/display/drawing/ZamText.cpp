/*
 * Compares C strings without regard to case, a null being equal only to another null, and copies
 * them into new[] storage that the caller must free with delete[].
 */
#include "zamvistra/display/internal/ZamText.h"

#include <cctype>
#include <cstring>

bool ZamEqualIgnoringCase(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

char* ZamStrDup(const char* text) {
  if (text == nullptr) return nullptr;
  size_t length = std::strlen(text);
  char* copy = new char[length + 1];
  std::memcpy(copy, text, length + 1);
  return copy;
}
