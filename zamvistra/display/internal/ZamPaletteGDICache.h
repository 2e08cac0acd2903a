// The pen and brush records of one palette, one reference taken on each.
#pragma once

class ZamDisplay;
class ZamPalette;
struct ZamWindowsBrush;
struct ZamWindowsPen;

class ZamPaletteGDICache {
 public:
  explicit ZamPaletteGDICache(ZamPalette* palette);
  ~ZamPaletteGDICache();
  ZamPaletteGDICache(const ZamPaletteGDICache&) = delete;
  ZamPaletteGDICache& operator=(const ZamPaletteGDICache&) = delete;

  void release();
  // Re-resolves a record that no longer matches the changed palette.
  void update(ZamPalette* palette);
  ZamWindowsPen* pen() const { return pen_; }
  ZamWindowsBrush* brush() const { return brush_; }

 private:
  ZamDisplay* display_;
  ZamWindowsPen* pen_ = nullptr;
  ZamWindowsBrush* brush_ = nullptr;
};
