// Drawing ports: every view window, bitmap and printer page is a port, and
// all drawing of graphics, gadgets and looks goes through the port's
// primitives, each given the palette it draws with.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/values/ZamValueInterface.h"

#include <cstdint>

namespace plat {
class DrawingContext;
class Image;
}  // namespace plat
class ZamBitmap;
class ZamDisplay;
class ZamPalette;
class ZamRegion;
class ZamTransformer;

// One polyline of drawPolyLines.
struct ZamPolyLine {
  int count = 0;
  const ZamPoint* points = nullptr;
};

class ZamAbstractPort : public ZamValueInterface {
 public:
  ZamAbstractPort() = default;
  ~ZamAbstractPort() override;

  virtual int isDrawable() const { return 1; }
  virtual int isBitmap() const { return 0; }

  // Printing operations (a printer port redefines them).
  virtual int isBad() const = 0;
  virtual int initDevice() { return 1; }
  virtual int newPage() { return 1; }
  virtual void endPage() {}
  virtual void endDump() {}
  virtual void abortDump() {}
  virtual void setClip(const ZamRect*) {}
  virtual void setClip(const ZamRegion*) {}

  virtual void drawPoint(ZamPalette* palette, const ZamPoint& point) = 0;
  virtual void drawPoints(ZamPalette* palette, int count, const ZamPoint* points) = 0;
  virtual void drawLine(ZamPalette* palette, const ZamPoint& from, const ZamPoint& to) = 0;
  virtual void drawSegments(ZamPalette* palette, int count, const ZamPoint* from, const ZamPoint* to) = 0;
  virtual void drawPolyLineDeltas(ZamPalette* palette, const ZamPoint& start, int count,
                                  const std::int16_t* deltas) = 0;
  virtual void drawPolyLine(ZamPalette* palette, int count, const ZamPoint* points) = 0;
  virtual void fillPolygonDeltas(ZamPalette* palette, const ZamPoint& start, int count, const std::int16_t* deltas) = 0;
  virtual void fillPolygon(ZamPalette* palette, int count, const ZamPoint* points) = 0;
  virtual void drawRectangle(ZamPalette* palette, const ZamRect& rect) = 0;
  virtual void fillRectangle(ZamPalette* palette, const ZamRect& rect) = 0;
  virtual void drawArc(ZamPalette* palette, const ZamRect& rect, float start, float range) = 0;
  virtual void fillArc(ZamPalette* palette, const ZamRect& rect, float start, float range) = 0;
  virtual void drawBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source, const ZamPoint& at) = 0;
  virtual void drawTransparentBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source,
                                     const ZamPoint& at) = 0;
  virtual void stretchBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& destination,
                             const ZamRect& source) = 0;
  virtual void drawTransformedBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source,
                                     const ZamTransformer* transformer, const ZamRect* clip) = 0;
  virtual void stretchTransparentBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& destination,
                                        const ZamRect& source) = 0;
  virtual void drawTransformedTransparentBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source,
                                                const ZamTransformer* transformer, const ZamRect* clip) = 0;
  // Alignment: 2 right, 16 centred, others left; the point is on the baseline.
  virtual void drawString(ZamPalette* palette, const ZamPoint& at, const char* text, int length, int alignment) = 0;
  virtual void drawIString(ZamPalette* palette, const ZamPoint& at, const char* text, int length, int alignment) = 0;
  virtual void drawTransformedString(ZamPalette* palette, const ZamPoint& at, const char* text, int length,
                                     const ZamTransformer* transformer) = 0;
  virtual void clearArea(const ZamRect& rect, int flag) = 0;
  virtual void drawRoundRectangle(ZamPalette* palette, const ZamRect& rect, std::uint16_t radius) = 0;
  virtual void fillRoundRectangle(ZamPalette* palette, const ZamRect& rect, std::uint16_t radius) = 0;
  virtual void fillPolygons(ZamPalette* palette, int count, const ZamPolyLine* outlines) = 0;
  virtual void drawWString(ZamPalette* palette, const ZamPoint& at, const std::uint16_t* text, int length,
                           int alignment) = 0;
  virtual void drawWIString(ZamPalette* palette, const ZamPoint& at, const std::uint16_t* text, int length,
                            int alignment) = 0;
  virtual std::uint16_t depth() const = 0;

  // Composite drawing of the looks, on the primitives above. Each operation
  // that opens drawing on the display closes it again; each palette whose
  // clip it sets from the clip region has its clip reset afterwards.
  virtual void drawBitmapInRect(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& rect, const ZamRegion* clip);
  virtual void clearRegion(const ZamRegion& region, int flag);
  // The arrow head of ZamComputeArrow, filled.
  virtual void drawArrow(ZamPalette* palette, const ZamPoint& from, const ZamPoint& to, float position);
  // Kinds (bits): 32 filled square, 128 filled diamond, 2 diamond, 4 circle,
  // 64 filled circle, 8 upright cross, 16 diagonal cross, 1 square; half-size s.
  virtual void drawMarker(ZamPalette* palette, const ZamPoint& point, int kinds, int size);
  // Positions: 1 left, 2 right, 4 top, 8 bottom.
  virtual void drawShadowRectangle(ZamPalette* frame, ZamPalette* fill, const ZamRect& rect, std::uint16_t thickness,
                                   int position, const ZamRegion* clip);
  virtual void drawReliefPolygonFrame(ZamPalette* first, ZamPalette* second, int count, const ZamPoint* points,
                                      std::uint16_t thickness, bool closed, const ZamRegion* clip);
  virtual void drawReliefRectangle(ZamPalette* outline, ZamPalette* fill, ZamPalette* light, ZamPalette* dark,
                                   const ZamRect& rect, std::uint16_t thickness, const ZamRegion* clip);
  virtual void drawReliefPolygon(ZamPalette* fill, ZamPalette* first, ZamPalette* second, int count,
                                 const ZamPoint* points, std::uint16_t thickness, const ZamRegion* clip);
  virtual void drawFramedRectangle(ZamPalette* frame, ZamPalette* fill, const ZamRect& rect, const ZamRegion* clip);
  virtual void drawReliefDiamond(ZamPalette* upper, ZamPalette* lower, ZamPalette* fill, const ZamRect& rect,
                                 std::uint16_t thickness, const ZamRegion* clip);
  virtual void drawReliefEllipse(ZamPalette* light, ZamPalette* dark, ZamPalette* fill, const ZamRect& rect,
                                 std::uint16_t thickness, const ZamRegion* clip);
  // One line of text centred vertically in the rectangle; alignment 1
  // left, 2 right, others centred; a length of 0 or less: the whole text.
  virtual void drawLabelString(ZamPalette* palette, const char* text, int length, const ZamRect& rect,
                               const ZamRegion* clip, int alignment);
  // Lines of text with the mnemonic (after the first "^") underlined.
  virtual void drawLabel(ZamPalette* palette, const char* text, const ZamRect& rect, const ZamRegion* clip,
                         int alignment);
  virtual void drawLabelImageString(ZamPalette* palette, const char* text, int length, const ZamRect& rect,
                                    const ZamRegion* clip, int alignment);
  virtual void drawPolyLines(ZamPalette* palette, int count, const ZamPolyLine* lines);
  virtual void drawSpline(ZamPalette* palette, int count, const ZamPoint* points);
  virtual void drawClosedSpline(ZamPalette* palette, int count, const ZamPoint* points);
  virtual void fillClosedSpline(ZamPalette* palette, int count, const ZamPoint* points, const ZamRegion* clip);

 private:
  void labelText(ZamPalette* palette, const char* text, int length, const ZamRect& rect, const ZamRegion* clip,
                 int alignment, bool image);
};
