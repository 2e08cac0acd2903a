// The display's table of shared palettes (29 buckets). Palettes enter and
// leave it only through their own operations: the generic operations by key
// are refused.
#pragma once

#include "zamvistra/display/internal/ZamHashTable.h"

#include <cstdint>
#include <vector>

class ZamColor;
class ZamColorPattern;
class ZamFont;
class ZamLineStyle;
class ZamPalette;
class ZamPattern;

class ZamHashTablePalette : public ZamHashTable {
 public:
  static constexpr std::uint32_t kBuckets = 29;
  ZamHashTablePalette();
  ~ZamHashTablePalette() override;

  void insert(ZamWord key, ZamWord value) override;
  bool remove(ZamWord key) override;
  ZamWord find(ZamWord key) override;

  void enter(ZamPalette* palette);
  void leave(ZamPalette* palette);
  ZamPalette* lookUp(ZamColor* background, ZamColor* foreground, ZamFont* font, ZamPattern* pattern,
                     ZamColorPattern* colorPattern, ZamLineStyle* lineStyle, std::uint16_t lineWidth,
                     std::int32_t fillStyle, std::int32_t fillRule, std::int32_t arcMode) const;
  // Every shared palette, buckets in order.
  std::vector<ZamPalette*> all() const;

 private:
  std::vector<ZamPalette*> buckets_[kBuckets];
};
