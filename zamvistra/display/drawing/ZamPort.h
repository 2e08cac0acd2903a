// The port of a view window or a bitmap: the abstract port's primitives drawn
// through the platform's drawing context.
#pragma once

#include "zamvistra/display/drawing/ZamAbstractPort.h"

#include <cstdint>

namespace plat {
class DrawingContext;
}  // namespace plat
class ZamDisplay;
class ZamTransformer;

// What bounds a copy within a port.
struct ZamCopyLimits {
  // The palette whose clip bounds the copy; none: the whole port, a clip that
  // the last drawing left selected does not cut the copy short.
  ZamPalette* clip = nullptr;
};

class ZamPort : public ZamAbstractPort {
 public:
  ZamPort(ZamDisplay* display, std::uint32_t width, std::uint32_t height);
  // Ends drawing on the port when it is the display's current one.
  ~ZamPort() override;

  ZamDisplay* getDisplay() const { return display_; }
  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  void setBrushOrigin(std::int32_t x, std::int32_t y) {
    brushOriginX_ = x;
    brushOriginY_ = y;
  }
  // The translation of the transformer, each part truncated toward zero;
  // (0, 0) without one: the patterns of fills move with what is drawn.
  void setBrushOrigin(const ZamTransformer* transformer);
  std::int32_t brushOriginX() const { return brushOriginX_; }
  std::int32_t brushOriginY() const { return brushOriginY_; }

  // The image the port draws on (a window's backing store, a bitmap's
  // pixels); none for a port that cannot draw.
  virtual plat::Image* surface() { return nullptr; }
  // Called when the display takes a new context for the port: a window
  // sets there where it lies in a shared backing store and its visible part
  // (DrawingContext::setOrigin, setSystemClip).
  virtual void prepareContext(plat::DrawingContext*) {}
  // The drawing context while the port is the display's current port (a
  // printer port selects its clip into each new one).
  plat::DrawingContext* context() const { return context_; }
  virtual void setContext(plat::DrawingContext* context) { context_ = context; }

  int isBad() const override;
  void drawPoint(ZamPalette* palette, const ZamPoint& point) override;
  void drawPoints(ZamPalette* palette, int count, const ZamPoint* points) override;
  void drawLine(ZamPalette* palette, const ZamPoint& from, const ZamPoint& to) override;
  void drawSegments(ZamPalette* palette, int count, const ZamPoint* from, const ZamPoint* to) override;
  void drawPolyLineDeltas(ZamPalette* palette, const ZamPoint& start, int count, const std::int16_t* deltas) override;
  void drawPolyLine(ZamPalette* palette, int count, const ZamPoint* points) override;
  void fillPolygonDeltas(ZamPalette* palette, const ZamPoint& start, int count, const std::int16_t* deltas) override;
  void fillPolygon(ZamPalette* palette, int count, const ZamPoint* points) override;
  void drawRectangle(ZamPalette* palette, const ZamRect& rect) override;
  void fillRectangle(ZamPalette* palette, const ZamRect& rect) override;
  void drawArc(ZamPalette* palette, const ZamRect& rect, float start, float range) override;
  void fillArc(ZamPalette* palette, const ZamRect& rect, float start, float range) override;
  void drawBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source, const ZamPoint& at) override;
  void drawTransparentBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source,
                             const ZamPoint& at) override;
  void stretchBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& destination,
                     const ZamRect& source) override;
  void drawTransformedBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source,
                             const ZamTransformer* transformer, const ZamRect* clip) override;
  void stretchTransparentBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& destination,
                                const ZamRect& source) override;
  void drawTransformedTransparentBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source,
                                        const ZamTransformer* transformer, const ZamRect* clip) override;
  void drawString(ZamPalette* palette, const ZamPoint& at, const char* text, int length, int alignment) override;
  void drawIString(ZamPalette* palette, const ZamPoint& at, const char* text, int length, int alignment) override;
  void drawTransformedString(ZamPalette* palette, const ZamPoint& at, const char* text, int length,
                             const ZamTransformer* transformer) override;
  void clearArea(const ZamRect&, int) override {}
  void drawRoundRectangle(ZamPalette* palette, const ZamRect& rect, std::uint16_t radius) override;
  void fillRoundRectangle(ZamPalette* palette, const ZamRect& rect, std::uint16_t radius) override;
  void fillPolygons(ZamPalette* palette, int count, const ZamPolyLine* outlines) override;
  void drawWString(ZamPalette* palette, const ZamPoint& at, const std::uint16_t* text, int length,
                   int alignment) override;
  void drawWIString(ZamPalette* palette, const ZamPoint& at, const std::uint16_t* text, int length,
                    int alignment) override;
  std::uint16_t depth() const override;
  // Moves pixels within the port's own image (scrolling): the source
  // rectangle goes to the destination point, the two may overlap. False
  // when nothing was copied: the port has no image, the display prints
  // (drawing then goes to the page, which holds none of these pixels), or
  // part of the source is not the port's own (a view's parts hidden); the
  // caller then draws the whole area instead.
  virtual bool copyArea(const ZamRect& source, const ZamPoint& destination, const ZamCopyLimits& limits = {});

 protected:
  // Opens drawing with the palette's drawing mode and clip; none when
  // nothing is to be drawn.
  plat::DrawingContext* begin(ZamPalette* palette);
  // Takes off the clip that the last drawing selected, if any.
  void removeClip(plat::DrawingContext* dc);
  void drawText(ZamPalette* palette, const ZamPoint& at, const std::uint16_t* wide, const char* text, int length,
                int alignment, bool image);
  void copyBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source, const ZamRect& destination,
                  bool transparent);

  ZamDisplay* display_;
  std::uint32_t width_;
  std::uint32_t height_;
  bool foreignContext_ = false;
  plat::DrawingContext* context_ = nullptr;
  std::int32_t brushOriginX_ = 0;
  std::int32_t brushOriginY_ = 0;
};
