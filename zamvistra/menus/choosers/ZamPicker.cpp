/*
 * Lets the user choose a colour on a wheel of hue and saturation and on a bar of values below it.
 * Both are painted into the icon's own bitmap, while draw lays the two markers over it from hue_,
 * saturation_ and value_. A left press in handleEvent fixes in drag_ which part is being moved;
 * dragTo turns each position into new values, setHSV stores them, and changed_ is called when they
 * differ from the old ones.
 */
#include "zamvistra/menus/internal/ZamPicker.h"

#include "platform/Image.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint16_t kModifiers = ZamShiftMask | ZamControlMask | ZamAltLikeMask | ZamAltMask;

// The colour a display can give for an 8-bit colour: exactly on a deep
// display, the nearest of its own on a palette display.
plat::ColorRef shown(ZamDisplay* display, std::uint16_t r, std::uint16_t g, std::uint16_t b) {
  if (display->getDepth() <= 8) {
    std::uint32_t distance = 0;
    if (ZamColor* color = display->findColor(r, g, b, &distance)) color->getRGB(&r, &g, &b);
  }
  // Components have 16 bits and the pixel 8, so the high byte is kept: 0xFFFF becomes 255.
  return plat::rgb(r >> 8, g >> 8, b >> 8);
}

plat::ColorRef hsvPixel(ZamDisplay* display, double hue, double saturation, double value) {
  std::uint16_t r = 0, g = 0, b = 0;
  ZamHSVToRGB(float(hue), float(saturation), float(value), &r, &g, &b);
  return shown(display, r, g, b);
}

}  // namespace

ZamPicker::ZamPicker(ZamDisplay* display, const ZamPoint& origin, ZamColor* background)
    : ZamIcon(display, origin, new ZamBitmap(display, std::make_shared<plat::Image>(kWidth, kHeight))) {
  paintWheel(background);
}

ZamClassInfo* ZamPicker::getClassInfo() {
  static ZamClassInfo* record = new ZamGraphicClassInfo(" ZamPicker", ZamIcon::classInfo(), nullptr, nullptr);
  return record;
}

// Takes offsets from the wheel's centre. atan2 answers -180 to 180 degrees, so negative angles get
// a full turn: (0, 50) is hue 90, (0, -50) is 270. Saturation grows by 0.02 a pixel: 25 pixels out
// is 0.5, and from 50 on it stays 1, so a drag beyond the rim still gives a valid colour.
void ZamPicker::hueSaturationAt(int dx, int dy, double& hue, double& saturation) {
  hue = (dx == 0 && dy == 0) ? 0 : std::atan2(double(dy), double(dx)) * 180 / kPi;
  if (hue < 0) hue += 360;
  saturation = std::min(1.0, std::sqrt(double(dx) * dx + double(dy) * dy) * 0.02);
}

// The factor is 1/101: the bar's first column, 3 from the origin, gives 0, and 104, the last that
// handleEvent accepts, gives 1. Positions further out during a drag are clamped.
double ZamPicker::valueAt(int x, int originX) { return std::clamp((x - originX - 3) * 0.009900990099009901, 0.0, 1.0); }

void ZamPicker::paintWheel(ZamColor* background) {
  plat::Image* image = getBitmap()->image().get();
  ZamDisplay* display = getDisplay();
  std::uint16_t r = 0xFFFF, g = 0xFFFF, b = 0xFFFF;
  if (background != nullptr) background->getRGB(&r, &g, &b);
  plat::ColorRef fill = plat::rgb(r >> 8, g >> 8, b >> 8);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) image->setPixel(x, y, fill);
  for (int y = 3; y <= 103; ++y)
    for (int x = 3; x <= 103; ++x) {
      int dx = x - kCentre, dy = y - kCentre;
      // Pixels outside the circle keep the background laid down above.
      if (dx * dx + dy * dy > kRadius * kRadius) continue;
      double hue = 0, saturation = 0;
      hueSaturationAt(dx, dy, hue, saturation);
      image->setPixel(x, y, hsvPixel(display, hue, saturation, 1));
    }
  paintBar(false);
}

// The bar shows the values from 0 to 1: in grey at first, then in the
// current hue and saturation on a display that can show them.
void ZamPicker::paintBar(bool currentHue) {
  plat::Image* image = getBitmap()->image().get();
  ZamDisplay* display = getDisplay();
  for (int k = 0; k <= 100; ++k) {
    plat::ColorRef colour;
    if (currentHue) {
      colour = hsvPixel(display, hue_, saturation_, k / 100.0);
    } else {
      // Multiplying by 257 repeats the 8-bit grey in both bytes of the 16-bit component: k = 50
      // gives 127, then 0x7F7F, and k = 100 gives exactly 0xFFFF.
      std::uint16_t grey = std::uint16_t((255 * k / 100) * 257);
      colour = shown(display, grey, grey, grey);
    }
    for (int y = kBarTop; y <= kBarBottom; ++y) image->setPixel(3 + k, y, colour);
  }
}

// The way back from hue and saturation to a point. Adding 1 moves the range -1 to 1 to 0 to 2,
// hence 0 to 100 pixels: hue 90 at saturation 0.5 lies at (53, 78) from the origin.
ZamPoint ZamPicker::markerCentre() const {
  double angle = hue_ * kPi / 180;
  return ZamPoint{position_.x + 3 + int(50 * (saturation_ * std::cos(angle) + 1)),
                  position_.y + 3 + int(50 * (saturation_ * std::sin(angle) + 1))};
}

int ZamPicker::valueX() const { return position_.x + 3 + int(100 * value_); }

void ZamPicker::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamIcon::draw(port, transformer, clip);
  ZamPalette* palette = getPalette();
  ZamClipGuard guard(palette, clip);
  ZamPoint c = markerCentre();
  ZamPoint apex{valueX(), position_.y + 129};
  // Only the two anchor points are transformed; the ring and the triangle are built around them
  // afterwards and so keep their pixel size under any scaling.
  if (transformer != nullptr) {
    transformer->applyPoint(c);
    transformer->applyPoint(apex);
  }
  port->drawArc(palette, ZamRect{c.x - 3, c.y - 3, 7, 7}, 0, 360);
  ZamPoint triangle[3] = {apex, ZamPoint{apex.x - 3, apex.y + 9}, ZamPoint{apex.x + 4, apex.y + 9}};
  port->fillPolygon(palette, 3, triangle);
}

// Answers whether anything changed, which dragTo uses to keep changed_ quiet when the pointer
// gives the same colour. It does not call changed_ itself, so setting a colour from code calls no
// one. With a depth of 8 or less the bar stays grey.
bool ZamPicker::setHSV(double hue, double saturation, double value) {
  if (hue == hue_ && saturation == saturation_ && value == value_) return false;
  hue_ = hue;
  saturation_ = saturation;
  value_ = value;
  if (getDisplay()->getDepth() > 8) paintBar(true);
  return true;
}

void ZamPicker::dragTo(int x, int y) {
  // Starting from the current values lets the part that is not dragged keep its own: the bar
  // leaves hue and saturation alone, the wheel leaves the value.
  double hue = hue_, saturation = saturation_, value = value_;
  if (drag_ == kBar)
    value = valueAt(x, position_.x);
  else
    hueSaturationAt(x - position_.x - kCentre, y - position_.y - kCentre, hue, saturation);
  if (setHSV(hue, saturation, value) && changed_) changed_(this);
}

bool ZamPicker::handleEvent(ZamEvent& event) {
  // Release and drag are tested before the position, so a drag stays with the part where it began,
  // even outside it, until the left button goes up.
  if (event.type == ZamButtonUp && event.detail == ZamLeftButton && drag_ != kNone) {
    drag_ = kNone;
    return true;
  }
  if (event.type == ZamButtonDragged && drag_ != kNone) {
    dragTo(event.x, event.y);
    return true;
  }
  if (event.type != ZamButtonDown || event.detail != ZamLeftButton || (event.modifiers & kModifiers)) return false;
  int x = event.x - position_.x, y = event.y - position_.y;
  int dx = x - kCentre, dy = y - kCentre;
  if (x >= 3 && x <= 104 && y >= kBarTop && y <= kHeight)
    drag_ = kBar;
  else if (dx * dx + dy * dy <= kRadius * kRadius)
    drag_ = kWheel;
  else
    return false;
  // The press itself already picks the colour under it, without waiting for a move.
  dragTo(event.x, event.y);
  return true;
}
