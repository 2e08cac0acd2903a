// The display's drawing state on the platform layer: the pen and brush
// records shared by all palettes, the bounded caches of created pens and
// brushes, and the set-up of a drawing context for a palette.
#pragma once

#include "platform/DrawingContext.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class ZamColor;
class ZamDisplay;
class ZamLineStyle;
class ZamPalette;
class ZamPattern;

struct ZamWindowsPen {
  ZamDisplay* display = nullptr;
  std::int32_t references = 0;
  bool created = false;  // the pen exists (in the cache)
  bool stock = false;    // a stock pen: never counted, never deleted
  plat::Pen pen;
  ZamLineStyle* lineStyle = nullptr;
  std::uint32_t width = 0;
  ZamColor* color = nullptr;
};

struct ZamWindowsBrush {
  ZamDisplay* display = nullptr;
  std::int32_t references = 0;
  bool created = false;
  bool stock = false;
  plat::Brush brush;
  std::int32_t fillStyle = -1;
  ZamPattern* pattern = nullptr;
  ZamColor* color = nullptr;
};

class ZamWindowsPort {
 public:
  explicit ZamWindowsPort(ZamDisplay* display);
  ~ZamWindowsPort();
  ZamWindowsPort(const ZamWindowsPort&) = delete;
  ZamWindowsPort& operator=(const ZamWindowsPort&) = delete;

  // 6: Windows NT 4 and later (geometric pens, the large object limit, the
  // default GUI font, the window class's icon).
  int systemFlags() const { return systemFlags_; }
  bool isNT() const { return (systemFlags_ & 4) != 0; }
  int maxObjects() const { return maxObjects_; }
  void setMaxObjects(int count) { maxObjects_ = count < 1 ? 1 : count; }
  int createdPens() const { return createdPens_; }
  int createdBrushes() const { return createdBrushes_; }

  // Fills use the palette's brush and the null pen; without palette the
  // null brush (outline primitives then select their pen).
  void setupGC(plat::DrawingContext* dc, ZamPalette* palette, bool setOrigin = false, int x = 0, int y = 0);
  void selectPen(plat::DrawingContext* dc, ZamPalette* palette);
  // A new drawing context was taken: the next selections are not skipped.
  void markChanged() { penChanged_ = brushChanged_ = true; }
  void deselect();

  // The records matching a palette (made when missing), one reference taken.
  ZamWindowsPen* acquirePen(ZamPalette* palette);
  ZamWindowsBrush* acquireBrush(ZamPalette* palette);
  void releasePen(ZamWindowsPen* pen);
  void releaseBrush(ZamWindowsBrush* brush);
  bool penMatches(const ZamWindowsPen* pen, const ZamPalette* palette) const;
  bool brushMatches(const ZamWindowsBrush* brush, const ZamPalette* palette) const;

  void createPen(ZamWindowsPen* pen);
  void createBrush(ZamWindowsBrush* brush);

 private:
  void usePen(ZamWindowsPen* pen);
  void useBrush(ZamWindowsBrush* brush);

  ZamDisplay* display_;
  int systemFlags_ = 6;
  int maxObjects_ = 32768;
  int createdPens_ = 0;
  int createdBrushes_ = 0;
  bool penChanged_ = true;
  bool brushChanged_ = true;
  ZamWindowsPen* currentPen_ = nullptr;
  ZamWindowsBrush* currentBrush_ = nullptr;
  std::vector<ZamWindowsPen*> pens_;
  std::vector<ZamWindowsBrush*> brushes_;
  std::list<ZamWindowsPen*> penCache_;
  std::list<ZamWindowsBrush*> brushCache_;
  ZamWindowsPen defaultPen_;
  ZamWindowsBrush defaultBrush_;
  ZamWindowsBrush* printerSubstitute_ = nullptr;
};

// The colour value the drawing layer draws a colour with.
plat::ColorRef ZamWindowsColor(const ZamColor* color);
// Sets the raster operation of a drawing mode (xor on a black foreground
// draws as not-xor) and answers it.
int ZamSetDrawMode(plat::DrawingContext* dc, std::int32_t mode, const ZamColor* foreground);
