// Hash table whose keys are NUL-terminated texts, compared by content. The
// table neither copies nor frees the key texts.
#pragma once

#include "zamvistra/display/internal/ZamHashTable.h"

class ZamStringHashTable : public ZamHashTable {
 public:
  explicit ZamStringHashTable(std::uint32_t bucketCount) : ZamHashTable(bucketCount) {}

  bool match(ZamWord key1, ZamWord key2) override;
  std::uint32_t hash(ZamWord key) override;

  // The well-known ELF symbol hash over signed bytes, before the modulo.
  static std::uint32_t hashText(const char* text);
};
