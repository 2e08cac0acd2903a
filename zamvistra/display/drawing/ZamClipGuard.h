// Gives palettes a clip for the time of one drawing and takes it off when
// the drawing's scope ends, on every way out of it. A null clip sets and
// resets nothing, so drawing code can pass the clip it was given as is.
#pragma once

#include <initializer_list>
#include <vector>

class ZamPalette;
class ZamRegion;

class ZamClipGuard {
 public:
  ZamClipGuard(ZamPalette* palette, const ZamRegion* clip);
  ZamClipGuard(std::initializer_list<ZamPalette*> palettes, const ZamRegion* clip);
  ~ZamClipGuard();
  ZamClipGuard(const ZamClipGuard&) = delete;
  ZamClipGuard& operator=(const ZamClipGuard&) = delete;

  // One more palette under the same clip; a palette is clipped once.
  void add(ZamPalette* palette);

 private:
  const ZamRegion* clip_;
  std::vector<ZamPalette*> clipped_;
};
