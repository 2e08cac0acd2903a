/*
 * Finds an existing palette with given attributes so that it can be shared. Palettes are spread
 * over buckets by their key: enter files one, lookUp searches the bucket for the wanted
 * attributes, and leave takes one out. The general word-keyed calls insert, remove and find only
 * report an error.
 */
#include "zamvistra/display/internal/ZamHashTablePalette.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <algorithm>

ZamHashTablePalette::ZamHashTablePalette() : ZamHashTable(ZamHashTable::kSmallestSize) {}
ZamHashTablePalette::~ZamHashTablePalette() = default;

void ZamHashTablePalette::insert(ZamWord, ZamWord) {
  ZamError("Not Implemented %s for %s", "Insert", "ZamHashTablePalette");
}

bool ZamHashTablePalette::remove(ZamWord) {
  ZamError("Not Implemented %s for %s", "Remove", "ZamHashTablePalette");
  return false;
}

ZamWord ZamHashTablePalette::find(ZamWord) {
  ZamError("Not Implemented %s for %s", "Find", "ZamHashTablePalette");
  return 0;
}

void ZamHashTablePalette::enter(ZamPalette* palette) { buckets_[palette->key() % kBuckets].push_back(palette); }

// Searches all buckets, so it works even if the key has changed since enter. The palette itself is
// not deleted.
void ZamHashTablePalette::leave(ZamPalette* palette) {
  for (auto& bucket : buckets_) bucket.erase(std::remove(bucket.begin(), bucket.end(), palette), bucket.end());
}

ZamPalette* ZamHashTablePalette::lookUp(ZamColor* background, ZamColor* foreground, ZamFont* font, ZamPattern* pattern,
                                        ZamColorPattern* colorPattern, ZamLineStyle* lineStyle, std::uint16_t lineWidth,
                                        std::int32_t fillStyle, std::int32_t fillRule, std::int32_t arcMode) const {
  // Must give the same key as the palette's key() for equal attributes, or the wrong bucket is
  // searched. Different attributes can share a bucket, hence the full comparison below.
  std::uint32_t k = ZamPalette::keyOf(background, foreground, font, pattern, colorPattern, lineStyle, lineWidth,
                                      fillStyle, fillRule, arcMode);
  for (ZamPalette* p : buckets_[k % kBuckets])
    if (p->sameAttributes(background, foreground, font, pattern, colorPattern, lineStyle, lineWidth, fillStyle,
                          fillRule, arcMode))
      return p;
  return nullptr;
}

// The list is a copy in bucket order, not in order of entry, so palettes may enter or leave while
// a caller walks it.
std::vector<ZamPalette*> ZamHashTablePalette::all() const {
  std::vector<ZamPalette*> result;
  for (const auto& bucket : buckets_) result.insert(result.end(), bucket.begin(), bucket.end());
  return result;
}
