// The scroll bar's handler of the windows look (look 1): the arrows, trough
// and fixed-length thumb of a bar, the zone in which a dragged thumb
// follows the pointer, when an auto-repeat stops, the blinking of a focused
// bar's thumb, and the drawing.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamBitmap;
class ZamPalette;
class ZamRegion;
class ZamScrollBar;
class ZamTimer;
class ZamTransformer;
class ZamWindowsLook;
struct ZamPoint;
struct ZamRect;
struct ZamScrollBarParts;

class ZamWindowsScrollBarLFHandler : public ZamLFHandler {
 public:
  // Bar edges grown by this much still drag the thumb.
  static constexpr std::int32_t kDragMargin = 20;
  static constexpr std::uint32_t kBlinkPeriod = 500;

  ZamWindowsScrollBarLFHandler(ZamDisplay* display, ZamLookFeel* look);
  // Deletes the blink timer and palettes and unlocks the arrow bitmaps.
  ~ZamWindowsScrollBarLFHandler() override;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  bool inDragZone(ZamScrollBar* bar, const ZamPoint& point, const ZamTransformer* transformer);
  void draw(ZamScrollBar* bar, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  void drawTroughAndThumb(ZamScrollBar* bar, ZamAbstractPort* port, const ZamTransformer* transformer,
                          const ZamRegion* clip);
  void computeParts(ZamScrollBar* bar, ZamScrollBarParts& parts, const ZamTransformer* transformer);
  bool middleButtonDrags() const { return false; }
  std::uint16_t systemCross(const ZamScrollBar* bar) const;
  std::uint16_t systemCross(std::uint32_t orientation) const;
  bool stopRepeat(const ZamScrollBar* bar, std::int32_t pressValue) const;
  void startBlink(ZamScrollBar* bar);
  void stopBlink(ZamScrollBar* bar);
  // Forgets a bar that goes away, in every handler alive.
  static void barDeleted(ZamScrollBar* bar);
  void setMode(std::int32_t mode);
  void setAttribute(std::int32_t word);

  ZamBitmap* arrowBitmap(int direction) const;
  bool blinkPhase() const { return blinkOn_; }
  ZamScrollBar* blinkingBar() const { return blinkBar_; }

 protected:
  ZamWindowsLook* windowsLook() const;
  // The thumb inside a trough of that start and length along the bar.
  virtual void placeThumb(const ZamScrollBar* bar, std::int32_t troughStart, std::int32_t troughLength,
                          std::int32_t barLength, std::int32_t& thumbStart, std::int32_t& thumbLength) const;
  virtual void drawArrow(ZamScrollBar* bar, ZamAbstractPort* port, const ZamRect& box, int direction, bool held,
                         const ZamRegion* clip);
  virtual ZamPalette* pressedPalette(ZamScrollBar* bar) const;
  virtual bool outlinesTrough() const { return true; }
  // Width and height the blinking fill leaves out of the thumb.
  virtual std::uint32_t blinkShrink() const { return 6; }
  std::uint16_t arrowLength(const ZamScrollBar* bar) const;
  std::uint16_t thumbMetric(const ZamScrollBar* bar) const;
  ZamPalette* arrowPalette() const { return arrowPalette_; }

 private:
  void drawParts(ZamScrollBar* bar, ZamAbstractPort* port, const ZamScrollBarParts& parts, const ZamRegion* clip);
  void drawThumb(ZamScrollBar* bar, ZamAbstractPort* port, const ZamRect& thumb, const ZamRegion* clip);
  void drawPressedTrough(ZamScrollBar* bar, ZamAbstractPort* port, const ZamScrollBarParts& parts,
                         const ZamRegion* clip);
  ZamPalette* blinkPalette(ZamScrollBar* bar);
  static void blinkTick(ZamTimer* timer, void* argument);

  ZamBitmap* arrows_[4] = {};
  ZamPalette* arrowPalette_ = nullptr;
  ZamTimer* blinkTimer_ = nullptr;
  ZamScrollBar* blinkBar_ = nullptr;
  bool blinkOn_ = false;
  ZamPalette* blinkPalette_ = nullptr;
};
