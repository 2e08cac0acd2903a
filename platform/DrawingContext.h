// A drawing context on an image (window backing store, bitmap or printer
// page) with the state and primitives that the toolkit's drawing code expects
// of its original platform, and its pixel rules: cosmetic lines leave out
// their last pixel, a rectangle's outline covers left .. right - 1 and its
// fill with no pen one less, ellipse boxes exclude right and bottom, arcs run
// counter-clockwise; raster operations combine pixels bitwise.
//
// On a printer page a context also hands every primitive to the page's paper as shapes
// and text (see VectorPage), while its image keeps the pixels for whatever reads them
// back; what a shape cannot say (raster operations other than copy, greyed text, block
// transfers) reaches the paper as the pixels it left in the image.
#pragma once

#include "platform/DrawingTypes.h"
#include "platform/Font.h"
#include "platform/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct _cairo;

namespace plat {

class VectorPage;
struct Paint;

struct Pen {
  int style = kPenSolid;  // kPen* style, plus kPenGeometric and cap and join bits
  int width = 1;
  ColorRef color = 0;
  std::vector<std::uint32_t> dashes;  // for kPenUserStyle
  bool isNull() const { return (style & kPenStyleMask) == kPenNull; }
};

struct Brush {
  enum Kind { kNull, kSolid, kHatched, kPattern };
  Kind kind = kSolid;
  ColorRef color = 0;
  int hatch = kHatchHorizontal;
  // A monochrome pattern draws its black pixels in the text colour and its
  // white pixels in the background colour; a colour pattern draws itself.
  std::shared_ptr<const Image> pattern;

  static Brush null() { return Brush{kNull, 0, 0, nullptr}; }
  static Brush solid(ColorRef c) { return Brush{kSolid, c, 0, nullptr}; }
};

class DrawingContext {
 public:
  explicit DrawingContext(Image* target);

  Image* target() const { return target_; }
  int depth() const { return target_->depth(); }
  // The paper of a printer page, in the image's units; none: pixels only.
  void setVectorPage(VectorPage* page) { paper_ = page; }
  VectorPage* vectorPage() const { return paper_; }

  // State; each setter returns the previous value where the toolkit needs it.
  void setPen(const Pen& pen) { state_.pen = pen; }
  const Pen& pen() const { return state_.pen; }
  void setBrush(const Brush& brush) { state_.brush = brush; }
  const Brush& brush() const { return state_.brush; }
  Point setBrushOrigin(Point origin);
  ColorRef setTextColor(ColorRef color);
  ColorRef textColor() const { return state_.textColor; }
  ColorRef setBackgroundColor(ColorRef color);
  ColorRef backgroundColor() const { return state_.backgroundColor; }
  int setBackgroundMode(int mode);
  int setRasterOp(int rop2);
  int rasterOp() const { return state_.rop2; }
  int setFillMode(int mode);
  int setTextAlign(int align);
  void setFont(std::shared_ptr<const Font> font) { state_.font = std::move(font); }
  const std::shared_ptr<const Font>& font() const { return state_.font; }
  // The clip is the union of the rectangles; none clips to the image only.
  void setClip(const std::vector<Box>& rectangles) { state_.clip = rectangles; }
  void removeClip() { state_.clip.reset(); }
  bool hasClip() const { return state_.clip.has_value(); }

  // For a window drawing on a shared backing store: where the window's
  // point (0, 0) lies in the image, and the part of the window that may be
  // drawn (its visible region, in window coordinates; none: all of it).
  // Every coordinate of the primitives and clips is a window coordinate.
  void setOrigin(Point origin) { origin_ = origin; }
  Point origin() const { return origin_; }
  void setSystemClip(const std::vector<Box>& rectangles) { systemClip_ = rectangles; }
  void removeSystemClip() { systemClip_.reset(); }
  void save();
  void restore();

  // Primitives. Each answers false when it could not draw at all.
  bool setPixel(int x, int y, ColorRef color);
  ColorRef getPixel(int x, int y) const { return target_->getPixel(x + origin_.x, y + origin_.y); }
  void moveTo(int x, int y) { current_ = Point{x, y}; }
  Point currentPosition() const { return current_; }
  bool lineTo(int x, int y);
  bool polyline(const Point* points, int count);
  bool polygon(const Point* points, int count);
  // Several closed outlines filled together.
  bool polyPolygon(const Point* points, const int* counts, int outlines);
  bool rectangle(int left, int top, int right, int bottom);
  bool roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
  bool ellipse(int left, int top, int right, int bottom);
  bool arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  bool pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  bool chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  // Fills a box with a brush; no pen, no raster operation.
  bool fillBox(const Box& box, const Brush& brush);

  // Text in the current font at the point, placed by the text alignment.
  bool textOut(int x, int y, const char* text, int length);
  bool wideTextOut(int x, int y, const std::uint16_t* text, int length);
  // Greyed text: every second pixel of the ink, in the text colour.
  bool greyTextOut(int x, int y, const char* text, int length);

  // Block transfers with a three-operand raster operation (pattern = brush).
  bool bitBlt(int x, int y, int width, int height, const Image& source, int sx, int sy, std::uint32_t rop3);
  // Nearest-pixel stretching; negative sizes mirror.
  bool stretchBlt(int x, int y, int width, int height, const Image& source, int sx, int sy, int sourceWidth,
                  int sourceHeight, std::uint32_t rop3);

  // The source where the mask is black and the target left as it is where the mask is
  // white (a bitmap with transparent parts).
  bool maskedBlt(int x, int y, int width, int height, const Image& source, const Image& mask, int sx, int sy);

  // Which pixels a primitive may touch.
  bool clipContains(int x, int y) const;
  // The part of a box (window coordinates) that lies on the image, so that
  // a huge shape costs no more than the image.
  Box drawable(const Box& box) const;

 private:
  struct State {
    Pen pen;
    Brush brush;
    Point brushOrigin;
    ColorRef textColor = 0;
    ColorRef backgroundColor = rgb(255, 255, 255);
    int backgroundMode = kOpaque;
    int rop2 = kR2CopyPen;
    int fillMode = kAlternate;
    int textAlign = kTextAlignLeft | kTextAlignTop;
    std::shared_ptr<const Font> font;
    std::optional<std::vector<Box>> clip;
  };

  class Painter;
  bool drawText(int x, int y, const std::vector<std::uint32_t>& text, bool grey);
  void strokeCosmetic(const Point* points, int count, bool closed);
  void strokeWide(const Point* points, int count, bool closed);
  void outlinePath(const Point* points, int count, bool closed);
  void outlineRectangle(int left, int top, int right, int bottom);
  bool rasterBlt(int x, int y, int width, int height, const Image& source, int sx, int sy, int sourceWidth,
                 int sourceHeight, std::uint32_t rop3);

  // The same primitives on the paper (DrawingContextPaper.cpp), after their pixels: the
  // shapes when the raster operation copies the pen, else the pixels the primitive left
  // within its bounds (none for the operation that draws nothing).
  void toPaper(const Box& bounds, const std::function<void()>& shapes);
  void sendClip();
  Paint paintOf(const Brush& brush);
  void paperOutline(const Point* points, int count, bool closed);
  void paperFill(const std::function<void(_cairo*)>& path, bool winding, const Brush& brush);
  void paperRectangle(int left, int top, int right, int bottom);
  void paperRoundRect(int left, int top, int right, int bottom, int ew, int eh);
  enum class Curve { kArc, kPie, kChord };
  void paperCurve(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, Curve curve);
  void paperGlyphs(const std::vector<std::uint32_t>& text, const std::vector<int>& advances, double bx, double by,
                   double ux, double uy, bool underline);
  void paperPixels(const Box& box);

  Image* target_;
  State state_;
  std::vector<State> saved_;
  Point current_;
  int styleStep_ = 0;
  Point origin_;
  std::optional<std::vector<Box>> systemClip_;
  VectorPage* paper_ = nullptr;
};

}  // namespace plat
