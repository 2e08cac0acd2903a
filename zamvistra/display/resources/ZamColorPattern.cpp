/*
 * Builds a fill pattern from a colour bitmap, which must not be null, keeps its depth and puts the
 * pattern first in the display's list.
 */
#include "zamvistra/display/resources/ZamColorPattern.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/resources/ZamBitmap.h"

ZamColorPattern::ZamColorPattern(ZamBitmap* bitmap, const char* name) : ZamPattern(bitmap->getDisplay(), name) {
  copyBitmap(bitmap);
  depth_ = bitmap->depth();
  auto& list = display_->resources()->colorPatterns();
  list.insert(list.begin(), this);
}

ZamColorPattern::~ZamColorPattern() = default;
