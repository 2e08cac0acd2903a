/*
 * Both constructors go through add(), which sets the clip and records the palette in clipped_, and
 * the destructor resets just the palettes recorded there.
 */
#include "zamvistra/display/drawing/ZamClipGuard.h"

#include "zamvistra/display/resources/ZamPalette.h"

#include <algorithm>

ZamClipGuard::ZamClipGuard(ZamPalette* palette, const ZamRegion* clip) : clip_(clip) { add(palette); }

ZamClipGuard::ZamClipGuard(std::initializer_list<ZamPalette*> palettes, const ZamRegion* clip) : clip_(clip) {
  for (ZamPalette* palette : palettes) add(palette);
}

ZamClipGuard::~ZamClipGuard() {
  // The pointers are not owned, so the palettes must outlive the guard.
  for (ZamPalette* palette : clipped_) palette->resetClip();
}

void ZamClipGuard::add(ZamPalette* palette) {
  if (clip_ == nullptr || palette == nullptr) return;
  if (std::find(clipped_.begin(), clipped_.end(), palette) != clipped_.end()) return;
  palette->setClip(clip_);
  clipped_.push_back(palette);
}
