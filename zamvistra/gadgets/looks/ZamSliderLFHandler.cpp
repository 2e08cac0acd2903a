/*
 * Turns a slider's value into a thumb rectangle and a point back into a value, and paints the
 * groove, the thumb and the focus frame. The geometry starts from the slider's box under the
 * transformer; thumbRect and pointToValue both scale by the pixels travelOf leaves for the thumb,
 * so they have to change together. draw paints the groove first and the thumb over it.
 * drawHighlight paints just outside the box, and highlightRegion adds an area that covers those
 * lines. No state is kept between calls.
 */
#include "zamvistra/gadgets/looks/ZamSliderLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamSlider.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamBoundingBoxOf.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <algorithm>

namespace {

// The thumb is not drawn when it is this narrow or narrower.
constexpr std::uint32_t kNarrowestThumb = 5;

// Pixels the thumb's leading edge can move: a box 110 long leaves 100. A box shorter than the
// thumb gives 0, not a negative travel.
std::int32_t travelOf(const ZamSlider* slider, const ZamRect& box) {
  std::int32_t length = std::int32_t(slider->isVertical() ? box.height : box.width);
  return std::max(length - ZamSliderLFHandler::kThumbLength, 0);
}

// Intersection of the two rectangles. When they do not meet, the width or height is held at 0,
// since a negative difference would wrap in the unsigned fields.
ZamRect clipped(const ZamRect& rect, const ZamRect& box) {
  std::int32_t left = std::max(rect.x, box.x), top = std::max(rect.y, box.y);
  std::int32_t right = std::min(rect.x + std::int32_t(rect.width), box.x + std::int32_t(box.width));
  std::int32_t bottom = std::min(rect.y + std::int32_t(rect.height), box.y + std::int32_t(box.height));
  return ZamRect{left, top, std::uint32_t(std::max(right - left, 0)), std::uint32_t(std::max(bottom - top, 0))};
}

}  // namespace

ZamLFHandler* ZamSliderLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamSliderLFHandler(display, look);
}

// Null when the look is not a windows look; callers then fall back to the slider's own palettes.
ZamWindowsLook* ZamSliderLFHandler::windowsLook() const { return dynamic_cast<ZamWindowsLook*>(getLookFeel()); }

ZamRect ZamSliderLFHandler::thumbRect(const ZamSlider* slider, const ZamTransformer* transformer) const {
  ZamRect box = ZamBoundingBoxOf(*slider, transformer);
  bool vertical = slider->isVertical();
  std::int32_t travel = travelOf(slider, box);
  std::uint32_t cross = vertical ? box.width : box.height;
  // At most kThumbBreadth, centred across the box: a box 30 across gives a breadth of 22 that
  // starts 4 pixels in.
  std::uint32_t breadth = std::min(cross, kThumbBreadth);
  std::int32_t across = (vertical ? box.x : box.y) + std::int32_t((cross - breadth) / 2);
  // Widened to 64 bits because max - min, and the product with travel, can exceed 32 bits.
  std::int64_t range = std::int64_t(slider->getMaxValue()) - slider->getMinValue();
  // With travel 100, range 0 to 50 and value 25 the offset is 25 * 100 / 50 = 50. An empty range
  // puts the thumb at the minimum's end and avoids dividing by zero.
  std::int64_t offset = range == 0 ? 0 : (std::int64_t(slider->getValue()) - slider->getMinValue()) * travel / range;
  std::int32_t start = vertical ? box.y : box.x;
  // From the minimum's end, as the slider shows it.
  std::int32_t along = slider->isReversed() ? start + travel - std::int32_t(offset) : start + std::int32_t(offset);
  ZamRect thumb = vertical ? ZamRect{across, along, breadth, std::uint32_t(kThumbLength)}
                           : ZamRect{along, across, std::uint32_t(kThumbLength), breadth};
  // A box shorter than the thumb has travel 0, so the full-length thumb would stick out without
  // this cut.
  return clipped(thumb, box);
}

std::int32_t ZamSliderLFHandler::pointToValue(const ZamSlider* slider, const ZamPoint& point,
                                              const ZamTransformer* transformer) const {
  ZamRect box = ZamBoundingBoxOf(*slider, transformer);
  std::int32_t travel = travelOf(slider, box);
  std::int32_t min = slider->getMinValue(), max = slider->getMaxValue();
  // No travel: every point stands for the minimum.
  if (travel == 0) return min;
  bool vertical = slider->isVertical();
  // Half of kThumbLength, so the point stands for the middle of the thumb: at the minimum the
  // middle lies 5 pixels from the box's edge. This must follow kThumbLength if that changes.
  std::int64_t first = (vertical ? box.y : box.x) + 5;
  std::int64_t at = vertical ? point.y : point.x;
  std::int64_t pos = slider->isReversed() ? first + travel - at : at - first;
  // The scaled part is cut to a whole number before min is added. In a box at 0 that is 110 long,
  // with range 0 to 50, point 55 gives pos 50 and 50 / 100 * 50 = 25.
  double value = double(min) + double(std::int64_t(double(pos) / travel * (double(max) - double(min))));
  // Points beyond either end give values outside the range. The limits are applied while the value
  // is still a double, so the cast gets a number that fits.
  return std::int32_t(std::max<double>(min, std::min<double>(value, max)));
}

void ZamSliderLFHandler::draw(ZamSlider* slider, ZamAbstractPort* port, const ZamTransformer* transformer,
                              const ZamRegion* clip) {
  ZamRect box = ZamBoundingBoxOf(*slider, transformer);
  auto* gadgets = dynamic_cast<ZamWindowsGadgetLFHandler*>(getDisplay()->getLookFeelHandler(ZamGadget::classInfo()));
  ZamRect groove = slider->isVertical() ? ZamRect{box.x + std::int32_t(box.width / 2) - 1, box.y, 3, box.height}
                                        : ZamRect{box.x, box.y + std::int32_t(box.height / 2), box.width, 3};
  // The groove is 3 pixels thick whatever the box, so a thinner box needs it cut back.
  groove = clipped(groove, box);
  if (gadgets != nullptr && groove.width != 0 && groove.height != 0)
    gadgets->drawRelief(slider, port, groove, 1, true, clip);
  ZamRect thumb = thumbRect(slider, transformer);
  // drawThumb takes 5 pixels of this breadth for the pointed end, so a thumb of 5 or less would
  // have no straight sides left.
  if ((slider->isVertical() ? thumb.width : thumb.height) > kNarrowestThumb) drawThumb(slider, port, thumb, clip);
}

// Builds a pentagon that points down on a horizontal slider, and on a vertical one to the left, or
// to the right when the layout runs right to left. A horizontal thumb of 10 by 22 has sides that
// end at y + 17 and its tip at x + 5, y + 22.
void ZamSliderLFHandler::drawThumb(ZamSlider* slider, ZamAbstractPort* port, const ZamRect& r, const ZamRegion* clip) {
  std::int32_t x = r.x, y = r.y, w = std::int32_t(r.width), h = std::int32_t(r.height);
  ZamPoint points[5];
  if (!slider->isVertical()) {
    points[0] = {x, y};
    points[1] = {x + w, y};
    points[2] = {x + w, y + h - 5};
    points[3] = {x + w / 2, y + h};
    points[4] = {x, y + h - 5};
  } else if (!ZamGetRightToLeft()) {
    points[0] = {x + 5, y};
    points[1] = {x + w, y};
    points[2] = {x + w, y + h};
    points[3] = {x + 5, y + h};
    points[4] = {x, y + h / 2};
  } else {
    points[0] = {x, y};
    points[1] = {x + w - 5, y};
    points[2] = {x + w, y + h / 2};
    points[3] = {x + w - 5, y + h};
    points[4] = {x, y + h};
  }
  ZamWindowsLook* look = windowsLook();
  ZamPalette* fill = slider->isPressed() && look ? look->scrollBar() : slider->getInversePalette();
  ZamPalette* light = look ? look->buttonHighlight() : slider->getReliefPalette1();
  ZamPalette* dark = look ? look->buttonShadow() : slider->getReliefPalette2();
  // The port calls below take no clip, so the guard gets it for all three palettes and has to be
  // made before the first of them.
  ZamClipGuard guard({fill, light, dark}, clip);
  port->fillPolygon(fill, 5, points);
  // Lit from the top left: the first edges light, the others dark.
  ZamPoint litEdge[3] = {points[4], points[0], points[1]};
  // Each branch above lists its points clockwise from the top left, which lets the same split
  // serve all three shapes. The two lines meet at points[1] and points[4] and so close the
  // outline.
  ZamPoint shadedEdge[4] = {points[1], points[2], points[3], points[4]};
  port->drawPolyLine(light, 3, litEdge);
  port->drawPolyLine(dark, 4, shadedEdge);
}

void ZamSliderLFHandler::drawHighlight(ZamSlider* slider, ZamAbstractPort* port, const ZamTransformer* transformer,
                                       const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* palette = look ? look->focus() : slider->getPalette();
  ZamRect box = ZamBoundingBoxOf(*slider, transformer);
  // The frame runs one pixel outside the box: for x 10 and width 100 its columns are 9 and 110.
  std::int32_t left = box.x - 1, top = box.y - 1;
  std::int32_t right = box.x + std::int32_t(box.width), bottom = box.y + std::int32_t(box.height);
  ZamClipGuard guard(palette, clip);
  port->drawLine(palette, ZamPoint{left, top}, ZamPoint{right, top});
  port->drawLine(palette, ZamPoint{right, top}, ZamPoint{right, bottom});
  port->drawLine(palette, ZamPoint{right, bottom}, ZamPoint{left, bottom});
  port->drawLine(palette, ZamPoint{left, bottom}, ZamPoint{left, top});
}

void ZamSliderLFHandler::highlightRegion(ZamSlider* slider, ZamRegion& region,
                                         const ZamTransformer* transformer) const {
  ZamRect box = ZamBoundingBoxOf(*slider, transformer);
  // Two pixels on each side, one more than drawHighlight's frame uses. For x 10 and width 100 this
  // covers columns 8 to 111; moving the frame outward means growing this too.
  region.add(ZamRect{box.x - 2, box.y - 2, box.width + 4, box.height + 4});
}
