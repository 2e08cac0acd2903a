// Text primitives of the drawing port.
#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/internal/ZamWindowsPort.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamPattern.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Values other than 2 and 16 give left alignment, as the 1 passed by drawTransformedString does.
// The baseline flag is in all three results, so the y of a text position is its baseline, not its
// top.
int textAlignOf(int alignment) {
  if (alignment == 2) return plat::kTextAlignRight | plat::kTextAlignBaseline;
  if (alignment == 16) return plat::kTextAlignCenter | plat::kTextAlignBaseline;
  return plat::kTextAlignLeft | plat::kTextAlignBaseline;
}

}  // namespace

// The four plain string methods end here, each passing either wide or text and null for the other.
// In copy mode the glyphs are drawn; in other modes a dotted frame of the text's box takes their
// place.
void ZamPort::drawText(ZamPalette* palette, const ZamPoint& at, const std::uint16_t* wide, const char* text, int length,
                       int alignment, bool image) {
  // A negative length means the text ends with a zero: wide text is counted in 16-bit units up to
  // it, and a null text counts as 0.
  if (length < 0)
    length = wide ? [&] {
    int n = 0;
    while (wide[n]) ++n;
    return n;
  }() : int(text ? std::strlen(text) : 0);
  if (length == 0 || (wide == nullptr && text == nullptr)) return;
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  ZamFont* font = palette->font();
  if (font == nullptr || !font->hasHandle()) font = display_->getDefaultFont();
  if (font == nullptr || !font->hasHandle()) return;
  int width = wide ? font->wideStringWidth(wide, length) : font->stringWidth(text, length);
  if (palette->mode() != ZamPalette::kCopy) {
    // The rectangle call does not follow the text alignment, so the left edge is worked out here.
    // With width 100 and at.x 200, alignment 2 starts at 100, 16 at 150, the rest at 200.
    int shift = alignment == 2 ? width : alignment == 16 ? width / 2 : 0;
    int left = at.x - shift;
    int height = font->handle()->metrics().height;
    int descent = font->descent();
    ZamWindowsPort* gdi = display_->resources()->windowsPort();
    gdi->setupGC(dc, nullptr);
    plat::Pen dotted{plat::kPenDot, 1, ZamWindowsColor(palette->foreground()), {}};
    dc->setPen(dotted);
    dc->setBackgroundMode(plat::kTransparent);
    // The box reaches descent below the baseline and is height tall: baseline 50, descent 4 and
    // height 16 give 38 to 54.
    dc->rectangle(left, at.y + descent - height, left + width, at.y + descent);
    gdi->markChanged();
    return;
  }
  // Font and alignment are saved here and put back at the end; colours and background mode stay as
  // set below.
  std::shared_ptr<const plat::Font> previousFont = dc->font();
  int previousAlign = dc->setTextAlign(textAlignOf(alignment));
  dc->setFont(font->handle());
  dc->setTextColor(ZamWindowsColor(palette->foreground()));
  if (image) {
    dc->setBackgroundMode(plat::kOpaque);
    dc->setBackgroundColor(ZamWindowsColor(palette->background()));
  } else {
    dc->setBackgroundMode(plat::kTransparent);
  }
  ZamPattern* pattern = palette->pattern();
  int kind = pattern ? int(pattern->kind()) : int(ZamWindowsPattern::kSolid);
  // No pattern counts as solid. Wide text is tested first below, so grey affects narrow text only.
  bool grey = !image && kind != ZamWindowsPattern::kSolid && kind != ZamWindowsPattern::kClear;
  if (wide) {
    dc->wideTextOut(at.x, at.y, wide, length);
  } else if (grey) {
    dc->setTextColor(plat::rgb(0, 0, 0));
    dc->greyTextOut(at.x, at.y, text, length);
  } else {
    dc->textOut(at.x, at.y, text, length);
  }
  dc->setFont(previousFont);
  dc->setTextAlign(previousAlign);
}

void ZamPort::drawString(ZamPalette* palette, const ZamPoint& at, const char* text, int length, int alignment) {
  drawText(palette, at, nullptr, text, length, alignment, false);
}

void ZamPort::drawIString(ZamPalette* palette, const ZamPoint& at, const char* text, int length, int alignment) {
  drawText(palette, at, nullptr, text, length, alignment, true);
}

void ZamPort::drawWString(ZamPalette* palette, const ZamPoint& at, const std::uint16_t* text, int length,
                          int alignment) {
  drawText(palette, at, text, nullptr, length, alignment, false);
}

void ZamPort::drawWIString(ZamPalette* palette, const ZamPoint& at, const std::uint16_t* text, int length,
                           int alignment) {
  drawText(palette, at, text, nullptr, length, alignment, true);
}

// The position is mapped as a point, while the size and angle in the matrix go into a font made
// for this call. Text is left-aligned on its baseline on every path.
void ZamPort::drawTransformedString(ZamPalette* palette, const ZamPoint& at, const char* text, int length,
                                    const ZamTransformer* transformer) {
  if (text == nullptr) return;
  if (length < 0) length = int(std::strlen(text));
  if (length == 0) return;
  if (transformer == nullptr) {
    drawString(palette, at, text, length, 1);
    return;
  }
  ZamFont* font = palette->font();
  if (font == nullptr || !font->hasHandle()) font = display_->getDefaultFont();
  if (font == nullptr || !font->hasHandle()) return;
  ZamPoint point = at;
  transformer->applyPoint(point);
  double x11 = transformer->getX11(), x12 = transformer->getX12(), x21 = transformer->getX21(),
         x22 = transformer->getX22();
  // The root of the determinant gives one scale for both directions: factors 4 and 1 give 2.
  double scale = std::sqrt(std::fabs(x11 * x22 - x12 * x21));
  // The baseline direction (1, 0) maps to (x11, x21), and x21 is negated because y grows
  // downwards. With x11 0 and x21 -1 the angle is a quarter turn.
  double angle = std::atan2(-x21, x11);  // counter-clockwise on the screen
  bool plain = std::fabs(scale - 1) < 0.0001 && std::fabs(angle) < 0.0001;
  if (palette->mode() != ZamPalette::kCopy) {
    plat::DrawingContext* dc = begin(palette);
    if (dc == nullptr) return;
    int width = font->stringWidth(text, length), descent = font->descent();
    int height = font->handle()->metrics().height;
    // Built around the unmapped position and then mapped as a whole; starting from point would
    // apply the transformer twice. The first corner is repeated to close the outline.
    ZamPoint corners[5] = {{at.x, at.y + descent},
                           {at.x + width, at.y + descent},
                           {at.x + width, at.y + descent - height},
                           {at.x, at.y + descent - height},
                           {at.x, at.y + descent}};
    transformer->applyPoints(corners, 5);
    std::vector<plat::Point> points;
    for (const ZamPoint& c : corners) points.push_back(plat::Point{c.x, c.y});
    points.push_back(points.back());
    plat::Pen dotted{plat::kPenDot, 1, ZamWindowsColor(palette->foreground()), {}};
    dc->setPen(dotted);
    dc->polyline(points.data(), int(points.size()));
    display_->resources()->windowsPort()->markChanged();
    return;
  }
  if (plain) {
    drawString(palette, point, text, length, 1);
    return;
  }
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  plat::FontRequest request = font->handle()->request();
  // At least 1, so strong shrinking cannot round the height to 0. Height 12 at scale 1.5 asks for
  // 18.
  request.pixelHeight = std::max(1, int(std::lround(request.pixelHeight * scale)));
  // Radians become tenths of a degree: a quarter turn gives 900.
  request.escapementTenthsDeg = int(std::lround(angle / 0.017453292516666667 * 10));
  std::shared_ptr<plat::Font> turned = plat::Font::create(request);
  if (!turned) return;
  std::shared_ptr<const plat::Font> previousFont = dc->font();
  int previousAlign = dc->setTextAlign(plat::kTextAlignLeft | plat::kTextAlignBaseline);
  dc->setFont(turned);
  dc->setTextColor(ZamWindowsColor(palette->foreground()));
  dc->setBackgroundMode(plat::kTransparent);
  dc->textOut(point.x, point.y, text, length);
  dc->setFont(previousFont);
  dc->setTextAlign(previousAlign);
}
